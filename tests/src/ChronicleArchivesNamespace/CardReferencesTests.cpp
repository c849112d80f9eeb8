/*
 * Drives trading cards through grants of copies and checks what they leave behind in upgrade
 * levels, save data and on-screen text. A grant adds to a count kept per card guid in the live
 * save tree; while the count covers the current level's price, that price is taken off and the
 * upgrade gains a level. The tests also cover prices beyond any count, flipping, the clock's time
 * scale and a save tree swapped under a hidden card. Upgrades are added before the scene that
 * holds their card is loaded, and looped cases rebuild the whole fixture each time.
 */
#include <limits>

#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "tests/src/ChronicleArchivesNamespace/ArchiveFixture.h"

namespace
{

using namespace ArchiveTests;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;

class CardReferencesTests : public ArchiveTest
{
protected:
    // The pointer is filled in by the scene callback, so LoadWithRegistry must have run it before
    // the return dereferences it. The scene owns the card; use the reference only until TearDown.
    CardReferences& OneCard(double baseCost, double costMultiplier, int maxPurchases = -1)
    {
        UpgradeSystem::UpgradeSo& upgrade = AddUpgrade("Ledger", baseCost, costMultiplier, maxPurchases);
        CardReferences* card = nullptr;
        LoadWithRegistry([&](Engine::Scene& scene) { card = &AddCard(scene, Logic(scene), upgrade); });
        return *card;
    }
};

TEST_F(CardReferencesTests, CopiesBuyLevelsAtEachLevelsOwnPrice)
{
    struct Case
    {
        const char* name;
        double baseCost, costMultiplier;
        std::int64_t held;
        int earned;
        int levels;
        std::int64_t left;
        // The price at the level reached, not at the starting one: after three levels it is 18,
        // not 10.
        std::int64_t nextThreshold;
    };
    // 10 x 1.23^level floored: 10, 12, 15, then 18.
    const Case cases[] = {
        {"one short of the threshold, then one more", 10, 1.23, 9, 1, 1, 0, 12},
        {"three levels from one grant of 40", 10, 1.23, 0, 40, 3, 3, 18},
        {"fewer than the threshold only counts", 10, 1.23, 0, 7, 0, 7, 10},
    };
    for (const Case& c : cases)
    {
        // The test framework has already run SetUp once before the body and runs TearDown once
        // more after it, so both must bear two runs in a row.
        SetUp();
        CardReferences& card = OneCard(c.baseCost, c.costMultiplier);
        // Written straight into the save entry, so held copies buy nothing until the grant. In the
        // first case 9 held and 1 earned make 10, which pays for one level and leaves 0.
        card.cardSaveData->CardCount = c.held;
        card.EarnCards(c.earned);
        // A grant of 40 pays 10, 12 and 15 in turn, 37 in all, and leaves 3, short of the next 18.
        EXPECT_EQ(card.upgrade->GetCurrentLevel(), c.levels) << c.name;
        // Looked up by guid rather than through the card's own pointer, to prove that the count
        // landed in the save data.
        EXPECT_EQ(Archive::CardSaveData().at(card.guid).CardCount, c.left) << c.name;
        const std::string count = std::to_string(c.left), next = std::to_string(c.nextThreshold);
        EXPECT_EQ(card.cardLevelText->GetText(),
                  "<color=#98C560>" + count + "</color> / <color=#B6FFFF>" + next + "</color>")
            << c.name;
        EXPECT_EQ(card.cardLevel->GetText(), "Level | <color=#98C560>" + std::to_string(c.levels) + "</color>");
        // The cast keeps this from being an integer division, which would turn 3 / 18 into 0.
        EXPECT_FLOAT_EQ(card.cardLevelFill->FillAmount(), static_cast<float>(c.left) / c.nextThreshold) << c.name;
        EXPECT_EQ(card.cardName->GetText(), "Ledger") << "the card is named after its upgrade asset";
        TearDown();
    }
}

TEST_F(CardReferencesTests, APriceNoCountOfCopiesReachesIsOutOfReach)
{
    // 2^63 copies and more, or an infinite price, are no count a player holds: no level, an empty bar.
    for (double baseCost : {9223372036854775808.0, 1e300, std::numeric_limits<double>::infinity()})
    {
        SetUp();
        CardReferences& card = OneCard(baseCost, 1.5);
        card.EarnCards(std::numeric_limits<int>::max());
        EXPECT_EQ(card.upgrade->GetCurrentLevel(), 0) << baseCost;
        EXPECT_EQ(card.cardSaveData->CardCount, std::numeric_limits<int>::max()) << baseCost;
        // An exact zero is meant: dividing the count by 2^63 would give about 2.3e-10, which a
        // float can still tell from 0.
        EXPECT_EQ(card.cardLevelFill->FillAmount(), 0.0f) << baseCost;
        EXPECT_FALSE(card.Threshold().has_value());
        TearDown();
    }
}

TEST_F(CardReferencesTests, CardsLevelPastThePurchaseLimitAndFlipBackAndForth)
{
    // The prices are 2, 3 and 4 (4.5 floored), so 9 copies pay for exactly three levels against a
    // purchase limit of 1.
    CardReferences& card = OneCard(2, 1.5, 1);
    card.EarnCards(2 + 3 + 4);
    EXPECT_EQ(card.upgrade->GetCurrentLevel(), 3) << "a card tests no purchase limit";

    EXPECT_TRUE(card.front->ActiveSelf());
    EXPECT_FALSE(card.back->ActiveSelf());
    card.flipButton->Press();
    EXPECT_TRUE(card.back->ActiveSelf());
    EXPECT_FALSE(card.front->ActiveSelf());
    card.flipButton->Press();
    EXPECT_TRUE(card.front->ActiveSelf());
    EXPECT_FALSE(card.back->ActiveSelf());
}

TEST_F(CardReferencesTests, AMarkedCardHasTheClockTakeItsScaleAfterEveryGrant)
{
    for (bool marked : {true, false})
    {
        SetUp();
        // At a price of 1000 the single copy granted below cannot buy a level, so a changed clock
        // can only come from the grant itself.
        UpgradeSystem::UpgradeSo& cardUpgrade = AddUpgrade("Hourglass", 1000, 1.5);
        UpgradeSystem::UpgradeSo& other = AddUpgrade("Surge", 10, 1.5);
        other.effectGroups.push_back(
            {{"Timeline"}, {{UpgradeSystem::StatType::TimeScale, UpgradeSystem::ModifierType::Additive, 1.0}}});
        StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
        CardReferences* card = nullptr;
        LoadWithRegistry(
            [&](Engine::Scene& scene)
            {
                auto& clock = Logic(scene).AddComponent<TimeManagement::TimeManager>();
                clock.UpgradableStats[UpgradeSystem::StatType::MaxTime] = UpgradeSystem::UpgradableStat(100);
                clock.UpgradableStats[UpgradeSystem::StatType::MaxForwardsTime] = UpgradeSystem::UpgradableStat(0);
                clock.UpgradableStats[UpgradeSystem::StatType::MaxBackwardsTime] = UpgradeSystem::UpgradableStat(0);
                clock.UpgradableStats[UpgradeSystem::StatType::TimeScale] = UpgradeSystem::UpgradableStat(1);
                card = &AddCard(scene, scene.CreateObject("Cards"), cardUpgrade);
                card->updateTimeScale = marked;
            });
        TimeManagement::TimeManager::timeManager->SetTimeScale();
        Steps(1);
        ASSERT_EQ(StaticReferences::TimeScale(), 1.0f);
        // A level bought elsewhere raises the stat; the clock keeps its base scale until somebody asks again.
        UpgradeSystem::UpgradeManager::Instance->IncrementUpgradeLevel(other);
        Steps(1);
        // Shows that the bought level alone does not move the clock, so a 2 further down must be
        // the card's doing.
        ASSERT_EQ(StaticReferences::TimeScale(), 1.0f);
        card->EarnCards(1); // far from a level
        Steps(1);
        // The base scale of 1 plus the additive 1.0 from the other upgrade makes 2 when the card
        // is marked.
        EXPECT_EQ(StaticReferences::TimeScale(), marked ? 2.0f : 1.0f) << "marked " << marked;
        TearDown();
    }
}

TEST_F(CardReferencesTests, ACardShownAgainCountsIntoTheTreeLoadedWhileItWasHidden)
{
    UpgradeSystem::UpgradeSo& upgrade = AddUpgrade("Ledger", 100, 1.5);
    CardReferences* card = nullptr;
    Engine::GameObject* panel = nullptr;
    LoadWithRegistry(
        [&](Engine::Scene& scene)
        {
            // The card sits on its own panel so that it can be hidden while the rest of the scene
            // keeps running.
            panel = &scene.CreateObject("Panel");
            card = &AddCard(scene, *panel, upgrade);
        });
    card->EarnCards(5);
    // This reference is read again after the import, so the check relies on InstallTree keeping
    // the old tree allocated.
    auto& replaced = StaticReferences::LiveTree().ChronicleArchivesSaveDataData.CardSaveData.at(card->guid);

    // An import from another tab while the card is hidden: the load event does not reach it.
    panel->SetActive(false);
    auto imported = std::make_unique<SaveData>();
    imported->ChronicleArchivesSaveDataData.CardSaveData[card->guid].CardCount = 40;
    StaticReferences::InstallTree(std::move(imported));
    Corvanta::EventHandler::LoadData();
    panel->SetActive(true);

    // 40 imported and 2 earned make 42. A card still bound to the old entry would raise that one
    // to 7 and leave the live tree at 40.
    card->EarnCards(2);
    EXPECT_EQ(StaticReferences::LiveTree().ChronicleArchivesSaveDataData.CardSaveData.at(card->guid).CardCount, 42);
    EXPECT_EQ(replaced.CardCount, 5) << "the replaced tree is left alone";
    EXPECT_EQ(card->cardLevelText->GetText(), "<color=#98C560>42</color> / <color=#B6FFFF>100</color>");
}

} // namespace
