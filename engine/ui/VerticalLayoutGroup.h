/*
 * Runs the shared row-or-column layout code with its vertical flag set for both axes: measuring
 * and placing each take the axis as an argument.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

// Children stacked top to bottom.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>
{
public:
    void CalculateLayoutInputHorizontal() override
    {
        // The base class's step runs first and only here; the vertical pass does not repeat it.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(Axis::Horizontal, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical, true); }
};

} // namespace Engine
