/*
 * Sizes and places all children in the horizontal input step, leaving the other layout steps
 * empty. The fit type settles the row and column counts, the fitted axes then take their cell size
 * from the rect, and the children are placed with that size.
 */
#include "src/Utilities/FlexibleGridLayout.h"

#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace Corvanta::Utilities
{

namespace
{

int CeilDivide(int count, int per)
{
    // Rounds up without floating point, so a partly filled last row still counts: 7 children in 3
    // columns need 3 rows.
    return (count + per - 1) / per;
}

} // namespace

void FlexibleGridLayout::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren.size());
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height)
    {
        fitX = true;
        fitY = true;
        // Starts from the smallest square that holds every child: 5 children give 3 by 3. Uniform
        // keeps it, while Width then cuts the rows to 2 and Height cuts the columns to 2.
        rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    if ((fitType == FitType::Width || fitType == FitType::FixedColumns) && columns > 0)
    {
        rows = CeilDivide(count, columns);
        if (Engine::LayoutElement* element = layoutElement.Get())
            element->SetMinHeight(cellSize.y * static_cast<float>(rows) +
                                  spacing.y * static_cast<float>(std::max(0, rows - 1)));
    }
    if ((fitType == FitType::Height || fitType == FitType::FixedRows) && rows > 0)
        columns = CeilDivide(count, rows);
    // Nothing to place, or no row or column to place it in: the cells keep their size instead of dividing by 0.
    if (count == 0 || rows <= 0 || columns <= 0)
        return;
    const Engine::Rect rect = GetRect().GetRect();
    if (fitX)
        cellSize.x = (rect.width - spacing.x * static_cast<float>(columns - 1) - padding.left - padding.right) /
                     static_cast<float>(columns);
    if (fitY)
        cellSize.y = (rect.height - spacing.y * static_cast<float>(rows - 1) - padding.top - padding.bottom) /
                     static_cast<float>(rows);
    // Children fill each row from the left before the next begins: with 3 columns, child 4 lands
    // in row 1, column 1.
    for (int i = 0; i < count; ++i)
    {
        const int row = i / columns;
        const int column = i % columns;
        Engine::RectTransform& child = *rectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, Axis::Horizontal, (cellSize.x + spacing.x) * static_cast<float>(column) + padding.left,
                          cellSize.x);
        SetChildAlongAxis(child, Axis::Vertical, (cellSize.y + spacing.y) * static_cast<float>(row) + padding.top,
                          cellSize.y);
    }
}

void FlexibleGridLayout::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(layoutElement);
}

} // namespace Corvanta::Utilities
