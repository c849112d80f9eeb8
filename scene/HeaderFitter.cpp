/*
 * Stacks the bar, the goal line and the layer view from one computed height, and restacks them
 * when the offline controls change between shown and hidden.
 */
#include "scene/HeaderFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Corvanta
{

void HeaderFitter::LateUpdate()
{
    const Engine::GameObject* controls = offlineControls.Get();
    if (controls && controls->ActiveSelf() != offlineShown)
        Fit();
}

void HeaderFitter::Fit()
{
    // Missing controls count as shown. With a full height of 200, a row of 60 and a goal line of
    // 50, hiding the controls puts the goal line at 140 and the view's top at 190.
    const Engine::GameObject* controls = offlineControls.Get();
    offlineShown = !controls || controls->ActiveSelf();
    const float height = offlineShown ? fullHeight : fullHeight - offlineHeight;
    if (auto* bar = dynamic_cast<Engine::RectTransform*>(&GetGameObject().GetTransform()))
        bar->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Top, 0, height);
    if (Engine::RectTransform* line = goalLine.Get())
        line->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Top, height, goalLineHeight);
    if (Engine::RectTransform* view = layerView.Get())
        view->SetOffsetMax({view->OffsetMax().x, -(height + goalLineHeight)});
}

void HeaderFitter::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(offlineControls);
    map.Remap(goalLine);
    map.Remap(layerView);
}

} // namespace Corvanta
