#pragma once

// Base of the components that place their children: vertical, horizontal and grid groups, and the
// game's own grids. A subclass computes its sizes in the two input passes (SetLayoutInputForAxis)
// and places RectChildren() in the two set passes (SetChildAlongAxis).

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace Engine
{

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup
{
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    const RectOffset& Padding() const { return padding; }
    void SetPadding(RectOffset value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // The children laid out in this rebuild: active, with a rect transform, not ignoring layout.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }

    // The base gathers the children; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;

    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }
    int LayoutPriority() const override { return 0; }

    // Asks for a rebuild of the layout this group belongs to.
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    // Called before each rebuild round: marks groups whose set of shown children changed since
    // their last layout (a child activated or hidden).
    static void CheckAllForChanges();

    RectTransform& GetRect() const;

protected:
    using Axis = RectTransform::Axis;

    float GetTotalMinSize(Axis axis) const { return totalMin[Index(axis)]; }
    float GetTotalPreferredSize(Axis axis) const { return totalPreferred[Index(axis)]; }
    float GetTotalFlexibleSize(Axis axis) const { return totalFlexible[Index(axis)]; }
    void SetLayoutInputForAxis(float totalMinSize, float totalPreferredSize, float totalFlexibleSize, Axis axis);

    // Where content of the given size starts along an axis, by padding and alignment.
    float GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(Axis axis) const;

    // Places child at pos from the group's left (horizontal) or top (vertical) edge. Anchors go to
    // the top-left corner. Without size the child keeps its own.
    void SetChildAlongAxis(RectTransform& child, Axis axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform& child, Axis axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform& child, Axis axis, float pos, float size, float scaleFactor) const;

    bool IsRootLayoutGroup() const;

    static int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

    template <class T> void SetProperty(T& field, const T& value)
    {
        if (field == value)
        {
            return;
        }
        field = value;
        SetDirty();
    }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren;

private:
    std::vector<const RectTransform*> CurrentChildren() const;
    void Register();
    void Unregister();

    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
    std::vector<const RectTransform*> laidOutChildren;
    bool registered = false;
};

} // namespace Engine
