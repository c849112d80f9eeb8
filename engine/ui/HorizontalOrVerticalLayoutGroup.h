#pragma once

// Shared by the vertical and horizontal groups: children in a row or column with spacing; each
// child's size along an axis comes from its layout elements (when the group controls it) and may
// grow into spare room by its flexible share (force expand gives every child a share of at least 1).

#include "engine/ui/LayoutGroup.h"

namespace Engine
{

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetProperty(spacing, value); }
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight, value); }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(childControlWidth, value); }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(childControlHeight, value); }
    bool ChildScaleWidth() const { return childScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth, value); }
    bool ChildScaleHeight() const { return childScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight, value); }
    bool ReverseArrangement() const { return reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(reverseArrangement, value); }

protected:
    // Sizes along one axis; isVertical says which way the children run.
    void CalcAlongAxis(Axis axis, bool isVertical);
    std::vector<RectTransform*> arrangement; // the children in placing order, kept to reuse its storage
    void SetChildrenAlongAxis(Axis axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, Axis axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;
};

} // namespace Engine
