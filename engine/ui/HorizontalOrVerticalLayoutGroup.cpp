/*
 * Measures a row or column of children and then places them, one axis at a time. CalcAlongAxis
 * totals the minimum, preferred and flexible sizes and stores them for the axis;
 * SetChildrenAlongAxis reads those totals back to share out the group's real size, so an axis must
 * be measured before it is placed. Both take each child's figures from GetChildSizes, which keeps
 * the totals in step with the sizes handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace Engine
{

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, Axis axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    if (!controlSize)
    {
        // A child the group does not control has one size, its own: min equals preferred, so
        // interpolating between them later changes nothing.
        min = RectTransform::Get(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0;
    }
    else
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand)
    {
        // This reaches uncontrolled children too: their cell grows, while the child keeps its size
        // and is aligned inside the cell.
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis, bool isVertical)
{
    const bool horizontal = axis == Axis::Horizontal;
    const float combinedPadding = horizontal ? padding.Horizontal() : padding.Vertical();
    const bool controlSize = horizontal ? childControlWidth : childControlHeight;
    const bool useScale = horizontal ? childScaleWidth : childScaleHeight;
    const bool forceExpand = horizontal ? childForceExpandWidth : childForceExpandHeight;
    // Across the run direction the group is as big as its biggest child; along it, the sum.
    const bool across = isVertical == horizontal;

    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    for (RectTransform* child : rectChildren)
    {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale)
        {
            float scale = horizontal ? child->LocalScale().x : child->LocalScale().y;
            min *= scale;
            preferred *= scale;
            // The share is scaled as well because placing multiplies the whole child size, grown
            // part included, by the scale.
            flexible *= scale;
        }
        if (across)
        {
            // Padding is added to each candidate, not to the result, so a group without children
            // still measures exactly its padding.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after every child, so the last one is taken back: three children of
    // 100 with spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    if (!across && !rectChildren.empty())
    {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below min, so the range divided by during placing is never
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, bool isVertical)
{
    const bool horizontal = axis == Axis::Horizontal;
    const float size = RectTransform::Get(GetRect().Size(), axis);
    const bool controlSize = horizontal ? childControlWidth : childControlHeight;
    const bool useScale = horizontal ? childScaleWidth : childScaleHeight;
    const bool forceExpand = horizontal ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical == horizontal;
    const float combinedPadding = horizontal ? padding.Horizontal() : padding.Vertical();

    std::vector<RectTransform*>& order = arrangement;
    // Reversing works on this copy, so rectChildren keeps its own order.
    order.assign(rectChildren.begin(), rectChildren.end());
    if (reverseArrangement)
    {
        std::reverse(order.begin(), order.end());
    }
    auto scaleOf = [&](const RectTransform& child)
    { return useScale ? (horizontal ? child.LocalScale().x : child.LocalScale().y) : 1.0f; };

    if (across)
    {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : order)
        {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = scaleOf(*child);
            // A flexible child fills the inner size; others take their preferred size, never below min.
            const float required = std::max(min, std::min(innerSize, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize)
            {
                SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            }
            else
            {
                // Centres or shifts the child in its cell: a cell of 100, a child of 60 and
                // alignment 0.5 give an offset of 20.
                float offsetInCell = (required - RectTransform::Get(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxisWithScale(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = horizontal ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0)
    {
        if (GetTotalFlexibleSize(axis) == 0)
        {
            // Nothing wants the spare room, so the whole run is aligned as one block, measured
            // without its padding.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        }
        else if (GetTotalFlexibleSize(axis) > 0)
        {
            // Spare room per unit of flexible size: 90 spare with shares 1 and 2 gives 30, so the
            // children grow by 30 and 60.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    {
        // How far the group has got from min to preferred: min 100, preferred 300 and size 150
        // give 0.25, so a child of 50 to 90 becomes 60. The test above avoids dividing by zero,
        // and the clamp holds children at min when the group is smaller still.
        minToPreferred =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : order)
    {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = scaleOf(*child);
        float childSize = Mathf::LerpUnclamped(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (controlSize)
        {
            SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
        }
        else
        {
            float offsetInCell = (childSize - RectTransform::Get(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, the room the child really takes up.
        pos += childSize * scale + spacing;
    }
}

} // namespace Engine
