/*
 * Holds the settings of a grid layout and leaves the placing to SetCellsAlongAxis, which serves
 * both layout passes and is told by its axis argument which one is running. The setters hand the
 * field and its new value to SetProperty instead of assigning it, so a new setting should follow
 * the same route.
 */
#pragma once

// Children in cells of one size, filled row by row (or column by column) from a chosen corner;
// the number of columns follows the width unless fixed by a constraint.

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine
{

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup>
{
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
    };
    enum class StartAxis
    {
        Horizontal,
        Vertical,
    };
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { SetProperty(startCorner, value); }
    StartAxis GetStartAxis() const { return startAxis; }
    void SetStartAxis(StartAxis value) { SetProperty(startAxis, value); }
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { SetProperty(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { SetProperty(spacing, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { SetProperty(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    // Counts below 1 are stored as 1, so 0 and -3 both become 1 before SetProperty sees them.
    void SetConstraintCount(int value) { SetProperty(constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetCellsAlongAxis(Axis::Vertical); }

private:
    void SetCellsAlongAxis(Axis axis);
    int ColumnsThatFit(float width) const;

    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Kept while the constraint is Flexible too, since SetConstraint leaves it alone and a later
    // switch to a fixed mode finds the count still set.
    int constraintCount = 2;
};

} // namespace Engine
