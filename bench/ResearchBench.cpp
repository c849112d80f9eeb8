// One frame of the research tab in the whole game scene: the five tiers produce and create while the Foundation is
// drained, and every row and buy card rebuilds its texts.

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
    Engine::DataAssets::Clear();
    if (!Corvanta::LoadContent())
    {
        state.SkipWithError("the content did not load");
        return;
    }
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-research-bench";
    std::filesystem::remove_all(directory);
    Engine::Application::Reset();
    Engine::Paths::SetDataDirectory(directory);
    Engine::Screen::SetSize(1080, 1920);
    Corvanta::RegisterAllScenes();
    Engine::SceneManager::LoadScene(0);
    Engine::UiTestPointer::Frame(2);

    StaticReferences::InstallTree(std::make_unique<SaveData>());
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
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
        scale /= 23.0;
    }
    RealmOfResearchNamespace::RealmOfResearchStaticReferences::Currencies().SetEntropyFragments(3.5e8);
    for (int key = 0; key < 35; ++key)
        StaticReferences::LiveTree().Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
    ::Corvanta::EventHandler::LoadData();
    ::Corvanta::EventHandler::UnlockNexusEvent();
    Engine::GameObject* tab =
        Engine::SceneManager::ActiveScene().Find(Corvanta::SceneContext::TabId(SaveData::Tab::RealmOfResearch), true);
    tab->SetActive(true);
    Engine::UiTestPointer::Click(static_cast<Engine::RectTransform&>(tab->GetTransform()));
    Engine::UiTestPointer::Frame(2);
    if (StaticReferences::LayerTab() != SaveData::Tab::RealmOfResearch)
    {
        state.SkipWithError("the research tab did not open");
        return;
    }
    for (auto _ : state)
        Engine::Application::Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
    Engine::Paths::Reset();
    Engine::DataAssets::Clear();
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ResearchTabInTheGameScene)->Unit(benchmark::kMicrosecond);

} // namespace
