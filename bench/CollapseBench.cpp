// One frame of the Collapse of Time tab in the whole game scene: the Nexus fills and redraws its bar and texts, and
// every research card, all switched on, invests its share and redraws.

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
    Engine::DataAssets::Clear();
    if (!Corvanta::LoadContent())
    {
        state.SkipWithError("the content did not load");
        return;
    }
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-collapse-bench";
    std::filesystem::remove_all(directory);
    Engine::Application::Reset();
    Engine::Paths::SetDataDirectory(directory);
    Engine::Screen::SetSize(1080, 1920);
    Corvanta::RegisterAllScenes();
    Engine::SceneManager::LoadScene(0);
    Engine::UiTestPointer::Frame(2);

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
    ::Corvanta::EventHandler::UnlockNexusEvent();
    Engine::GameObject* tab =
        Engine::SceneManager::ActiveScene().Find(Corvanta::SceneContext::TabId(SaveData::Tab::CollapseOfTime), true);
    tab->SetActive(true);
    Engine::UiTestPointer::Click(static_cast<Engine::RectTransform&>(tab->GetTransform()));
    Engine::UiTestPointer::Frame(2);
    if (StaticReferences::LayerTab() != SaveData::Tab::CollapseOfTime || Refs::activeResearches == 0)
    {
        state.SkipWithError("the Collapse tab did not open with its research on");
        return;
    }
    for (auto _ : state)
    {
        // Kept away from the backward limit, so every frame advances the realm rather than standing in the lull.
        StaticReferences::SetCurrentTime(0.0f);
        Engine::Application::Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_CollapseTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
