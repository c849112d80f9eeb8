#include "src/Utilities/DynamicGridLayoutGroupThresholds.h"

#include <algorithm>
#include <cmath>

namespace Corvanta::Utilities
{

int DynamicGridLayoutGroupThresholds::CalculateOptimalColumns(float innerWidth) const
{
    const int limit = maxColumns > 0
                          ? maxColumns
                          : std::max(1, static_cast<int>(std::floor(innerWidth / (minCardWidth + spacing.x))));
    if (innerWidth < minCardWidth)
        return 1;
    int count = 1;
    float width = innerWidth;
    while (width > maxCardWidth && count + 1 <= limit)
    {
        const float next = (innerWidth - spacing.x * static_cast<float>(count)) / static_cast<float>(count + 1);
        if (next < minCardWidth)
            break;
        ++count;
        width = next;
    }
    return count;
}

void DynamicGridLayoutGroupThresholds::ComputeWidths()
{
    const float inner = GetRect().GetRect().width - padding.Horizontal();
    columns = CalculateOptimalColumns(inner);
    cardWidth = std::min(maxCardWidth, (inner - spacing.x * static_cast<float>(columns - 1)) / columns);
}

void DynamicGridLayoutGroupThresholds::ComputeRows()
{
    const int count = static_cast<int>(rectChildren.size());
    rows = (count + columns - 1) / columns;
    if (aspectRatio <= 0)
        aspectRatio = 1;
    cardHeight = cardWidth / aspectRatio;
}

void DynamicGridLayoutGroupThresholds::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    ComputeWidths();
    SetLayoutInputForAxis(0, GetRect().GetRect().width - padding.Horizontal(), -1, Axis::Horizontal);
}

void DynamicGridLayoutGroupThresholds::CalculateLayoutInputVertical()
{
    ComputeRows();
    const float height = cardHeight * static_cast<float>(rows) + spacing.y * static_cast<float>(std::max(0, rows - 1)) +
                         padding.Vertical();
    SetLayoutInputForAxis(height, height, -1, Axis::Vertical);
}

void DynamicGridLayoutGroupThresholds::SetLayoutHorizontal()
{
    // The placing pass runs before the vertical input pass, so the rows and the card height are worked out here
    // from this rebuild's width; otherwise the cards would be placed with the height of the previous rebuild.
    ComputeWidths();
    ComputeRows();
    for (size_t i = 0; i < rectChildren.size(); ++i)
    {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        SetChildAlongAxis(*rectChildren[i], Axis::Horizontal,
                          padding.left + (cardWidth + spacing.x) * static_cast<float>(column), cardWidth);
        SetChildAlongAxis(*rectChildren[i], Axis::Vertical,
                          padding.top + (cardHeight + spacing.y) * static_cast<float>(row), cardHeight);
    }
}

void DynamicGridLayoutGroupThresholds::OnRectTransformDimensionsChange()
{
    LayoutGroup::OnRectTransformDimensionsChange();
    // A resize that arrives while an outer layout is being rebuilt is left to that rebuild, which does not reach a
    // grid below an object that lays nothing out (the grid's own scroll view): ask again once the frame's
    // updates are done.
    resized = true;
}

void DynamicGridLayoutGroupThresholds::LateUpdate()
{
    if (!resized)
        return;
    resized = false;
    SetDirty();
}

} // namespace Corvanta::Utilities
