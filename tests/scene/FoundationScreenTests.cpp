#include "scene/FoundationScreen.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneContext.h"
#include "scene/SceneRegistry.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace
{

using Corvanta::SceneContext;
using Corvanta::SaveData::StaticReferences;
using Engine::UiTestPointer;
using FoundationOfProgressNameSpace::BuildingReferences;
using FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockReferences;
using Refs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using Tab = Corvanta::SaveData::SaveData::Tab;
using UnlockNexus::UnlockKeys;

// The real game scene on a phone-sized screen with the real content and a save directory of its own; the player
// plays the Foundation through the pointer only.
class FoundationScreenTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Engine::DataAssets::Clear();
        ASSERT_TRUE(Corvanta::LoadContent());
    }
    static void TearDownTestSuite() { Engine::DataAssets::Clear(); }

    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("corvanta-foundation-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Engine::Application::Reset();
        Engine::Paths::SetDataDirectory(dir);
        Engine::Screen::SetSize(1080, 1920);
        log.emplace();
        Start();
    }

    void TearDown() override
    {
        Engine::Application::Reset();
        log.reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    static void Start()
    {
        Corvanta::RegisterAllScenes();
        Engine::SceneManager::LoadScene(0);
        UiTestPointer::Frame(2);
    }

    // Quits (the root writes the save) and starts again from the file.
    static void Restart()
    {
        Engine::Application::Close();
        Engine::Application::Reset();
        StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
        Engine::Screen::SetSize(1080, 1920);
        Start();
    }

    // What the unlock tree holds once these keys have opened, announced as an unlock announces itself.
    static void Unlocked(std::initializer_list<UnlockKeys> keys)
    {
        for (UnlockKeys key : keys)
            StaticReferences::LiveTree().Unlocks[key] = true;
        Corvanta::EventHandler::UnlockNexusEvent();
    }

    static Engine::Scene& Scene() { return Engine::SceneManager::ActiveScene(); }
    static Engine::GameObject& Object(const std::string& name)
    {
        Engine::GameObject* object = Scene().Find(name, true);
        if (!object)
            throw std::runtime_error("no object " + name);
        return *object;
    }
    static Engine::RectTransform& RectOf(Engine::GameObject& object)
    {
        return static_cast<Engine::RectTransform&>(object.GetTransform());
    }
    static BuildingReferences& Row(const std::string& tier)
    {
        return *Object("Row " + tier).GetComponent<BuildingReferences>();
    }
    static ResurgenceUnlockReferences& Entry(const std::string& name)
    {
        return *Object("Entry " + name).GetComponent<ResurgenceUnlockReferences>();
    }

    // Scrolls the layer view with the wheel until the object sits inside it, then clicks it.
    static void ScrollAndClick(Engine::GameObject& target)
    {
        Engine::RectTransform& viewport = RectOf(Object("Scroll"));
        for (int i = 0; i < 300; ++i)
        {
            const Engine::Vector2 centre = UiTestPointer::Center(RectOf(target));
            const Engine::Rect view = viewport.WorldRect();
            if (centre.y < view.YMin() + 60)
                UiTestPointer::Scroll(view.Center(), -1);
            else if (centre.y > view.YMax() - 60)
                UiTestPointer::Scroll(view.Center(), 1);
            else
                break;
        }
        UiTestPointer::Click(RectOf(target));
    }

    static void OpenFoundation()
    {
        UiTestPointer::Click(RectOf(Object(SceneContext::TabId(Tab::FoundationOfProduction))));
        ASSERT_EQ(StaticReferences::LayerTab(), Tab::FoundationOfProduction);
    }

    std::filesystem::path dir;
    std::optional<Engine::LogCapture> log;
};

TEST_F(FoundationScreenTest, ANewGameShowsOneStarCradleAndTheFirstGenerator)
{
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    UiTestPointer::Frame(2);

    EXPECT_TRUE(Object("Row StarCradle").ActiveInHierarchy());
    EXPECT_TRUE(Object("Row NebulaGenerator").ActiveInHierarchy());
    EXPECT_FALSE(Object("Row CelestialFoundry").ActiveSelf()) << "its key is still locked";
    EXPECT_EQ(Refs::StarCradles(), 1.0);
    EXPECT_EQ(Refs::ResurgenceProductionMultiplier(), 1.0) << "stored by the reset manager's start";
    EXPECT_NE(Row("StarCradle").production->GetText().find("Stellar Particle /s"), std::string::npos)
        << Row("StarCradle").production->GetText();
    EXPECT_EQ(Row("StarCradle").buyButton.Get(), nullptr) << "the base tier is never bought";
    EXPECT_FALSE(Object("Resurgence").ActiveSelf()) << "shown by the unlock tree once Resurgence opens";
    EXPECT_FALSE(Object("Ascendancy").ActiveSelf());
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

// The realm played end to end: the first purchases, time running, a Resurgence, an automation entry that buys, an
// Ascendancy, and a restart that keeps it all.
TEST_F(FoundationScreenTest, ThePlayerBuysResurgesAutomatesAndAscendsThroughThePointer)
{
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    UiTestPointer::Frame(6 * 60);
    EXPECT_GE(Refs::FopCurrencies().StellarParticles, 5.0);

    BuildingReferences& generators = Row("NebulaGenerator");
    UiTestPointer::Frame(1);
    ASSERT_TRUE(generators.buyButton->Interactable());
    ScrollAndClick(generators.buyButton->GetGameObject());
    const double bought = Refs::FopBuildings().NebulaGenerator.NumberPurchased;
    EXPECT_GE(bought, 1.0);
    EXPECT_NE(generators.owned->GetText().find("(+"), std::string::npos);

    UiTestPointer::Frame(10 * 60);
    EXPECT_GT(Refs::StarCradles(), 1.0) << "the generators create Star Cradles";
    EXPECT_GT(Refs::FopCurrencies().NebulaDust, 0.0);

    // Much later in the run: seven million Star Cradles and as many Stellar Particles.
    Refs::FopBuildings().StarCradle.NumberCreated = 7000000.0;
    Refs::FopCurrencies().StellarParticles = 7000000.0;
    UiTestPointer::Frame(30);
    Engine::GameObject& resurgence = Object("ResurgenceButton");
    ASSERT_TRUE(resurgence.ActiveInHierarchy());
    ASSERT_TRUE(resurgence.GetComponent<Engine::Button>()->Interactable());
    ScrollAndClick(resurgence);

    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    EXPECT_GE(Refs::ResurgenceEnergy(), 1.0);
    EXPECT_LT(Refs::StarCradles(), 2.0) << "the run starts again from one Star Cradle";
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0);

    UiTestPointer::Frame(12);
    ResurgenceUnlockReferences& automation = Entry("autoBuyNebulaGenerator");
    ASSERT_TRUE(automation.GetGameObject().ActiveInHierarchy()) << "the entries show after the first Resurgence";
    ASSERT_TRUE(automation.unlockButton->Interactable());
    ScrollAndClick(automation.unlockButton->GetGameObject());
    EXPECT_TRUE(Refs::Ascendancy().AutobuyNebulaGenerator);
    EXPECT_FALSE(automation.GetGameObject().ActiveSelf()) << "a bought entry is no longer offered";

    Refs::FopCurrencies().StellarParticles = 1000.0;
    UiTestPointer::Frame(12);
    EXPECT_GT(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0) << "bought without a click";

    // Hours later: the first hundred Temporal Shards, and an Ascendancy.
    EXPECT_FALSE(Object("ContinuumDetails").ActiveSelf());
    Refs::FopCurrencies().TemporalShards = 100.0;
    UiTestPointer::Frame(30);
    Engine::GameObject& ascend = Object("AscendancyButton");
    ASSERT_TRUE(ascend.ActiveInHierarchy()) << "the unlock tree opens the Ascendancy panel at 100 Temporal Shards";
    ASSERT_TRUE(ascend.GetComponent<Engine::Button>()->Interactable());
    ScrollAndClick(ascend);
    EXPECT_EQ(Refs::TimesAscended(), 1);
    EXPECT_EQ(Refs::ContinuumShards(), 1.0);
    EXPECT_EQ(Refs::ResurgenceEnergy(), 0.0);
    EXPECT_DOUBLE_EQ(Refs::ContinuumProductionBuff(), 2.0);
    UiTestPointer::Frame(12);
    EXPECT_TRUE(Object("ContinuumDetails").ActiveSelf()) << "the Continuum values show after the first Ascendancy";

    // Everything survives a restart.
    Refs::FopCurrencies().StellarParticles = 1000.0;
    UiTestPointer::Frame(12);
    const double purchased = Refs::FopBuildings().NebulaGenerator.NumberPurchased;
    EXPECT_GT(purchased, 0.0) << "automation lasts through an Ascendancy";
    Restart();
    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    EXPECT_EQ(Refs::TimesAscended(), 1);
    EXPECT_EQ(Refs::ContinuumShards(), 1.0);
    EXPECT_TRUE(Refs::Ascendancy().AutobuyNebulaGenerator);
    EXPECT_GE(Refs::FopBuildings().NebulaGenerator.NumberPurchased, purchased);
    EXPECT_TRUE(Object("ContinuumDetails").ActiveSelf());
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0);
}

TEST_F(FoundationScreenTest, TheInfoExpanderOpensTheStatisticsAndTheFoldoutHidesTheList)
{
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    UiTestPointer::Frame(2);
    BuildingReferences& generators = Row("NebulaGenerator");
    ASSERT_FALSE(generators.expandedInfo->ActiveSelf());

    ScrollAndClick(generators.infoExpander->GetGameObject());
    EXPECT_TRUE(generators.expandedInfo->ActiveSelf());
    EXPECT_FALSE(generators.infoExpanderImage->FlipVertical());
    EXPECT_NE(generators.additionalInfo->GetText().find("Lifetime Purchased"), std::string::npos);
    EXPECT_NE(generators.upgradesMathBaseProduction->GetText().find("<b>Cost Multiplier</b>"), std::string::npos);

    ScrollAndClick(Object("Buildings").GetChild(0));
    EXPECT_FALSE(Object("Buildings").GetChild(1).ActiveSelf());
    EXPECT_FALSE(Refs::BuildingFoldoutPreference());
    Restart();
    EXPECT_FALSE(Object("Buildings").GetChild(1).ActiveSelf()) << "the fold-out is remembered";
}

TEST_F(FoundationScreenTest, ASavedResearchUpgradeReachesTheBuildingsAtStart)
{
    const UpgradeSystem::UpgradeSo* insight = Engine::DataAssets::Find<UpgradeSystem::UpgradeSo>("Stellar Insight");
    ASSERT_NE(insight, nullptr) << "the research upgrade that raises every Foundation building's production";
    StaticReferences::UpgradeLevels()[insight->guid] = 2;
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 10.0;
    Restart();
    Unlocked({UnlockKeys::Introduction});
    OpenFoundation();
    UiTestPointer::Frame(2);

    auto* data =
        Engine::DataAssets::Find<FoundationOfProgressNameSpace::BuildingScriptables::BuildingData>("NebulaGenerator");
    const double perBuilding = data->baseProduction * 1.1 * 1.1;
    EXPECT_NEAR(data->Stat(UpgradeSystem::StatType::FopProduction)->CachedValue(), perBuilding, 1e-12);
    EXPECT_NE(Row("NebulaGenerator").upgradesMathBaseProduction->GetText().find("Stellar Insight"), std::string::npos);
    const double before = Refs::FopCurrencies().NebulaDust;
    UiTestPointer::Frame(60);
    EXPECT_NEAR(Refs::FopCurrencies().NebulaDust - before, 10.0 * perBuilding, 0.2);
}

} // namespace
