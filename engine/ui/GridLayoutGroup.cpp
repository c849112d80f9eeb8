/*
 * Lays children out in a grid of equally sized cells. The two CalculateLayoutInput methods report
 * the space the grid asks for, based on the child count and the constraint. SetCellsAlongAxis then
 * sizes the children in its horizontal pass and places them on both axes in its vertical pass.
 * With the flexible constraint, the row count and the placement depend on the rect's current
 * width, so the width has to be settled before the vertical steps run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine
{
namespace
{

int CeilDivide(int count, int per)
{
    // Rounds up, so 7 children at 3 per line need 3 lines. A per of zero or less gives one line
    // per child instead of dividing by zero.
    return per > 0 ? count / per + (count % per > 0 ? 1 : 0) : count;
}

} // namespace

int GridLayoutGroup::ColumnsThatFit(float width) const
{
    if (cellSize.x + spacing.x <= 0)
    {
        // Cells that take up no width never fill a row; the caller that places children clamps
        // this to their count.
        return INT_MAX;
    }
    // n cells have only n - 1 gaps, hence the one extra spacing: width 320 without padding, cells
    // of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding error from losing
    // a column that just fits, and at least one column is always returned.
    return std::max(1, static_cast<int>(
                           std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren.size());
    int minColumns = 1, preferredColumns = 1;
    switch (constraint)
    {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = constraintCount;
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns = CeilDivide(count, constraintCount);
        break;
    case Constraint::Flexible:
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        break;
    }
    // Every column counts one spacing and the last one is taken off again: 3 columns of 100 with
    // spacing 10 ask for 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1,
                          Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(rectChildren.size());
    int minRows = 1;
    switch (constraint)
    {
    case Constraint::FixedColumnCount:
        minRows = CeilDivide(count, constraintCount);
        break;
    case Constraint::FixedRowCount:
        minRows = constraintCount;
        break;
    case Constraint::Flexible:
        // Uses the rect's actual width, not the preferred column count, so a stale width gives a
        // wrong height.
        minRows = CeilDivide(count, ColumnsThatFit(GetRect().Size().x));
        break;
    }
    float minSpace = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, Axis::Vertical);
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis)
{
    const int count = static_cast<int>(rectChildren.size());
    if (axis == Axis::Horizontal)
    {
        // Sizes in the horizontal pass; positions of both axes in the vertical one. Positions do
        // not change any child's size, so widths are still settled before heights.
        for (RectTransform* child : rectChildren)
        {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Vector2 size = GetRect().Size();
    int cellsX = 1, cellsY = 1;
    switch (constraint)
    {
    case Constraint::FixedColumnCount:
        cellsX = constraintCount;
        cellsY = count > cellsX ? CeilDivide(count, cellsX) : 1;
        break;
    case Constraint::FixedRowCount:
        cellsY = constraintCount;
        cellsX = count > cellsY ? CeilDivide(count, cellsY) : 1;
        break;
    case Constraint::Flexible:
        cellsX = ColumnsThatFit(size.x);
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
        break;
    }
    // The corner's value splits into a horizontal and a vertical flag: 3 gives 1 and 1, which
    // mirrors both axes below.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal)
    {
        perMainAxis = cellsX;
        // Shrinks the grid to the cells in use, so that alignment and mirroring ignore empty
        // lines. With 5 children, 3 columns and room for 10 rows, the result is 3 by 2. This also
        // brings INT_MAX down before it is multiplied.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDivide(count, perMainAxis)));
    }
    else
    {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDivide(count, perMainAxis)));
    }
    const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                           actualY * cellSize.y + (actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(Axis::Horizontal, required.x), GetStartOffset(Axis::Vertical, required.y)};
    for (int i = 0; i < count; ++i)
    {
        // With 3 per row, child 3 lands at x 0, y 1; starting from the opposite side horizontally,
        // x becomes 3 - 1 - 0 = 2.
        int x = startAxis == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
        {
            x = actualX - 1 - x;
        }
        if (cornerY == 1)
        {
            y = actualY - 1 - y;
        }
        SetChildAlongAxis(*rectChildren[static_cast<size_t>(i)], Axis::Horizontal,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*rectChildren[static_cast<size_t>(i)], Axis::Vertical,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace Engine
