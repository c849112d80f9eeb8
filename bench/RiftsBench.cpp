// One frame of the whole game scene on the Temporal Rifts tab as the window runs it: the step (the clock, the bars,
// the five converter rows and the recalibration panel redrawn, the upgrade cards, the layout of every text that
// changed) and the draw list built from the scene with the window's fonts, without rasterizing.

#include <benchmark/benchmark.h>

#include "bench/GameSceneBench.h"
#include "src/StaticReferences.h"
#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"
#include "src/UnlockNexus/UnlockKeys.h"

namespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using Refs = TemporalRiftNamespace::TemporalRiftsStaticReferences;
using TemporalRiftNamespace::EssenceType;

// Every realm's stock filled, essence and fragments owned, and one synthesis running, so every row and the panel
// write their numbers each frame.
void LateGame()
{
    Refs::SetStellarParticles(4.2e28);
    Refs::SetEntropyFragments(7.7e14);
    Refs::SetChronotons(3.1e7);
    Refs::SetTemporalWorkers(420.0);
    Refs::SetChronicles(90.0);
    Refs::SetEternumEssence(55.0);
    Refs::SetStabilizedMatrixFragments(7.0);
    auto& saved = Refs::SavedEssenceConverters();
    saved[EssenceType::Chronotons].CurrentCostPercent = 30.0f;
    saved[EssenceType::StellarParticles].IsConverting = true;
    saved[EssenceType::StellarParticles].AmountGaining = 12.0;
    for (int key = 0; key < 35; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
}

void BM_RiftsTabInTheGameScene(benchmark::State& state)
{
    Bench::GameSceneBench game(state, "corvanta-rifts-bench", true);
    if (!game.Ready())
        return;
    game.StartGameScene();
    LateGame();
    if (!game.OpenTab(SaveData::Tab::TemporalRifts, "the rifts tab did not open"))
        return;
    for (auto _ : state)
    {
        // The clock never reaches its limit, so the timer runs and the rows change every frame.
        StaticReferences::SetCurrentTime(0.0f);
        auto& running = Refs::SavedEssenceConverters()[EssenceType::StellarParticles];
        running.IsConverting = true;
        running.Timer = 0.0f;
        game.Step();
        game.BuildDrawList();
        benchmark::DoNotOptimize(game.List().Commands().size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RiftsTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
