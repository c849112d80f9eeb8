// One frame of the engines tab in the whole game scene: the five engines produce, charge and count down while the
// pendulum swings, and every engine rebuilds its texts.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneContext.h"
#include "scene/SceneRegistry.h"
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
    Engine::DataAssets::Clear();
    if (!Corvanta::LoadContent())
    {
        state.SkipWithError("the content did not load");
        return;
    }
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-engines-bench";
    std::filesystem::remove_all(directory);
    Engine::Application::Reset();
    Engine::Paths::SetDataDirectory(directory);
    Engine::Screen::SetSize(1080, 1920);
    Corvanta::RegisterAllScenes();
    Engine::SceneManager::LoadScene(0);
    Engine::UiTestPointer::Frame(2);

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
    ::Corvanta::EventHandler::UnlockNexusEvent();
    Engine::GameObject* tab = Engine::SceneManager::ActiveScene().Find(
        Corvanta::SceneContext::TabId(SaveData::Tab::EnginesOfExpansion), true);
    tab->SetActive(true);
    Engine::UiTestPointer::Click(static_cast<Engine::RectTransform&>(tab->GetTransform()));
    Engine::UiTestPointer::Frame(2);
    if (StaticReferences::LayerTab() != SaveData::Tab::EnginesOfExpansion)
    {
        state.SkipWithError("the engines tab did not open");
        return;
    }
    for (auto _ : state)
    {
        // The clock stays clear of its forward limit, so the engines run in every frame measured.
        StaticReferences::SetCurrentTime(0.0f);
        Engine::Application::Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_EnginesTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
