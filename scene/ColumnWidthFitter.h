#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Corvanta
{

// On the parent of the game's frame: the frame takes the parent's width, but never less than the portrait design's
// width and never more than the widest column the screens read well at; beyond that it stays centred. A wider
// window so gets a wider column, whose grids gain columns, and a window at the design's shape keeps the design.
class ColumnWidthFitter : public Engine::Cloneable<ColumnWidthFitter, Engine::UIBehaviour>
{
public:
    Engine::Ref<Engine::RectTransform> column;
    float minWidth = 0;
    float maxWidth = 0;

    // The lower bound wins when the two cross.
    static float Fit(float available, float minWidth, float maxWidth);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override { Apply(); }
    void OnRectTransformDimensionsChange() override { Apply(); }

private:
    void Apply();
};

} // namespace Corvanta
