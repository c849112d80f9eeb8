#include "app/GameSession.h"

#include "engine/core/Application.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "scene/ContentLoading.h"
#include "scene/SceneRegistry.h"

#include <cstdio>

namespace Corvanta
{

int GameSession::Start(const AppOptions& options)
{
    if (!options.dataDirectory.empty())
    {
        Engine::Paths::SetDataDirectory(options.dataDirectory);
    }
    Engine::KeyValueStore::Load();
    RegisterAllScenes();
    int index = 0;
    if (!options.scene.empty())
    {
        index = Engine::SceneManager::IndexOf(options.scene);
        if (index < 0)
        {
            std::fprintf(stderr, "corvanta: no scene named %s\n", options.scene.c_str());
            return 2;
        }
    }
    if (!LoadContent())
    {
        std::fprintf(stderr, "corvanta: the content is broken; see the errors above\n");
        return 1;
    }
    Engine::SceneManager::LoadScene(index);
    return 0;
}

bool GameSession::ShouldStop(const AppOptions& options)
{
    if (Engine::Application::QuitRequested())
    {
        return true;
    }
    if (options.frames >= 0 && Engine::Time::FrameCount() >= options.frames)
    {
        return true;
    }
    return options.seconds >= 0 && Engine::Time::ScaledTicks() >= Engine::Time::SecondsToTicks(options.seconds);
}

int GameSession::Finish()
{
    Engine::Application::Close();
    if (Engine::KeyValueStore::HasUnsavedChanges())
    {
        Engine::KeyValueStore::Save();
    }
    return Engine::Application::ExitCode();
}

} // namespace Corvanta
