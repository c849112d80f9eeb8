/*
 * Sets up and drives the game's scenes for the benchmarks. The constructor loads the content and
 * empties a save directory of its own, and Ready must be true before a scene is started. Start
 * points the engine at that directory and loads a scene, after which Step advances it and
 * BuildDrawList turns its current state into draw commands. Content, paths, screen size and text
 * measurer are engine-wide state, so two of these objects must not be alive at once.
 */
#include "bench/GameSceneBench.h"

#include <exception>
#include <string>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneContext.h"
#include "scene/SceneRegistry.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"

namespace Bench
{

struct GameSceneBench::Fonts
{
    Fonts() : library(Engine::Paths::AssetsDirectory() / "fonts"), measurer(library)
    {
        Engine::Text::SetMeasurer(&measurer);
    }
    // Runs before the members are destroyed, so the engine is not left with a pointer to a dead
    // measurer. The library is declared first because the measurer is built from it.
    ~Fonts() { Engine::Text::SetMeasurer(nullptr); }
    Engine::FontLibrary library;
    Engine::TtfTextMeasurer measurer;
};

GameSceneBench::GameSceneBench(benchmark::State& state, const char* directoryName, bool windowFonts)
    // Named by the process as well: benchmarks run at the same time on one machine must not share, and remove, one
    // another's save directory.
    : state(state),
      directory(std::filesystem::temp_directory_path() / (directoryName + ("-" + std::to_string(::getpid()))))
{
    Engine::DataAssets::Clear();
    if (windowFonts)
    {
        try
        {
            fonts = std::make_unique<Fonts>();
        }
        catch (const std::exception& e)
        {
            state.SkipWithError(e.what());
            return;
        }
    }
    if (!Corvanta::LoadContent())
    {
        state.SkipWithError("the content did not load");
        return;
    }
    std::filesystem::remove_all(directory);
    // Reached only when the steps above succeeded; after an early return Ready stays false.
    ready = true;
}

GameSceneBench::~GameSceneBench()
{
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
}

void GameSceneBench::Start(int width, int height, const char* sceneName)
{
    Engine::Application::Reset();
    // Has to come before the scene loads, so that a save written to Directory() beforehand is in
    // the place the game reads from.
    Engine::Paths::SetDataDirectory(directory);
    Engine::Screen::SetSize(width, height);
    Corvanta::RegisterAllScenes();
    Engine::SceneManager::LoadScene(sceneName ? Engine::SceneManager::IndexOf(sceneName) : 0);
}

void GameSceneBench::StartGameScene()
{
    Start(1080, 1920, nullptr);
    Engine::UiTestPointer::Frame(2);
}

bool GameSceneBench::OpenTab(Corvanta::SaveData::SaveData::Tab tab, const char* failure)
{
    ::Corvanta::EventHandler::UnlockNexusEvent();
    Engine::GameObject* button = Engine::SceneManager::ActiveScene().Find(Corvanta::SceneContext::TabId(tab), true);
    button->SetActive(true);
    Engine::UiTestPointer::Click(static_cast<Engine::RectTransform&>(button->GetTransform()));
    Engine::UiTestPointer::Frame(2);
    // Success is read from the save's tab, not assumed from the click. With a null failure the
    // benchmark is not skipped here, and the caller must act on the result.
    if (Corvanta::SaveData::StaticReferences::LayerTab() == tab)
        return true;
    if (failure)
        state.SkipWithError(failure);
    return false;
}

void GameSceneBench::Step()
{
    Engine::Application::Step(1.0 / 60.0);
}

void GameSceneBench::BuildDrawList()
{
    list.Clear();
    Engine::UiRenderer::BuildDrawList(Engine::SceneManager::ActiveScene(), list, Engine::Time::UnscaledTime());
}

} // namespace Bench
