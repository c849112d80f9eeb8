#include "scene/TimelineUpgradeCards.h"

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/StoreReview.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneRegistry.h"
#include "src/LayerSwitcher.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Corvanta::Utilities::CalcUtils;
using Engine::UiTestPointer;
using UpgradeSystem::CurrencyManager;
using UpgradeSystem::UpgradeReferences;

// The real game scene with the real content, on the Realm of Research's tab where the clock's upgrades are sold.
class TimelineUpgradeCardsTest : public ::testing::Test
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
        dir = std::filesystem::temp_directory_path() / ("corvanta-upgradecards-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Engine::Application::Reset();
        Engine::Paths::SetDataDirectory(dir);
        Engine::Screen::SetSize(1080, 1920);
        Engine::StoreReview::SetReviewAllowed(false);
        Corvanta::RegisterAllScenes();
        Engine::SceneManager::LoadScene(0);
        UiTestPointer::Frame(2);
        Engine::SceneManager::ActiveScene().FindObjectOfType<Corvanta::LayerSwitcher>()->SetTab(
            SaveData::Tab::RealmOfResearch, true);
        // The research tab produces Entropy Fragments of its own; without a Void Scribe the stock moves only by
        // what the cards spend.
        RealmOfResearchNamespace::RealmOfResearchStaticReferences::RorBuildings().VoidScribe.NumberCreated = 0.0;
        UiTestPointer::Frame(2);
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    // The card that sells the upgrade of that name.
    static UpgradeReferences& Card(const std::string& upgradeName)
    {
        for (UpgradeReferences* card : Engine::SceneManager::ActiveScene().FindObjectsOfType<UpgradeReferences>(true))
            if (card->upgrade && card->upgrade->upgradeName == upgradeName)
                return *card;
        throw std::runtime_error("no card for " + upgradeName);
    }
    static void Click(UpgradeReferences& card)
    {
        auto& button = static_cast<Engine::RectTransform&>(card.buyButton->GetTransform());
        // The card may sit below the fold of the research tab: scroll down to it as a player would.
        auto& view = static_cast<Engine::RectTransform&>(
            Engine::SceneManager::ActiveScene().Find("LayerView")->GetTransform());
        for (int notch = 0; notch < 30 && UiTestPointer::Center(button).y < view.WorldRect().y + 100; ++notch)
            UiTestPointer::Scroll(UiTestPointer::Center(view), -1);
        UiTestPointer::Click(button);
    }
    static TimeManagement::TimeManager& Clock() { return *TimeManagement::TimeManager::timeManager.Get(); }

    std::filesystem::path dir;
};

} // namespace

TEST_F(TimelineUpgradeCardsTest, EveryClockUpgradePaidInEntropyFragmentsHasACardOnTheResearchTab)
{
    int cards = 0;
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
    {
        bool reachesClock = false;
        for (const UpgradeSystem::EffectGroup& group : upgrade->effectGroups)
            for (const std::string& tag : group.tags)
                reachesClock = reachesClock || tag == "Timeline";
        if (!reachesClock || upgrade->costCurrencyType != UpgradeSystem::CurrencyType::EntropyFragments)
            continue;
        UpgradeReferences& card = Card(upgrade->upgradeName);
        EXPECT_TRUE(card.GetGameObject().ActiveInHierarchy()) << upgrade->upgradeName;
        EXPECT_EQ(card.upgradeName->GetText(), "<b>" + upgrade->upgradeName + "</b>");
        ++cards;
    }
    EXPECT_GE(cards, 1) << "the clock's upgrades are authored in content/upgrades";
}

TEST_F(TimelineUpgradeCardsTest, ACardFollowsTheStockAndABoughtLevelWidensTheTimeline)
{
    UpgradeReferences& card = Card("Stretched Horizon");
    const UpgradeSystem::UpgradeSo& upgrade = *card.upgrade;
    EXPECT_FALSE(card.buyButton->Interactable()) << "a new game has no Entropy Fragments";

    CurrencyManager::SetEntropyFragments(1000);
    UiTestPointer::Frame(7);
    const int count = CalcUtils::MaxAffordable(1000, upgrade.baseCost, upgrade.costMultiplier, 0);
    ASSERT_GT(count, 1);
    EXPECT_EQ(card.buyButtonText->GetText(), "Buy (" + std::to_string(count) + ")") << "a new game buys the maximum";
    ASSERT_TRUE(card.buyButton->Interactable());

    const float before = Clock().MaxForwardTime();
    Click(card);
    EXPECT_EQ(upgrade.GetCurrentLevel(), count);
    EXPECT_DOUBLE_EQ(CurrencyManager::EntropyFragments(),
                     1000 - CalcUtils::BuyXCost(count, upgrade.baseCost, upgrade.costMultiplier, 0));
    EXPECT_GT(Clock().MaxForwardTime(), before);
}

TEST_F(TimelineUpgradeCardsTest, BuyingATimeScaleLevelSpeedsTheClockAtOnce)
{
    UpgradeReferences& card = Card("Quickened Flow");
    ASSERT_TRUE(card.updateTimeScale);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy1);
    CurrencyManager::SetEntropyFragments(card.upgrade->baseCost);
    UiTestPointer::Frame(7);

    const float before = Clock().TempTimeScale();
    Click(card);
    EXPECT_EQ(card.upgrade->GetCurrentLevel(), 1);
    EXPECT_LT(Clock().TempTimeScale(), before) << "backward on the research tab, and faster";
}
