// One frame of the engines tab in the whole game scene: the five engines produce, charge and count down while the
// pendulum swings, and every engine rebuilds its texts.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameSceneBench.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/StaticReferences.h"

namespace
{

using ::Corvanta::SaveData::AutoButtonCycleState;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using Refs = EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;

void BM_EnginesTabInTheGameScene(benchmark::State& state)
{
    Bench::GameSceneBench game(state, "corvanta-engines-bench");
    if (!game.Ready())
        return;
    game.StartGameScene();

    // Every engine bought: the Core and the Drill well levelled, the Amplifier's buff running on automatic
    // charging, the Accelerator charging and the Chamber's pendulum about to swing.
    StaticReferences::InstallTree(std::make_unique<SaveData>());
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences::SetResurgenceEnergy(3.3e9);
    Refs::SetTimeCoreLevel(60.0);
    Refs::SetChronotonDrillLevel(45.0);
    Refs::SetChronotons(2.5e6);
    Refs::SetEnergyAmplifierUnlocked(true);
    Refs::SetAutoButtonCycleState(AutoButtonCycleState::AutoEnabled);
    Refs::SetEnergyAmplifierAutoActivate(true);
    Refs::SetTemporalAcceleratorUnlocked(true);
    Refs::SetResonanceChamberUnlocked(true);
    Refs::SetResonanceCharge(50.0);
    Refs::SetResonanceMultiplier(1.0);
    for (int key = 0; key < 35; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
    ::Corvanta::EventHandler::LoadData();
    if (!game.OpenTab(SaveData::Tab::EnginesOfExpansion, "the engines tab did not open"))
        return;
    for (auto _ : state)
    {
        // The clock stays clear of its forward limit, so the engines run in every frame measured.
        StaticReferences::SetCurrentTime(0.0f);
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnginesTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
