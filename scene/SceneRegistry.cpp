#include "scene/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Corvanta
{

namespace
{
// Stands in for the game screen until its builder exists.
void BuildPlaceholderGame(Engine::Scene& scene)
{
    scene.CreateObject("Game");
}
} // namespace

void RegisterAllScenes()
{
    Engine::SceneManager::Register(0, "game", BuildPlaceholderGame);
}

} // namespace Corvanta
