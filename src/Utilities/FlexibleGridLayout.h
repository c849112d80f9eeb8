#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine
{
class LayoutElement;
} // namespace Engine

namespace Corvanta::Utilities
{

// A grid that fits its cells to its rect: a square-ish grid (Uniform), fixed columns or rows, or a grid that
// keeps its cell size along one axis.
class FlexibleGridLayout : public Engine::Cloneable<FlexibleGridLayout, Engine::LayoutGroup>
{
public:
    enum class FitType
    {
        Uniform = 0,
        Width = 1,
        Height = 2,
        FixedRows = 3,
        FixedColumns = 4,
    };

    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    Engine::Vector2 cellSize;
    Engine::Vector2 spacing;
    bool fitX = false;
    bool fitY = false;
    Engine::Ref<Engine::LayoutElement> layoutElement;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Corvanta::Utilities
