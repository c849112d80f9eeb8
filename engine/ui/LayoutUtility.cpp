/*
 * Reduces the layout elements on one object to a single number per size property.
 * GetLayoutProperty makes the choice, given a pointer to the getter to ask; the width and height
 * functions supply getter and default, and the axis functions select between those. Nothing is
 * cached, so each call asks the elements again. LayoutRebuilder uses the axis functions to record
 * what a parent group sees.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

#include <algorithm>
#include <limits>

namespace Engine
{

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue)
{
    // The highest priority that gives a value wins, the largest value among equals. Priorities are asked from the
    // top down, so an element that another overrides is never measured (a text whose row gives its width is not
    // laid out on one line to find a width nobody reads).
    const auto elements = rect.GetGameObject().ComponentsOf<ILayoutElement>();
    // One above the largest int, in a wider type, so that an element with the highest possible
    // priority still passes the strict comparison below.
    long long ceiling = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (;;)
    {
        bool any = false;
        int priority = std::numeric_limits<int>::min();
        for (std::size_t i = 0; i < elements.size(); ++i)
        {
            const int candidate = elements[i]->LayoutPriority();
            // Finds the highest enabled priority below the ceiling. Equality is let through so
            // that an element at the lowest int still sets any.
            if (candidate < ceiling && candidate >= priority && elements.OwnerAt(i)->IsActiveAndEnabled())
            {
                priority = candidate;
                any = true;
            }
        }
        if (!any)
        {
            return defaultValue;
        }
        bool found = false;
        float value = defaultValue;
        for (std::size_t i = 0; i < elements.size(); ++i)
        {
            if (elements[i]->LayoutPriority() != priority || !elements.OwnerAt(i)->IsActiveAndEnabled())
            {
                continue;
            }
            // Calls through a member pointer, which still dispatches to the element's override. 0
            // counts as a value; a negative one is passed over.
            const float candidate = (elements[i]->*property)();
            if (candidate >= 0 && (!found || candidate > value))
            {
                value = candidate;
                found = true;
            }
        }
        if (found)
        {
            return value;
        }
        // Nobody at this level had a value, so go one lower. With priority 1 giving -1 and two
        // elements at 0 giving 30 and 40, the second round returns 40. The ceiling falls strictly
        // each round, so the loop ends.
        ceiling = priority;
    }
}

float LayoutUtility::GetMinWidth(const RectTransform& rect)
{
    return GetLayoutProperty(rect, &ILayoutElement::MinWidth, 0);
}

float LayoutUtility::GetPreferredWidth(const RectTransform& rect)
{
    // Never below the minimum: min 80 with preferred 50 gives 80, and an unset preferred width
    // falls back to the minimum.
    return std::max(GetMinWidth(rect), GetLayoutProperty(rect, &ILayoutElement::PreferredWidth, 0));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform& rect)
{
    // Unset reads as 0, just like an explicit 0.
    return GetLayoutProperty(rect, &ILayoutElement::FlexibleWidth, 0);
}

float LayoutUtility::GetMinHeight(const RectTransform& rect)
{
    return GetLayoutProperty(rect, &ILayoutElement::MinHeight, 0);
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect)
{
    // The minimum is the floor here too, as for widths.
    return std::max(GetMinHeight(rect), GetLayoutProperty(rect, &ILayoutElement::PreferredHeight, 0));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform& rect)
{
    return GetLayoutProperty(rect, &ILayoutElement::FlexibleHeight, 0);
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
