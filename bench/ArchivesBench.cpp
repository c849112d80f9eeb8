// One frame of the whole game scene on the Chronicle Archives tab: the clock, the bars, the generator running its
// cycle with its texts, the pack prices, and the interface's layout of every text that changed. A second benchmark
// adds a pack purchase of 100 cards drawn one by one into the 36-card grid each frame.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneContext.h"
#include "scene/SceneRegistry.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/EventHandler.h"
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

// The game scene on the archive tab; false when the content or the tab is missing.
bool OpenArchives(benchmark::State& state, const std::filesystem::path& directory)
{
    Engine::DataAssets::Clear();
    if (!Corvanta::LoadContent())
    {
        state.SkipWithError("the content did not load");
        return false;
    }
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
        Engine::SceneManager::ActiveScene().Find(Corvanta::SceneContext::TabId(SaveData::Tab::ChronicleArchives), true);
    tab->SetActive(true);
    Engine::UiTestPointer::Click(static_cast<Engine::RectTransform&>(tab->GetTransform()));
    Engine::UiTestPointer::Frame(2);
    if (StaticReferences::LayerTab() != SaveData::Tab::ChronicleArchives)
    {
        state.SkipWithError("the archive tab did not open");
        return false;
    }
    return true;
}

void Close(const std::filesystem::path& directory)
{
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
}

void BM_ArchivesTabInTheGameScene(benchmark::State& state)
{
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-archives-bench";
    if (!OpenArchives(state, directory))
        return;
    for (auto _ : state)
    {
        // The clock never reaches its limit, so the generator runs every frame.
        StaticReferences::SetCurrentTime(0.0f);
        Engine::Application::Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
    Close(directory);
}
BENCHMARK(BM_ArchivesTabInTheGameScene)->Unit(benchmark::kMicrosecond);

void BM_ArchivesTabBuyingAPackEachFrame(benchmark::State& state)
{
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-archives-pack-bench";
    if (!OpenArchives(state, directory))
        return;
    Engine::Random::Seed(20);
    auto* selector =
        Engine::SceneManager::ActiveScene().FindObjectOfType<Corvanta::CardSelectionSystem::CardSelector>();
    Engine::Button* buy = selector->cardCollections.front().purchaseButton.Get();
    for (auto _ : state)
    {
        StaticReferences::SetCurrentTime(0.0f);
        buy->Press();
        Engine::Application::Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
    Close(directory);
}
BENCHMARK(BM_ArchivesTabBuyingAPackEachFrame)->Unit(benchmark::kMicrosecond);

} // namespace
