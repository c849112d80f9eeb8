/*
 * Holds size overrides that LayoutUtility reads through ILayoutElement, and an ignore flag that
 * LayoutGroup tests when it gathers children. The setters go through Set, which marks the layout
 * for a rebuild only when the value differs. Both readers skip a disabled component, so enabling
 * and disabling mark the layout as well.
 */
#pragma once

// Overrides the sizes an object reports to its layout group (any value below 0: not set), or takes
// the object out of the group's layout altogether.

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine
{

class LayoutElement : public Cloneable<LayoutElement, UIBehaviour>, public ILayoutElement, public ILayoutIgnorer
{
public:
    bool IgnoreLayout() const override { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout, value); }

    float MinWidth() const override { return minWidth; }
    void SetMinWidth(float value) { Set(minWidth, value); }
    float MinHeight() const override { return minHeight; }
    void SetMinHeight(float value) { Set(minHeight, value); }
    float PreferredWidth() const override { return preferredWidth; }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    float PreferredHeight() const override { return preferredHeight; }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    float FlexibleWidth() const override { return flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    float FlexibleHeight() const override { return flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
    int LayoutPriority() const override { return layoutPriority; }
    void SetLayoutPriority(int value) { Set(layoutPriority, value); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    // T is deduced from both arguments, so the value must have exactly the field's type. The field
    // is written before the mark.
    template <class T> void Set(T& field, T value)
    {
        if (field != value)
        {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    // 0 is a real value here and hides lower priorities; only a negative one lets them through.
    float flexibleWidth = -1, flexibleHeight = -1;
    // One above LayoutGroup's 0, so these values win over a group on the same object: minWidth 50
    // here beats a group total of 120, while -1 leaves the 120 in force.
    int layoutPriority = 1;
};

} // namespace Engine
