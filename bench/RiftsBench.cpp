// One frame of the whole game scene on the Temporal Rifts tab as the window runs it: the step (the clock, the bars,
// the five converter rows and the recalibration panel redrawn, the upgrade cards, the layout of every text that
// changed) and the draw list built from the scene with the window's fonts, without rasterizing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneContext.h"
#include "scene/SceneRegistry.h"
#include "src/EventHandler.h"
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

void BM_RiftsTabInTheGameScene(benchmark::State& state)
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
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-rifts-bench";
    std::filesystem::remove_all(directory);
    Engine::Application::Reset();
    Engine::Paths::SetDataDirectory(directory);
    Engine::Screen::SetSize(1080, 1920);
    Corvanta::RegisterAllScenes();
    Engine::SceneManager::LoadScene(0);
    Engine::UiTestPointer::Frame(2);
    LateGame();
    ::Corvanta::EventHandler::UnlockNexusEvent();
    Engine::GameObject* tab =
        Engine::SceneManager::ActiveScene().Find(Corvanta::SceneContext::TabId(SaveData::Tab::TemporalRifts), true);
    tab->SetActive(true);
    Engine::UiTestPointer::Click(static_cast<Engine::RectTransform&>(tab->GetTransform()));
    Engine::UiTestPointer::Frame(2);
    if (StaticReferences::LayerTab() != SaveData::Tab::TemporalRifts)
    {
        state.SkipWithError("the rifts tab did not open");
        return;
    }
    Engine::DrawList list;
    for (auto _ : state)
    {
        // The clock never reaches its limit, so the timer runs and the rows change every frame.
        StaticReferences::SetCurrentTime(0.0f);
        auto& running = Refs::SavedEssenceConverters()[EssenceType::StellarParticles];
        running.IsConverting = true;
        running.Timer = 0.0f;
        Engine::Application::Step(1.0 / 60.0);
        list.Clear();
        Engine::UiRenderer::BuildDrawList(Engine::SceneManager::ActiveScene(), list, Engine::Time::UnscaledTime());
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_RiftsTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
