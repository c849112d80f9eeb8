// One frame of the minigame in the whole game scene, its panel open on the archives: the bots earn Cash and Science,
// the five buildings produce, and the bot texts, the rows and the research cards redraw.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameSceneBench.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestPointer.h"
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
    Bench::GameSceneBench game(state, "corvanta-minigame-bench");
    if (!game.Ready())
        return;
    game.StartGameScene();

    // Installed after the scene has started, so the scene's objects began with another tree.
    // LoadData is therefore raised further down, once the new values are all in.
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
        // Each building gets a 40th of the one before: 5e7 for the Assembly Line, 1.25e6 for the
        // AI Manager, and about 19.5 for the Planet after four divisions.
        count /= 40.0;
    }
    ::Corvanta::EventHandler::LoadData();
    // Neither the result nor a message is needed here, because the check below tests the tab
    // together with the panel and gives one reason for both.
    game.OpenTab(SaveData::Tab::ChronicleArchives, nullptr);
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject* play = scene.Find("QvrPlayButton", true);
    if (!play)
        play = scene.Find("PlayButton", true);
    // Invokes the handler directly, so the button's position on screen does not matter. If neither
    // name is found nothing is pressed, and the panel check after the two frames decides.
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
        game.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MinigameInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
