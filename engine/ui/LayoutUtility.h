#pragma once

#include "engine/ui/RectTransform.h"

#include <functional>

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

    static float GetLayoutProperty(const RectTransform& rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue);
};

} // namespace Engine
