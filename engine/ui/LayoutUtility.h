#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine
{

class ILayoutElement;

// What an object's layout elements ask for, combined (see ILayoutElement).
class LayoutUtility
{
public:
    static float GetMinSize(const RectTransform& rect, RectTransform::Axis axis);
    static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);

    static float GetMinWidth(const RectTransform& rect);
    static float GetPreferredWidth(const RectTransform& rect); // never below the minimum
    static float GetFlexibleWidth(const RectTransform& rect);
    static float GetMinHeight(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
    static float GetFlexibleHeight(const RectTransform& rect);

    // One of ILayoutElement's sizes (e.g. &ILayoutElement::MinWidth), combined over the object's elements.
    using Property = float (ILayoutElement::*)() const;
    static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue);
};

} // namespace Engine
