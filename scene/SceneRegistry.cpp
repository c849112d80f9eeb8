#include "scene/SceneRegistry.h"

#include "engine/core/SceneManager.h"
#include "scene/Gallery.h"
#include "scene/GameScene.h"

namespace Corvanta
{

namespace
{

struct SceneEntry
{
    const char* name;
    Engine::SceneManager::Builder build;
};

// Index order: the game first. The game screen sets its own start order when it is built.
const SceneEntry Scenes[] = {
    {"game", BuildGameScene},
    {Gallery::SceneName, Gallery::Build},
};

} // namespace

void RegisterAllScenes()
{
    int index = 0;
    for (const SceneEntry& scene : Scenes)
        Engine::SceneManager::Register(index++, scene.name, scene.build);
}

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names;
    for (const SceneEntry& scene : Scenes)
        names.emplace_back(scene.name);
    return names;
}

} // namespace Corvanta
