#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

#include <algorithm>
#include <limits>

namespace Engine
{

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue)
{
    float value = defaultValue;
    int bestPriority = std::numeric_limits<int>::min();
    const auto elements = rect.GetGameObject().ComponentsOf<ILayoutElement>();
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        ILayoutElement* element = elements[i];
        if (!elements.OwnerAt(i)->IsActiveAndEnabled())
        {
            continue;
        }
        int priority = element->LayoutPriority();
        if (priority < bestPriority)
        {
            continue;
        }
        float candidate = property(*element);
        if (candidate < 0)
        {
            continue;
        }
        if (priority > bestPriority)
        {
            value = candidate;
            bestPriority = priority;
        }
        else if (candidate > value)
        {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(const RectTransform& rect)
{
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
}

float LayoutUtility::GetPreferredWidth(const RectTransform& rect)
{
    return std::max(GetMinWidth(rect), GetLayoutProperty(
                                           rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform& rect)
{
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
}

float LayoutUtility::GetMinHeight(const RectTransform& rect)
{
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect)
{
    return std::max(GetMinHeight(rect), GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform& rect)
{
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectTransform::Axis axis)
{
    return axis == RectTransform::Axis::Horizontal ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis)
{
    return axis == RectTransform::Axis::Horizontal ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis)
{
    return axis == RectTransform::Axis::Horizontal ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace Engine
