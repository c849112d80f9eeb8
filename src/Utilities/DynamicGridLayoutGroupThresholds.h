#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Corvanta::Utilities
{

// A responsive card grid: as many columns as keep the cards between the narrowest and the widest card width,
// the cards' height following their width by an aspect ratio.
class DynamicGridLayoutGroupThresholds : public Engine::Cloneable<DynamicGridLayoutGroupThresholds, Engine::LayoutGroup>
{
public:
    Engine::Vector2 spacing{10, 10};
    int maxColumns = 6;
    float preferredCardWidth = 250;
    float minCardWidth = 200;
    float maxCardWidth = 300;
    float aspectRatio = 1;
    int columns = 1;
    int rows = 0;
    float cardWidth = 0;
    float cardHeight = 0;

    // The smallest column count whose cards are no wider than the widest card, within the limits.
    int CalculateOptimalColumns(float innerWidth) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}
    void OnRectTransformDimensionsChange() override;
    void LateUpdate() override;

private:
    void ComputeWidths();
    bool resized = false;
    void ComputeRows();
};

} // namespace Corvanta::Utilities
