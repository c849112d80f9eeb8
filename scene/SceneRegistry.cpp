#include "scene/SceneRegistry.h"

#include "engine/core/SceneManager.h"
#include "scene/Gallery.h"
#include "scene/GameScene.h"

namespace Corvanta
{

void RegisterAllScenes()
{
    // The game screen sets its own start order when it is built.
    Engine::SceneManager::Register(0, "game", BuildGameScene);
    Engine::SceneManager::Register(1, Gallery::SceneName, Gallery::Build);
}

} // namespace Corvanta
