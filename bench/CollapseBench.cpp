// One frame of the Collapse of Time tab in the whole game scene: the Nexus fills and redraws its bar and texts, and
// every research card, all switched on, invests its share and redraws.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameSceneBench.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/CotUpgradeReferences.h"

namespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using Refs = CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;

void BM_CollapseTabInTheGameScene(benchmark::State& state)
{
    Bench::GameSceneBench game(state, "corvanta-collapse-bench");
    if (!game.Ready())
        return;
    game.StartGameScene();

    // A realm well on its way: the third tier, a stock of workers, every card on with time invested.
    StaticReferences::InstallTree(std::make_unique<SaveData>());
    Refs::SetTemporalWorkers(4.2e4);
    Refs::SetEntropyTierSaveData(2);
    Refs::SetWorkerDistribution(0.7f);
    for (auto* card : Engine::SceneManager::ActiveScene().FindObjectsOfType<UpgradeSystem::CotUpgradeReferences>(true))
        Refs::CotUpgrades()[card->guid] = {12.5, true};
    for (int key = 0; key < 35; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
    ::Corvanta::EventHandler::LoadData();
    if (!game.OpenTab(SaveData::Tab::CollapseOfTime, nullptr) || Refs::activeResearches == 0)
    {
        state.SkipWithError("the Collapse tab did not open with its research on");
        return;
    }
    for (auto _ : state)
    {
        // Kept away from the backward limit, so every frame advances the realm rather than standing in the lull.
        StaticReferences::SetCurrentTime(0.0f);
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CollapseTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
