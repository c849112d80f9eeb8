// One frame of the Foundation tab: the eight tiers produce and create, and every row rebuilds its texts.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/GameSceneBench.h"
#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"
#include "src/StaticReferences.h"

namespace
{

using namespace FoundationOfProgressNameSpace;
using BuildingScriptables::BuildingData;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using Refs = FoundationOfProductionStaticReferences;

// A tier on the logic root wired to its authored asset and to a row with every text the building writes.
template <class Tier>
Building* AddTier(Engine::Scene& scene, Engine::GameObject& logic, Engine::GameObject& rows, const char* asset)
{
    // The suffix keeps the row's name apart from the tier object made further down: for
    // "StarCradle" the row is "StarCradleRow" under rows, and the tier is "StarCradle" under
    // logic.
    auto& row = scene.CreateObject<Engine::RectTransform>(std::string(asset) + "Row", &rows);
    auto& references = row.AddComponent<BuildingReferences>();
    // Each call makes one child of the row with a Text of its own, so no two fields of the
    // references share a text.
    const auto text = [&](const char* part)
    { return &scene.CreateObject<Engine::RectTransform>(part, &row).AddComponent<Engine::Text>(); };
    references.buildingNameAnimator = text("Name");
    references.owned = text("Owned");
    references.production = text("Production");
    references.cost = text("Cost");
    references.buyButtonText = text("BuyText");
    references.additionalInfo = text("AdditionalInfo");
    references.upgradesMathBaseProduction = text("UpgradesMath");
    references.buyButton = &scene.CreateObject<Engine::RectTransform>("Buy", &row).AddComponent<Engine::Button>();
    Tier& tier = scene.CreateObject(asset, &logic).AddComponent<Tier>();
    // The lookup goes by asset name, so the content must be loaded before the realm is built;
    // BM_FoundationFrame calls FoundationContent::Load first. Data and references are assigned
    // after AddComponent and have to be in place before the first Step.
    tier.buildingData = Engine::DataAssets::Find<BuildingData>(asset);
    tier.buildingReferences = &references;
    return &tier;
}

// Handed to LoadSceneWith as the scene's builder. The tiers hang under one root and their rows
// under another, which is a RectTransform like the rows it holds; the manager gets a pointer to
// each tier that AddTier made.
void BuildRealm(Engine::Scene& scene)
{
    Engine::GameObject& logic = scene.CreateObject("Logic");
    Engine::GameObject& rows = scene.CreateObject<Engine::RectTransform>("Rows");
    auto& manager = scene.CreateObject("Production", &logic).AddComponent<FoundationOfProgressProductionManager>();
    manager.StarCradle = AddTier<StarCradle>(scene, logic, rows, "StarCradle");
    manager.NebulaGenerator = AddTier<NebulaGenerator>(scene, logic, rows, "NebulaGenerator");
    manager.CelestialFoundry = AddTier<CelestialFoundry>(scene, logic, rows, "CelestialFoundry");
    manager.NovaSpire = AddTier<NovaSpire>(scene, logic, rows, "NovaSpire");
    manager.GalacticNexus = AddTier<GalacticNexus>(scene, logic, rows, "GalacticNexus");
    manager.SingularityLoom = AddTier<SingularityLoom>(scene, logic, rows, "SingularityLoom");
    manager.EternityBeacon = AddTier<EternityBeacon>(scene, logic, rows, "EternityBeacon");
    manager.InfinityCrucible = AddTier<InfinityCrucible>(scene, logic, rows, "InfinityCrucible");
}

// A run well into the game: every tier owned in large numbers, after the first Ascendancy, so every row shows
// every line, including the Continuum line.
void MidGame()
{
    // The new tree goes in first, so the run starts from a default SaveData and differs from it
    // only by the values set below.
    StaticReferences::InstallTree(std::make_unique<SaveData>());
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(1.0f);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    Refs::SetAscended(true);
    Refs::SetContinuumProductionBuff(3.0);
    Refs::SetResurgenceProductionMultiplier(6.5);
    auto& buildings = Refs::FopBuildings();
    double scale = 1e12;
    for (auto* building :
         {&buildings.StarCradle, &buildings.NebulaGenerator, &buildings.CelestialFoundry, &buildings.NovaSpire,
          &buildings.GalacticNexus, &buildings.SingularityLoom, &buildings.EternityBeacon, &buildings.InfinityCrucible})
    {
        building->NumberPurchased = 140.0;
        building->NumberCreated = scale;
        building->Produced = scale * 3.0;
        building->Created = scale * 0.5;
        // Each tier has a 37th of the one before: StarCradle starts at 1e12, NebulaGenerator gets
        // about 2.7e10 and InfinityCrucible, after seven divisions, about 10.5. One frame thus
        // formats both very large and small numbers.
        scale /= 37.0;
    }
    auto& currencies = Refs::FopCurrencies();
    currencies.StellarParticles = 4.2e15;
    currencies.NebulaDust = 7.7e13;
    currencies.ForgeEssence = 1.3e12;
    currencies.NovaCores = 5.1e10;
    currencies.QuantumSeeds = 2.2e9;
    currencies.TranscendentFilaments = 9.4e7;
    currencies.EterniumSparks = 3.3e6;
    currencies.TemporalShards = 180.0;
    // Only the first and the last tier get statistics here; the six between keep what the new tree
    // gave them.
    for (auto* stats : {&Refs::Stats().StarCradleStats, &Refs::Stats().InfinityCrucibleStats})
        *stats = {1234.0, 5.6e16, 7.8e12};
}

void BM_FoundationFrame(benchmark::State& state)
{
    Engine::DataAssets::Clear();
    if (!FoundationContent::Load(Engine::Paths::ContentDirectory()))
    {
        state.SkipWithError("the Foundation content did not load");
        return;
    }
    Engine::Application::Reset();
    // The save is set before the scene is loaded, so the tiers meet the mid-game values in their
    // first frame.
    MidGame();
    Engine::SceneManager::LoadSceneWith(BuildRealm, "bench");
    // Kept outside the timed loop so that start-up work does not count. The timed frames use the
    // same fixed step and carry on from one another; the save is not put back between them.
    Engine::Application::Step(1.0 / 60.0); // starts
    for (auto _ : state)
        Engine::Application::Step(1.0 / 60.0);
    // One item is one frame, so the items per second reported are frames per second.
    state.SetItemsProcessed(state.iterations());
    // The scene goes before the assets, since its tiers hold pointers to the BuildingData found
    // there.
    Engine::Application::Reset();
    Engine::DataAssets::Clear();
}
BENCHMARK(BM_FoundationFrame)->Unit(benchmark::kMicrosecond);

// The same run in the whole game scene on the Foundation tab: the clock, the bars, the reset manager and the
// interface's layout of every text that changed come on top.
void BM_FoundationTabInTheGameScene(benchmark::State& state)
{
    Bench::GameSceneBench game(state, "corvanta-foundation-bench");
    if (!game.Ready())
        return;
    game.StartGameScene();
    MidGame();
    // MidGame has already set the Foundation tab, and OpenTab judges success by LayerTab alone.
    // Starting from Zero, the check passes only if the tab really changed after the click.
    StaticReferences::SetLayerTab(SaveData::Tab::Zero);
    // Sets the keys with values 0 to 34 before OpenTab raises the unlock event, so that whatever
    // answers the event finds them set.
    for (int key = 0; key < 35; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
    if (!game.OpenTab(SaveData::Tab::FoundationOfProduction, "the Foundation tab did not open"))
        return;
    for (auto _ : state)
        game.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FoundationTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
