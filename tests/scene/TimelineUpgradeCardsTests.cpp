/*
 * Checks that the clock's upgrades have visible cards on the research tab and that buying through
 * a card takes the currency, raises the level and changes the clock. SetUp() opens the tab, stops
 * the production of Entropy Fragments and unfolds the two categories. The purchase tests then find
 * a card by its upgrade's name, set the stock, run frames so the card catches up, and press its
 * button with the pointer. Clock values are read before the press, because the checks compare
 * against them.
 */
#include "scene/TimelineUpgradeCards.h"

#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/LayerSwitcher.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Corvanta::Utilities::CalcUtils;
using Engine::UiTestPointer;
using UpgradeSystem::CurrencyManager;
using UpgradeSystem::UpgradeReferences;

// On the Realm of Research's tab, where the clock's upgrades are sold.
class TimelineUpgradeCardsTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because the lines below search the active scene it sets up.
        GameSceneFixture::SetUp();
        Engine::SceneManager::ActiveScene().FindObjectOfType<Corvanta::LayerSwitcher>()->SetTab(
            SaveData::Tab::RealmOfResearch, true);
        // The research tab produces Entropy Fragments of its own; without a Void Scribe the stock moves only by
        // what the cards spend.
        RealmOfResearchNamespace::RealmOfResearchStaticReferences::RorBuildings().VoidScribe.NumberCreated = 0.0;
        UiTestPointer::Frame(2);
        // The clock's categories start folded, as for every new player.
        for (const char* category : {"Category Reach", "Category Flow"})
            OpenFoldout(category);
    }

    // The card that sells the upgrade of that name.
    static UpgradeReferences& Card(const std::string& upgradeName)
    {
        // Passing true takes in inactive cards too, so a hidden card is reported as hidden and not
        // as missing. Cards without an upgrade are passed over.
        for (UpgradeReferences* card : Engine::SceneManager::ActiveScene().FindObjectsOfType<UpgradeReferences>(true))
            if (card->upgrade && card->upgrade->upgradeName == upgradeName)
                return *card;
        // The method returns a reference and so cannot use ASSERT. The exception ends the test as
        // a failure that names the upgrade.
        throw std::runtime_error("no card for " + upgradeName);
    }
    static void Click(UpgradeReferences& card)
    {
        auto& button = static_cast<Engine::RectTransform&>(card.buyButton->GetTransform());
        // The card may sit below the fold of the research tab: scroll down to it as a player would.
        auto& view =
            static_cast<Engine::RectTransform&>(Engine::SceneManager::ActiveScene().Find("LayerView")->GetTransform());
        // Each notch moves the button, so its centre is measured again on every pass. With the
        // view's lower edge at 300, scrolling goes on while the centre is below 400. The limit of
        // 30 notches ends the loop if the button never gets that high.
        for (int notch = 0; notch < 30 && UiTestPointer::Center(button).y < view.WorldRect().y + 100; ++notch)
            UiTestPointer::Scroll(UiTestPointer::Center(view), -1);
        UiTestPointer::Click(button);
    }
};

} // namespace

TEST_F(TimelineUpgradeCardsTest, EveryClockUpgradePaidInEntropyFragmentsHasACardOnTheResearchTab)
{
    int cards = 0;
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
    {
        // One matching tag in any of the effect groups is enough.
        bool reachesClock = false;
        for (const UpgradeSystem::EffectGroup& group : upgrade->effectGroups)
            for (const std::string& tag : group.tags)
                reachesClock = reachesClock || tag == "Timeline";
        // Time-invested research is levelled on its own cards on the Collapse tab, chronicle cards with copies.
        if (!reachesClock || upgrade->costCurrencyType != UpgradeSystem::CurrencyType::EntropyFragments ||
            dynamic_cast<UpgradeSystem::CotUpgradeSO*>(upgrade) ||
            ChronicleArchivesNamespace::ArchiveContent::LevelledByCard(upgrade->guid))
            continue;
        UpgradeReferences& card = Card(upgrade->upgradeName);
        EXPECT_TRUE(card.GetGameObject().ActiveInHierarchy()) << upgrade->upgradeName;
        EXPECT_EQ(card.upgradeName->GetText(), "<b>" + upgrade->upgradeName + "</b>");
        ++cards;
    }
    // Without this the test would also pass if the filter above skipped every upgrade.
    EXPECT_GE(cards, 1) << "the clock's upgrades are authored in content/upgrades";
}

TEST_F(TimelineUpgradeCardsTest, ACardFollowsTheStockAndABoughtLevelWidensTheTimeline)
{
    UpgradeReferences& card = Card("Stretched Horizon");
    const UpgradeSystem::UpgradeSo& upgrade = *card.upgrade;
    EXPECT_FALSE(card.buyButton->Interactable()) << "a new game has no Entropy Fragments";

    CurrencyManager::SetEntropyFragments(1000);
    // The card does not follow the stock at the moment it is set; the frames give it time to
    // refresh its label and button.
    UiTestPointer::Frame(7);
    const int count = CalcUtils::MaxAffordable(1000, upgrade.baseCost, upgrade.costMultiplier, 0);
    // With a count of one, buying the maximum could not be told apart from buying a single level.
    ASSERT_GT(count, 1);
    EXPECT_EQ(card.buyButtonText->GetText(), "Buy (" + std::to_string(count) + ")") << "a new game buys the maximum";
    ASSERT_TRUE(card.buyButton->Interactable());

    const float before = Clock().MaxForwardTime();
    Click(card);
    EXPECT_EQ(upgrade.GetCurrentLevel(), count);
    // Frames pass during the click, so this match holds only because SetUp() stopped the
    // production of fragments.
    EXPECT_DOUBLE_EQ(CurrencyManager::EntropyFragments(),
                     1000 - CalcUtils::BuyXCost(count, upgrade.baseCost, upgrade.costMultiplier, 0));
    EXPECT_GT(Clock().MaxForwardTime(), before);
}

TEST_F(TimelineUpgradeCardsTest, BuyingATimeScaleLevelSpeedsTheClockAtOnce)
{
    UpgradeReferences& card = Card("Quickened Flow");
    ASSERT_TRUE(card.updateTimeScale);
    // Replaces the new game's maximum mode, so the press buys one level and the stock below,
    // exactly the base cost, pays for it.
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy1);
    CurrencyManager::SetEntropyFragments(card.upgrade->baseCost);
    UiTestPointer::Frame(7);

    const float before = Clock().TempTimeScale();
    Click(card);
    EXPECT_EQ(card.upgrade->GetCurrentLevel(), 1);
    // The scale is negative here, so faster means smaller: going from -1 to -1.5 would pass.
    EXPECT_LT(Clock().TempTimeScale(), before) << "backward on the research tab, and faster";
}
