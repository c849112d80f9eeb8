// One frame of the whole game scene on the Chronicle Archives tab: the clock, the bars, the generator running its
// cycle with its texts, the pack prices, and the interface's layout of every text that changed. A second benchmark
// adds a pack purchase of 100 cards drawn one by one into the 36-card grid each frame.

#include <benchmark/benchmark.h>

#include "bench/GameSceneBench.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/UnlockNexus/UnlockKeys.h"

namespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using Archive = ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;

// Minigame runs completed, Chronotons to burn and Chronicles to spend: the generator pays a cycle now and then and
// every text changes.
void LateGame()
{
    Archive::SetQvrCompletionCount(12);
    Archive::SetQvrFastestCompletionTime(2.0f);
    Archive::SetChronicles(1'000'000'000);
    EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences::SetChronotons(4.2e12);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy100);
    for (int key = 0; key < 35; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
}

// The game scene on the archive tab.
bool OpenArchives(Bench::GameSceneBench& game)
{
    if (!game.Ready())
        return false;
    game.StartGameScene();
    LateGame();
    return game.OpenTab(SaveData::Tab::ChronicleArchives, "the archive tab did not open");
}

void BM_ArchivesTabInTheGameScene(benchmark::State& state)
{
    Bench::GameSceneBench game(state, "corvanta-archives-bench");
    if (!OpenArchives(game))
        return;
    for (auto _ : state)
    {
        // The clock never reaches its limit, so the generator runs every frame.
        StaticReferences::SetCurrentTime(0.0f);
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArchivesTabInTheGameScene)->Unit(benchmark::kMicrosecond);

void BM_ArchivesTabBuyingAPackEachFrame(benchmark::State& state)
{
    Bench::GameSceneBench game(state, "corvanta-archives-pack-bench");
    if (!OpenArchives(game))
        return;
    Engine::Random::Seed(20);
    auto* selector =
        Engine::SceneManager::ActiveScene().FindObjectOfType<Corvanta::CardSelectionSystem::CardSelector>();
    Engine::Button* buy = selector->cardCollections.front().purchaseButton.Get();
    for (auto _ : state)
    {
        StaticReferences::SetCurrentTime(0.0f);
        buy->Press();
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArchivesTabBuyingAPackEachFrame)->Unit(benchmark::kMicrosecond);

} // namespace
