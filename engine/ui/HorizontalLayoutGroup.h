/*
 * Runs the shared row-or-column code with isVertical false, so widths add up along the row and the
 * height follows the tallest child.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine
{

// Children side by side, left to right.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>
{
public:
    void CalculateLayoutInputHorizontal() override
    {
        // The base step belongs to this pass alone and runs before the sums.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(Axis::Horizontal, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical, false); }
};

} // namespace Engine
