// One frame of the research tab in the whole game scene: the five tiers produce and create while the Foundation is
// drained, and every row and buy card rebuilds its texts.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameSceneBench.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/StaticReferences.h"

namespace
{

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;

void BM_ResearchTabInTheGameScene(benchmark::State& state)
{
    Bench::GameSceneBench game(state, "corvanta-research-bench");
    if (!game.Ready())
        return;
    game.StartGameScene();

    // The scene is already running on another tree, so this one is filled completely before
    // LoadData is raised for it.
    StaticReferences::InstallTree(std::make_unique<SaveData>());
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    // Stocks the first five Foundation currencies, so that the research tiers have something to
    // drain while the frames are timed.
    auto& currencies = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences::FopCurrencies();
    currencies.StellarParticles = 4.2e15;
    currencies.NebulaDust = 7.7e13;
    currencies.ForgeEssence = 1.3e12;
    currencies.NovaCores = 5.1e10;
    currencies.QuantumSeeds = 2.2e9;
    auto& tiers = RealmOfResearchNamespace::RealmOfResearchStaticReferences::RorBuildings();
    double scale = 1e9;
    for (auto* tier :
         {&tiers.VoidScribe, &tiers.FractureLoom, &tiers.DarkArchitect, &tiers.CollapseEngine, &tiers.SingularityVault})
    {
        tier->NumberPurchased = 40.0;
        tier->NumberCreated = scale;
        // Each tier has a 23rd of the one before: VoidScribe 1e9, FractureLoom about 4.3e7, down
        // to about 3570 for SingularityVault after four divisions.
        scale /= 23.0;
    }
    RealmOfResearchNamespace::RealmOfResearchStaticReferences::Currencies().SetEntropyFragments(3.5e8);
    for (int key = 0; key < 35; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
    ::Corvanta::EventHandler::LoadData();
    // OpenTab has already skipped the benchmark with this message when it returns false, so
    // leaving is enough.
    if (!game.OpenTab(SaveData::Tab::RealmOfResearch, "the research tab did not open"))
        return;
    // Nothing is reset between frames: each starts from the amounts the last one left, so the
    // stocks set above are only the starting point.
    for (auto _ : state)
        game.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResearchTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
