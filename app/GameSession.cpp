#include "app/GameSession.h"

#include "engine/core/Application.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DirectoryLock.h"
#include "engine/platform/SaveStore.h"
#include "scene/ContentLoading.h"
#include "scene/SceneRegistry.h"
#include "src/Oracle.h"

#include <cstdio>

namespace Corvanta
{

namespace
{
// Held until the process ends: one game per data directory.
Engine::DirectoryLock dataDirectoryLock;

// Locks the data directory, proves it can be written and clears what interrupted writes left; else a one-line
// reason.
std::string ClaimDataDirectory()
{
    const std::filesystem::path directory = Engine::Paths::DataDirectory();
    dataDirectoryLock = Engine::DirectoryLock(); // a lock this process held before would refuse the new one
    dataDirectoryLock = Engine::DirectoryLock::Take(directory, "corvanta.lock");
    switch (dataDirectoryLock.Result())
    {
    case Engine::DirectoryLock::Outcome::HeldByAnother:
        return "the game is already running on the data directory " + directory.string() +
               (dataDirectoryLock.Holder() > 0 ? " (process " + std::to_string(dataDirectoryLock.Holder()) + ")"
                                               : std::string());
    case Engine::DirectoryLock::Outcome::Failed:
        return "cannot save in " + directory.string() + ": " + dataDirectoryLock.Problem();
    case Engine::DirectoryLock::Outcome::Held:
        break;
    }
    std::string why;
    if (!Engine::SaveStore::ProveWritable(directory, &why))
        return "cannot save in " + directory.string() + ": " + why;
    for (const std::string& name : Engine::SaveStore::RemoveStaleTemporaries(directory))
        Engine::Log::Info("Removed " + name + ", left by an interrupted write");
    // Last, so that a holder named in the lock file has finished claiming the directory.
    dataDirectoryLock.RecordHolder();
    return {};
}
} // namespace

int GameSession::Start(const AppOptions& options, const std::function<void(const std::string&)>& alert)
{
    if (!options.dataDirectory.empty())
    {
        Engine::Paths::SetDataDirectory(options.dataDirectory);
    }
    // A screenshot only looks: it changes no file of the player's, so it needs neither lock nor proof.
    const bool readOnly = !options.screenshot.empty();
    Engine::SaveStore::SetReadOnly(readOnly);
    if (!readOnly)
    {
        if (const std::string problem = ClaimDataDirectory(); !problem.empty())
        {
            std::fprintf(stderr, "corvanta: %s\n", problem.c_str());
            if (alert)
                alert(problem);
            return 1;
        }
    }
    Engine::KeyValueStore::Load();
    RegisterAllScenes();
    int index = 0;
    if (!options.scene.empty())
    {
        index = Engine::SceneManager::IndexOf(options.scene);
        if (index < 0)
        {
            std::fprintf(stderr, "corvanta: no scene named %s (the scenes: %s)\n", options.scene.c_str(),
                         AppOptions::SceneList().c_str());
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
    if (Engine::KeyValueStore::HasUnsavedChanges() && !Engine::SaveStore::IsReadOnly())
    {
        Engine::KeyValueStore::Save();
    }
    int code = Engine::Application::ExitCode();
    if (!Oracle::WriteFailure().empty())
    {
        std::fprintf(stderr, "corvanta: the game could not be saved: %s\n", Oracle::WriteFailure().c_str());
        code = code != 0 ? code : 1;
    }
    return code;
}

} // namespace Corvanta
