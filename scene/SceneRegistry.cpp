#include "scene/SceneRegistry.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "scene/Gallery.h"
#include "scene/SavePanel.h"
#include "src/Oracle.h"

namespace Corvanta
{

namespace
{
// Stands in for the game screen until its builder exists.
void BuildPlaceholderGame(Engine::Scene& scene)
{
    scene.CreateObject("Game");
    scene.CreateObject("Oracle").AddComponent<Oracle>();
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    SavePanel::Build(scene);
}
} // namespace

void RegisterAllScenes()
{
    // The game root wakes first and loads the tree before anything that reads it starts.
    Engine::ExecutionOrder::Set<Oracle>(-1000);
    Engine::SceneManager::Register(0, "game", BuildPlaceholderGame);
    Engine::SceneManager::Register(1, Gallery::SceneName, Gallery::Build);
}

} // namespace Corvanta
