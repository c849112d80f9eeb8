// One whole frame of the game scene as the window runs it (the frame loop's step and the draw list built from the
// scene, without rasterizing), on every tab, for a new game and for a late game whose numbers still tick. Beside the
// time it reports how often the frame allocates.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/AllocationCount.h"
#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneRegistry.h"
#include "src/SaveData/SaveData.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/StaticReferences.h"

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

// The fonts the window lays text out with.
struct Fonts
{
    Fonts() : library(Engine::Paths::AssetsDirectory() / "fonts"), measurer(library)
    {
        Engine::Text::SetMeasurer(&measurer);
    }
    ~Fonts() { Engine::Text::SetMeasurer(nullptr); }
    Engine::FontLibrary library;
    Engine::TtfTextMeasurer measurer;
};

// The widget gallery instead of the game: the engine's frame path alone, on a screen where nothing changes.
constexpr const char* GalleryScene = "gallery";

void BM_Frame(benchmark::State& state, Tab tab, State stage, const char* scene)
{
    Engine::DataAssets::Clear();
    std::unique_ptr<Fonts> fonts;
    try
    {
        fonts = std::make_unique<Fonts>();
    }
    catch (const std::exception& e)
    {
        state.SkipWithError(e.what());
        return;
    }
    if (!Corvanta::LoadContent())
    {
        state.SkipWithError("the content did not load");
        return;
    }
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-frame-bench";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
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
    std::ofstream(directory / "Sd.json")
        << nlohmann::json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}}.dump();

    Engine::Application::Reset();
    Engine::Paths::SetDataDirectory(directory);
    Engine::Screen::SetSize(540, 960);
    Corvanta::RegisterAllScenes();
    Engine::SceneManager::LoadScene(scene ? Engine::SceneManager::IndexOf(scene) : 0);
    Engine::DrawList list;
    long long drawAllocations = 0;
    const auto frame = [&list, &drawAllocations]
    {
        Engine::Application::Step(1.0 / 60.0);
        const long long before = Bench::AllocationCount();
        list.Clear();
        Engine::UiRenderer::BuildDrawList(Engine::SceneManager::ActiveScene(), list, Engine::Time::UnscaledTime());
        drawAllocations += Bench::AllocationCount() - before;
    };
    // Past the start and the first layouts.
    for (int i = 0; i < 30; ++i)
        frame();
    if (!scene && Corvanta::SaveData::StaticReferences::LayerTab() != tab)
    {
        state.SkipWithError("the tab did not open");
        return;
    }
    const long long before = Bench::AllocationCount();
    drawAllocations = 0;
    for (auto _ : state)
    {
        frame();
        benchmark::DoNotOptimize(list.Commands().data());
    }
    const long long allocated = Bench::AllocationCount() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocated) / frames);
    // Building the draw list is the engine's alone; the step holds the game's own text building too.
    state.counters["draw allocs/frame"] = benchmark::Counter(static_cast<double>(drawAllocations) / frames);
    state.counters["commands"] = benchmark::Counter(static_cast<double>(list.Commands().size()));
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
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
