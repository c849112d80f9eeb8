#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class GameObject;
class RectTransform;
} // namespace Engine

namespace Corvanta
{

// On the timeline bar: while its offline controls are hidden (the offline key is locked) the bar is shorter by their
// row, and the goal line and the layer view below it move up, so no empty strip is left where the controls go.
class HeaderFitter : public Engine::Cloneable<HeaderFitter>
{
public:
    Engine::Ref<Engine::GameObject> offlineControls;
    Engine::Ref<Engine::RectTransform> goalLine;
    Engine::Ref<Engine::RectTransform> layerView;
    float fullHeight = 0;    // the bar with the offline controls
    float offlineHeight = 0; // what their row takes, spacing included
    float goalLineHeight = 0;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override { Fit(); }
    // The controls are shown and hidden by the unlocks, which say nothing to the bar: it looks each frame.
    void LateUpdate() override;

private:
    void Fit();

    bool offlineShown = true;
};

} // namespace Corvanta
