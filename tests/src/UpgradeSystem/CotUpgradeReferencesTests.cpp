/*
 * Checks how upgrade cards turn invested time into levels, share the research speed while switched
 * on, and follow the save tree when it is replaced. A test builds cards from a list of prices and
 * then starts the realm, after which cards[i] is ready for use. Invested time and the on state
 * live in the save record under the card's guid, while price, title and button text sit on the
 * card, so the tests compare both sides after a change. Frames are stepped by hand to make the
 * handed-out time exact.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/EventHandler.h"
#include "tests/src/CollapseOfTimeNamespace/CollapseFixture.h"

namespace CollapseTests
{

namespace
{

class CotUpgradeReferencesTest : public CollapseTest
{
protected:
    // Returned by value, so a list already taken does not change when a card is switched later.
    static std::vector<CotUpgradeReferences*> Listed(const CollapseOfTimeProductionManager& driver)
    {
        return driver.ActiveCards();
    }

    // A tree as an import brings it: each card's record as given, the Collapse tab shown.
    static void Import(const std::vector<std::pair<std::string, ::Corvanta::SaveData::CotUpgradeSaveData>>& records,
                       int levelOfFirst = 0)
    {
        auto tree = std::make_unique<SaveData>();
        for (const auto& [guid, record] : records)
            tree->CollapseOfTimeSaveDataData.CotUpgrades[guid] = record;
        // The level is keyed by the upgrade's guid, not by the card's, so it is stored apart from
        // the invested time.
        tree->UpgradeLevels["upgrade-Card0"] = levelOfFirst;
        tree->SavedPreferences.LayerTab = SaveData::Tab::CollapseOfTime;
        tree->TimeScale = -1.0f;
        // The tree is filled before it is moved away and installed before LoadData is raised,
        // because the cards refresh from the live tree in answer to that event.
        StaticReferences::InstallTree(std::move(tree));
        ::Corvanta::EventHandler::LoadData();
    }
};

} // namespace

TEST_F(CotUpgradeReferencesTest, InvestingBuysOneLevelPerCallAndKeepsTheSurplus)
{
    struct Case
    {
        double price;
        double invested;
        double share;
        int levels;
        double left;
    };
    // Prices double per level: 100, 200; and 10, 20, 40.
    const Case cases[] = {
        {100.0, 99.0, 5.0, 1, 4.0},
        {10.0, 0.0, 35.0, 1, 25.0},
        {10.0, 0.0, 9.0, 0, 9.0},
    };
    for (const Case& c : cases)
    {
        // Emptied so that cards[0] below is the card of this case, built against the new tree.
        cards.clear();
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        StaticReferences::SetLayerTab(SaveData::Tab::CollapseOfTime);
        Build(DefaultTable(), {c.price});
        StartRealm();
        CotUpgradeReferences& card = *cards[0];
        // at() throws on a missing key, so this relies on the build and start above having made
        // the card's record.
        Refs::CotUpgrades().at(card.guid).TimeInvested = c.invested;
        // 99 + 5 = 104 pays 100 and leaves 4; 35 pays 10 and leaves 25, although the next price is
        // only 20; 9 is short of 10 and stays whole.
        card.IncrementTimeInvested(c.share);
        EXPECT_EQ(card.upgrade->GetCurrentLevel(), c.levels) << c.price << " " << c.share;
        EXPECT_DOUBLE_EQ(Invested(card), c.left) << c.price << " " << c.share;
        EXPECT_DOUBLE_EQ(card.CachedUpgradeCost(), c.price * (c.levels ? 2.0 : 1.0));
        EXPECT_EQ(card.TitleText->GetText(), "<b>Card0</b> | Level " + std::to_string(c.levels));
        // 4 of 200 gives 0.98 and 9 of 10 gives 0.1, while 25 of 20 would give -0.25 and is held
        // at 0.
        EXPECT_FLOAT_EQ(card.FillBar->FillAmount(),
                        std::max(0.0f, static_cast<float>(1.0 - c.left / card.CachedUpgradeCost())))
            << "the bar empties as time is invested";
        // A surplus that covers the next price buys it on the next call, not within the first.
        if (c.left >= card.CachedUpgradeCost())
        {
            // A share of zero shows that the surplus alone pays: 25 - 20 leaves 5.
            card.IncrementTimeInvested(0.0);
            EXPECT_EQ(card.upgrade->GetCurrentLevel(), c.levels + 1);
            EXPECT_DOUBLE_EQ(Invested(card), c.left - c.price * 2.0);
        }
    }
}

TEST_F(CotUpgradeReferencesTest, CardsOnShareTheResearchSpeedAndSwitchingMovesACardToTheEnd)
{
    Build(DefaultTable(), {1e9, 1e9, 1e9});
    StartRealm();
    EXPECT_EQ(cards[0]->activatebuttonText->GetText(), "Activate") << "a card new to the save starts off";
    EXPECT_DOUBLE_EQ(Invested(*cards[0]), 0.0);

    for (CotUpgradeReferences* card : cards)
        card->Activatebutton->onClick.Invoke();
    EXPECT_EQ(cards[0]->activatebuttonText->GetText(), "Deactivate") << "the button names the action it takes";
    // Off and on again: the card loses its place and is appended behind the two that stayed on.
    cards[0]->OnbuttonPressed();
    cards[0]->OnbuttonPressed();
    EXPECT_EQ(Listed(*driver), (std::vector<CotUpgradeReferences*>{cards[1], cards[2], cards[0]}));
    // Put into the list again directly, a card is still listed once.
    cards[1]->SetButtonState();
    EXPECT_EQ(Listed(*driver), (std::vector<CotUpgradeReferences*>{cards[2], cards[0], cards[1]}));

    // With this card off, two remain to split the quarter second, and the third must receive
    // nothing.
    cards[2]->OnbuttonPressed();
    Frame(0.25);
    EXPECT_EQ(Refs::activeResearches, 2);
    const double each = Refs::researchMultiplier * 0.25 / 2.0;
    EXPECT_NEAR(Invested(*cards[0]), each, 1e-9);
    EXPECT_NEAR(Invested(*cards[1]), each, 1e-9);
    EXPECT_DOUBLE_EQ(Invested(*cards[2]), 0.0);

    Engine::Destroy(cards[0]->GetGameObject());
    // The list is read after a frame, once the destruction has taken effect.
    Frame();
    EXPECT_EQ(Listed(*driver), (std::vector<CotUpgradeReferences*>{cards[1]})) << "a destroyed card leaves the list";
    EXPECT_EQ(Refs::activeResearches, 1);
}

TEST_F(CotUpgradeReferencesTest, RemainingTimeNeverShowsNotANumberWhenNoResearchSpeedIsLeft)
{
    // At 1 the distribution leaves no speed for research. It is set before the start because the
    // text is read right after it, with no frame between.
    Refs::CollapseOfTimeSaveData().WorkerDistribution = 1.0f;
    Build(DefaultTable(), {100.0});
    StartRealm();
    const std::string text = cards[0]->TimeRemainingText->GetText();
    EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
    EXPECT_NE(text.find("Infinity"), std::string::npos) << text;
}

TEST_F(CotUpgradeReferencesTest, AReplacedTreeReachesEveryCardAlsoOneDisabledWhileItsPanelWasHidden)
{
    Build(DefaultTable(), {100.0, 100.0});
    StartRealm();
    cards[0]->OnbuttonPressed();
    cards[0]->IncrementTimeInvested(30.0);
    // Card 1 is inactive during the import, yet its record and place in the list must still be
    // picked up.
    cards[1]->GetGameObject().SetActive(false);

    // The imported tree has the first card off at level 2 with 7 s invested, the second on with 60 s.
    Import({{"card-Card0", {7.0, false}}, {"card-Card1", {60.0, true}}}, 2);
    // Before the import only card 0 was on, so both cards have to change sides.
    EXPECT_EQ(Listed(*driver), (std::vector<CotUpgradeReferences*>{cards[1]}));
    EXPECT_EQ(cards[0]->activatebuttonText->GetText(), "Activate");
    // Two doublings of the base price: 100, 200, 400.
    EXPECT_DOUBLE_EQ(cards[0]->CachedUpgradeCost(), 400.0) << "the price follows the imported level";
    EXPECT_EQ(cards[0]->TitleText->GetText(), "<b>Card0</b> | Level 2");

    cards[1]->GetGameObject().SetActive(true);
    Refs::researchMultiplier = 1.0;
    Frame(0.25);
    EXPECT_DOUBLE_EQ(Invested(*cards[0]), 7.0) << "the card off keeps the imported time";
    // It is the only card on, so it gets the full 1.0 × 0.25 s without a split.
    EXPECT_NEAR(Invested(*cards[1]), 60.0 + 0.25, 1e-6) << "the card on invests into the imported record";
    // Nothing of the replaced tree is written again: a later switch goes to the live record.
    cards[0]->OnbuttonPressed();
    EXPECT_TRUE(IsOn(*cards[0]));
    EXPECT_EQ(Listed(*driver), (std::vector<CotUpgradeReferences*>{cards[1], cards[0]}));
}

} // namespace CollapseTests
