// One frame of the minigame in the whole game scene, its panel open on the archives: the bots earn Cash and Science,
// the five buildings produce, and the bot texts, the rows and the research cards redraw.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneContext.h"
#include "scene/SceneRegistry.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"

namespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using Refs = ChronicleArchivesNamespace::Quorvane::QvrStaticReferences;

void BM_MinigameInTheGameScene(benchmark::State& state)
{
    Engine::DataAssets::Clear();
    if (!Corvanta::LoadContent())
    {
        state.SkipWithError("the content did not load");
        return;
    }
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-minigame-bench";
    std::filesystem::remove_all(directory);
    Engine::Application::Reset();
    Engine::Paths::SetDataDirectory(directory);
    Engine::Screen::SetSize(1080, 1920);
    Corvanta::RegisterAllScenes();
    Engine::SceneManager::LoadScene(0);
    Engine::UiTestPointer::Frame(2);

    StaticReferences::InstallTree(std::make_unique<SaveData>());
    for (int key = 0; key <= 23; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
    Refs::SetInfinityPoints(12);
    Refs::SetBots(3.3e9);
    Refs::SetCash(8.1e8);
    Refs::SetScience(2.4e9);
    double count = 5e7;
    for (const char* name : {"Assembly Line", "AI Manager", "Server", "Data Center", "Planet"})
    {
        Refs::AllBuildingsSaveData()[name].PurchaseData = {30.0, count};
        count /= 40.0;
    }
    ::Corvanta::EventHandler::LoadData();
    ::Corvanta::EventHandler::UnlockNexusEvent();
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject* tab = scene.Find(Corvanta::SceneContext::TabId(SaveData::Tab::ChronicleArchives), true);
    tab->SetActive(true);
    Engine::UiTestPointer::Click(static_cast<Engine::RectTransform&>(tab->GetTransform()));
    Engine::UiTestPointer::Frame(2);
    Engine::GameObject* play = scene.Find("QvrPlayButton", true);
    if (!play)
        play = scene.Find("PlayButton", true);
    if (play)
        play->GetComponent<Engine::Button>()->onClick.Invoke();
    Engine::UiTestPointer::Frame(2);
    Engine::GameObject* panel = scene.Find("QvrTab", true);
    if (StaticReferences::LayerTab() != SaveData::Tab::ChronicleArchives || !panel || !panel->ActiveSelf())
    {
        state.SkipWithError("the minigame did not open");
        return;
    }
    for (auto _ : state)
        Engine::Application::Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_MinigameInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
