// One whole frame of the game scene as the window runs it (the frame loop's step and the draw list built from the
// scene, without rasterizing), on every tab, for a new game and for a late game whose numbers still tick. Beside the
// time it reports how often the frame allocates.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <time.h>

#include <nlohmann/json.hpp>

#include "bench/AllocationCount.h"
#include "bench/GameSceneBench.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/SaveData/SaveData.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/StaticReferences.h"
#include "src/Utilities/GenericFoldout.h"

namespace
{

using Corvanta::SaveData::SaveData;
using Tab = SaveData::Tab;

enum class State
{
    NewGame,
    LateGame,
};

// A run well into the game: both realms open, every Foundation tier and every researcher owned in large numbers,
// after Ascendancies and Resurgences, the clock running, so every row shows every line and ticks.
void MakeLate(SaveData& tree)
{
    auto& foundation = tree.FoundationOfProgressSaveDataData;
    foundation.Ascended = true;
    foundation.Prestiged = true;
    foundation.TimesAscended = 2;
    foundation.TimesPrestiged = 5;
    foundation.Ascendancy.ContinuumShards = 12.0;
    foundation.Ascendancy.ProductionExponent = 1.0;
    foundation.Ascendancy.RealmOfResearchMultiplier = 1.0;
    auto& prestige = foundation.Ascendancy.Prestige;
    prestige.ProductionMultiplier = 6.5;
    prestige.ResurgenceEnergy = 420.0;
    auto& buildings = prestige.ResurgenceResets.FopBuildings;
    double scale = 1e12;
    for (auto* building :
         {&buildings.StarCradle, &buildings.NebulaGenerator, &buildings.CelestialFoundry, &buildings.NovaSpire,
          &buildings.GalacticNexus, &buildings.SingularityLoom, &buildings.EternityBeacon, &buildings.InfinityCrucible})
    {
        building->NumberPurchased = 140.0;
        building->NumberCreated = scale;
        building->Produced = scale * 3.0;
        building->Created = scale * 0.5;
        scale /= 37.0;
    }
    auto& currencies = prestige.ResurgenceResets.Currencies;
    currencies.StellarParticles = 4.2e15;
    currencies.NebulaDust = 7.7e13;
    currencies.ForgeEssence = 1.3e12;
    currencies.NovaCores = 5.1e10;
    currencies.QuantumSeeds = 2.2e9;
    currencies.TranscendentFilaments = 9.4e7;
    currencies.EterniumSparks = 3.3e6;
    currencies.TemporalShards = 180.0;

    auto& research = tree.RealmOfResearchSaveDataData;
    research.Currencies.SetEntropyFragments(3.7e6);
    double created = 1e6;
    double purchased = 60.0;
    for (auto* researcher : {&research.AllRorBuildings.VoidScribe, &research.AllRorBuildings.FractureLoom,
                             &research.AllRorBuildings.DarkArchitect, &research.AllRorBuildings.CollapseEngine,
                             &research.AllRorBuildings.SingularityVault})
    {
        researcher->NumberCreated = created;
        researcher->NumberPurchased = purchased;
        created /= 10.0;
        purchased -= 10.0;
    }
    using UnlockNexus::UnlockKeys;
    for (UnlockKeys key : {UnlockKeys::FoundationOfResearch, UnlockKeys::FopPrestige, UnlockKeys::FopAscend,
                           UnlockKeys::CelestialFoundry, UnlockKeys::NovaSpire, UnlockKeys::GalacticNexus,
                           UnlockKeys::SingularityLoom, UnlockKeys::EternityBeacon, UnlockKeys::InfinityCrucible,
                           UnlockKeys::DarkArchitect, UnlockKeys::CollapseEngine, UnlockKeys::SingularityVault,
                           UnlockKeys::ChronoAperture, UnlockKeys::Introduction, UnlockKeys::AutoPrestige})
        tree.Unlocks[key] = true;
    tree.CurrentTime = 10.0f;
    tree.TimeScale = 1.0f;
    tree.PlayTime = 36000.0;
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The widget gallery instead of the game: the engine's frame path alone, on a screen where nothing changes.
constexpr const char* GalleryScene = "gallery";

void BM_Frame(benchmark::State& state, Tab tab, State stage, const char* scene)
{
    Bench::GameSceneBench game(state, "corvanta-frame-bench", true);
    if (!game.Ready())
        return;
    std::filesystem::create_directories(game.Directory());
    SaveData tree;
    if (stage == State::LateGame)
        MakeLate(tree);
    // Every realm past the Foundation opens through its unlock; a new game has just opened it, nothing owned yet.
    using UnlockNexus::UnlockKeys;
    switch (tab)
    {
    case Tab::RealmOfResearch:
        tree.Unlocks[UnlockKeys::FoundationOfResearch] = true;
        break;
    case Tab::CollapseOfTime:
        tree.Unlocks[UnlockKeys::CollapseOfTime] = true;
        break;
    case Tab::EnginesOfExpansion:
        tree.Unlocks[UnlockKeys::EnginesOfExpansion] = true;
        break;
    case Tab::TemporalRifts:
        tree.Unlocks[UnlockKeys::TemporalRifts] = true;
        break;
    case Tab::ChronicleArchives:
        tree.Unlocks[UnlockKeys::ChronicleArchives] = true;
        break;
    default:
        break;
    }
    tree.SavedPreferences.LayerTab = tab;
    std::ofstream(game.Directory() / "Sd.json")
        << nlohmann::json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}}.dump();

    game.Start(540, 960, scene);
    long long drawAllocations = 0;
    double drawTime = 0; // seconds of this thread's processor time, so a loaded machine reads the same
    const auto frame = [&game, &drawAllocations, &drawTime]
    {
        game.Step();
        const long long before = Bench::AllocationCount();
        const double start = ThreadSeconds();
        game.BuildDrawList();
        drawTime += ThreadSeconds() - start;
        drawAllocations += Bench::AllocationCount() - before;
    };
    // Past the start and the first layouts. A late player has opened the fold-outs that start folded, so all of
    // their contents are drawn and tick: they are opened once they have started, in the first frame.
    frame();
    if (!scene && stage == State::LateGame)
        for (auto* foldout :
             Engine::SceneManager::ActiveScene().FindObjectsOfType<Corvanta::Utilities::GenericFoldout>(true))
            if (!foldout->IsExpanded())
                foldout->ToggleFoldout();
    for (int i = 1; i < 30; ++i)
        frame();
    if (!scene && Corvanta::SaveData::StaticReferences::LayerTab() != tab)
    {
        state.SkipWithError("the tab did not open");
        return;
    }
    const long long before = Bench::AllocationCount();
    drawAllocations = 0;
    drawTime = 0;
    for (auto _ : state)
    {
        frame();
        benchmark::DoNotOptimize(game.List().Commands().size());
    }
    const long long allocated = Bench::AllocationCount() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocated) / frames);
    // Building the draw list is the engine's alone; the step holds the game's own text building too.
    state.counters["draw allocs/frame"] = benchmark::Counter(static_cast<double>(drawAllocations) / frames);
    state.counters["draw us/frame"] = benchmark::Counter(drawTime * 1e6 / frames);
    state.counters["commands"] = benchmark::Counter(static_cast<double>(game.List().Commands().size()));
}

struct Case
{
    const char* name;
    Tab tab;
    State stage;
    const char* scene = nullptr; // the game scene unless named
};

const Case Cases[] = {
    {"Hub/New", Tab::Zero, State::NewGame},
    {"Hub/Late", Tab::Zero, State::LateGame},
    {"Foundation/New", Tab::FoundationOfProduction, State::NewGame},
    {"Foundation/Late", Tab::FoundationOfProduction, State::LateGame},
    {"Research/New", Tab::RealmOfResearch, State::NewGame},
    {"Research/Late", Tab::RealmOfResearch, State::LateGame},
    {"Collapse/New", Tab::CollapseOfTime, State::NewGame},
    {"Collapse/Late", Tab::CollapseOfTime, State::LateGame},
    {"Engines/New", Tab::EnginesOfExpansion, State::NewGame},
    {"Engines/Late", Tab::EnginesOfExpansion, State::LateGame},
    {"Rifts/New", Tab::TemporalRifts, State::NewGame},
    {"Rifts/Late", Tab::TemporalRifts, State::LateGame},
    {"Archives/New", Tab::ChronicleArchives, State::NewGame},
    {"Archives/Late", Tab::ChronicleArchives, State::LateGame},
    {"Gallery/Static", Tab::Zero, State::NewGame, GalleryScene},
};

const bool registered = []
{
    for (const Case& c : Cases)
        benchmark::RegisterBenchmark((std::string("BM_Frame/") + c.name).c_str(), BM_Frame, c.tab, c.stage, c.scene)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
