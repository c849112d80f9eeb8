/*
 * Checks the two resets of the Foundation, Resurgence and Ascendancy, along with the multipliers
 * they yield and the entries bought with Resurgence Energy. Tests load a manager with its whole
 * panel, write stocks straight into the save, step a frame so texts and buttons follow, and then
 * press a button or call the manager. Gains are worked out from the current stock, whereas
 * multipliers are stored values that change only when the manager recomputes them. That is why it
 * matters whether a test writes energy or shards before or after loading.
 */
#include <cmath>
#include <limits>

#include "FoundationFixture.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/Utilities/CalcUtils.h"

namespace FoundationTests
{

using ::Corvanta::Utilities::CalcUtils;
using FoundationOfProgressNameSpace::CelestialFoundry;
using FoundationOfProgressNameSpace::FoundationOfProductionEvents;
using FoundationOfProgressNameSpace::Prestige::PrestigeManager;
using FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockReferences;
using UnlockNexus::UnlockKeys;

// Supplies a fully wired manager, so its buttons, labels and entries can be used just as the game
// would use them.
class PrestigeManagerTests : public FoundationTest
{
protected:
    // Button and entry sit on one object, with the label on a child, so hiding the entry takes its
    // whole control away.
    ResurgenceUnlockReferences& Entry(Engine::Scene& scene, const char* name, double cost)
    {
        auto& object = scene.CreateObject<Engine::RectTransform>(name);
        auto& entry = object.AddComponent<ResurgenceUnlockReferences>();
        entry.cost = cost;
        entry.unlockButton = &object.AddComponent<Engine::Button>();
        entry.unlockButtonText =
            &scene.CreateObject<Engine::RectTransform>("Label", &object).AddComponent<Engine::Text>();
        return entry;
    }
    Engine::Text* Label(Engine::Scene& scene, const char* name)
    {
        return &scene.CreateObject<Engine::RectTransform>(name).AddComponent<Engine::Text>();
    }

    // The reset manager with its eight entries (costs 10 to 80) and panel controls; optionally a Celestial Foundry
    // row carrying its own key.
    void LoadManager(bool withFoundryRow = false)
    {
        Load(
            [&](Engine::Scene& scene)
            {
                auto& object = scene.CreateObject("Prestige");
                manager = &object.AddComponent<PrestigeManager>();
                manager->additionalBuildings = &Entry(scene, "Additional", 10);
                manager->autoBuyNebulaGenerator = &Entry(scene, "Generator", 20);
                // The costs do not rise in tier order: the Foundry costs 50, more than the Spire
                // at 30 and the Nexus at 40. Tests use these gaps, for example 35 energy to
                // separate the Spire from the Nexus.
                manager->autoBuyCelestialFoundry = &Entry(scene, "Foundry", 50);
                manager->autoBuyNovaSpire = &Entry(scene, "Spire", 30);
                manager->autoBuyGalacticNexus = &Entry(scene, "Nexus", 40);
                manager->autoBuySingularityLoom = &Entry(scene, "Loom", 60);
                manager->autoBuyEternityBeacon = &Entry(scene, "Beacon", 70);
                manager->autoBuyInfinityCrucible = &Entry(scene, "Crucible", 80);
                manager->resurgenceButton =
                    &scene.CreateObject<Engine::RectTransform>("Resurge").AddComponent<Engine::Button>();
                manager->ascendancyButton =
                    &scene.CreateObject<Engine::RectTransform>("Ascend").AddComponent<Engine::Button>();
                manager->resurgenceInfoText = Label(scene, "ResurgenceInfo");
                manager->resurgenceMultiplierText = Label(scene, "ResurgenceMultiplier");
                manager->ascendancyInfoText = Label(scene, "AscendancyInfo");
                manager->ascendancyExponentText = Label(scene, "AscendancyExponent");
                manager->realmOfResearchText = Label(scene, "RealmOfResearch");
                if (withFoundryRow)
                {
                    // The row is kept in a fixture member because the tier is given its address
                    // and the tests read it long after this callback has returned.
                    foundryRow = MakeRow(scene, "Foundry");
                    auto& foundry =
                        AddTier<CelestialFoundry>(scene, Data("Celestial Foundry", 1, 1.1, 1, 1), &foundryRow);
                    foundry.buildingUnlockKey = UnlockKeys::CelestialFoundry;
                }
            });
        // One frame lets the manager start, so multipliers, labels and entry visibility are in
        // place before a test looks at them.
        Steps(1);
    }

    bool Shown(const Engine::Ref<ResurgenceUnlockReferences>& entry) const
    {
        return entry->GetGameObject().ActiveSelf();
    }

    // Expected texts go through the game's own formatter, so they check which number is shown and
    // where, not how numbers are written.
    static std::string N(double x) { return CalcUtils::FormatNumber(x); }

    PrestigeManager* manager = nullptr;
    // Filled only by LoadManager(true); in other tests its object is not set and must not be read.
    Row foundryRow;
};

// Energy and shards are written before loading, so the start has to derive the multipliers: 1 + 40
// / 100 = 1.4 from the energy, and log2(3 + 1) + 1 = 3 and 1 + 3 / 100 = 1.03 from the shards.
TEST_F(PrestigeManagerTests, TheStartStoresTheMultipliersAndLabelsTheEntries)
{
    Refs::SetResurgenceEnergy(40.0);
    Refs::SetContinuumShards(3.0);
    LoadManager();

    EXPECT_DOUBLE_EQ(Refs::ResurgenceProductionMultiplier(), 1.4);
    EXPECT_DOUBLE_EQ(Refs::ContinuumProductionBuff(), 3.0);
    EXPECT_DOUBLE_EQ(Refs::ContinuumRealmOfResearchMultiplier(), 1.03);
    EXPECT_EQ(manager->autoBuyNebulaGenerator->unlockButtonText->GetText(), N(20.0) + " RE");
}

// The first unit of energy costs 7,000,000 Star Cradles and each further one 6% more. The test
// stands one cradle below that price and then exactly on it.
TEST_F(PrestigeManagerTests, ResurgenceGainAndNextInAroundTheFirstUnit)
{
    LoadManager();
    auto& cradles = Refs::FopBuildings().StarCradle;
    cradles.NumberCreated = 6999999.0;
    Steps(1);
    EXPECT_EQ(manager->ResurgenceEnergyToGain(), 0.0);
    EXPECT_FALSE(manager->resurgenceButton->Interactable());
    EXPECT_DOUBLE_EQ(manager->AdditionalCradlesRequired(), 1.0);

    // Neither count reaches 7,000,000 alone; only the sum of 6,000,000 created and 1,000,000
    // purchased does.
    cradles.NumberCreated = 6000000.0;
    cradles.NumberPurchased = 1000000.0;
    Steps(1);
    EXPECT_EQ(manager->ResurgenceEnergyToGain(), 1.0) << "created and purchased Star Cradles count";
    EXPECT_TRUE(manager->resurgenceButton->Interactable());
    // The stock pays for the first unit with nothing left over, so the whole price of the second
    // is missing: 7,000,000 × 1.06 = 7,420,000.
    EXPECT_NEAR(manager->AdditionalCradlesRequired(), 7420000.0, 1e-6);
    EXPECT_EQ(manager->resurgenceInfoText->GetText(),
              "<b>Resurgence Energy</b> | <color=#98C560>" + N(0.0) + "</color>\n<b>Gain</b> | <color=#91CC95>" +
                  N(1.0) + "</color>\n<b>Next In</b> | <color=#C69B60>" + N(manager->AdditionalCradlesRequired()) +
                  "</color> <color=#A5A5A5>Star Cradles</color>");
    // The multiplier comes from energy held, not from the gain on offer, so it stays at 1 until a
    // Resurgence is made.
    EXPECT_EQ(manager->resurgenceMultiplierText->GetText(), "<b>Production Multiplier</b> | <color=#98C560>1");
}

// Shards cost 100 Temporal Shards for the first and half as much again for each one after it, so
// 99 give nothing and 100 give one.
TEST_F(PrestigeManagerTests, ShardGainAndNextInAroundTheFirstShard)
{
    LoadManager();
    auto& shards = Refs::FopCurrencies().TemporalShards;
    shards = 99.0;
    Steps(1);
    EXPECT_EQ(manager->ContinuumShardsToGain(), 0.0);
    EXPECT_FALSE(manager->ascendancyButton->Interactable());

    shards = 100.0;
    Steps(1);
    EXPECT_EQ(manager->ContinuumShardsToGain(), 1.0);
    EXPECT_TRUE(manager->ascendancyButton->Interactable());
    // All 100 go into the first shard, which leaves the full price of the second to collect: 100 ×
    // 1.5 = 150.
    EXPECT_DOUBLE_EQ(manager->AdditionalShardsRequired(), 150.0);
    EXPECT_EQ(manager->ascendancyInfoText->GetText(), "<b>Continuum Shards</b> | <color=#98C560>" + N(0.0) +
                                                          "</color>\n<b>Gain</b> | <color=#91CC95>" + N(1.0) +
                                                          "</color>\n<b>Next In</b> | <color=#98C560>" + N(150.0) +
                                                          "</color> <color=#A5A5A5>Temporal Shards</color>");
    EXPECT_EQ(manager->ascendancyExponentText->GetText(), "<b>Continuum Multiplier</b> | <color=#98C560>" + N(1.0));
    EXPECT_EQ(manager->realmOfResearchText->GetText(),
              "<b>Realm of Research Multiplier</b> | <color=#98C560>" + N(1.0));
}

// Sets up state both inside and outside the run, so one press shows what is cleared (buildings,
// currencies, cradles) and what stays (shards, automation, statistics).
TEST_F(PrestigeManagerTests, AResurgenceRestartsTheRunAndKeepsEverythingOutsideIt)
{
    LoadManager();
    Refs::SetResurgenceEnergy(40.0);
    Refs::SetContinuumShards(2.0);
    Refs::Ascendancy().AutobuyNebulaGenerator = true;
    Refs::Stats().NebulaGeneratorStats.TotalPurchased = 12.0;
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 12.0;
    Refs::FopCurrencies().NebulaDust = 5.0;
    // Ten units: 7,000,000 × (1.06^10 − 1) / 0.06 Star Cradles.
    Refs::FopBuildings().StarCradle.NumberCreated = CalcUtils::BuyXCost(10, 7000000.0, 1.06, 0) + 1.0;
    // Both handlers are in place before the frame is stepped, so the totals of one cover the frame
    // and the press together: a second redraw from either would be caught.
    int prestigeOne = 0, redraws = 0;
    FoundationOfProductionEvents::PrestigeOne.Subscribe(this, [&] { ++prestigeOne; });
    FoundationOfProductionEvents::UpdateUI.Subscribe(this, [&] { ++redraws; });
    Steps(1);

    manager->resurgenceButton->Press();

    // The handlers capture local counters by reference, so they have to be removed before this
    // test returns; a later event would otherwise write to variables that are gone.
    FoundationOfProductionEvents::PrestigeOne.Unsubscribe(this);
    FoundationOfProductionEvents::UpdateUI.Unsubscribe(this);
    EXPECT_TRUE(Refs::Prestiged());
    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    // The 40 held plus the ten gained. The multiplier below is recomputed from this new total: 1 +
    // 50 / 100 = 1.5.
    EXPECT_EQ(Refs::ResurgenceEnergy(), 50.0);
    EXPECT_DOUBLE_EQ(Refs::ResurgenceProductionMultiplier(), 1.5);
    // A run begins with one Star Cradle, not with none.
    EXPECT_EQ(Refs::StarCradles(), 1.0);
    EXPECT_EQ(Refs::FopBuildings().StarCradle.NumberCreated, 1.0);
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0);
    EXPECT_EQ(Refs::FopCurrencies().NebulaDust, 0.0);
    EXPECT_EQ(Refs::ContinuumShards(), 2.0);
    EXPECT_TRUE(Refs::Ascendancy().AutobuyNebulaGenerator);
    EXPECT_EQ(Refs::Stats().NebulaGeneratorStats.TotalPurchased, 12.0);
    EXPECT_EQ(prestigeOne, 1);
    EXPECT_EQ(redraws, 1);
}

// An Ascendancy goes further than a Resurgence by also taking the energy and its multiplier, yet
// it leaves the automation, the Resurgence flag and the Resurgence count as they were.
TEST_F(PrestigeManagerTests, AnAscendancyClearsTheResurgenceLayerAndFollowsTheNewShards)
{
    LoadManager();
    Refs::SetResurgenceEnergy(40.0);
    Refs::SetPrestiged(true);
    Refs::SetTimesPrestiged(4);
    Refs::Ascendancy().AutobuyCelestialFoundry = true;
    Refs::FopBuildings().NovaSpire.NumberPurchased = 8.0;
    // Three shards: 100 + 150 + 225.
    Refs::FopCurrencies().TemporalShards = 475.0;
    Steps(1);

    manager->ascendancyButton->Press();

    EXPECT_TRUE(Refs::Ascended());
    EXPECT_EQ(Refs::TimesAscended(), 1);
    EXPECT_EQ(Refs::ContinuumShards(), 3.0);
    EXPECT_DOUBLE_EQ(Refs::ContinuumProductionBuff(), 3.0) << "log2(4) + 1";
    EXPECT_DOUBLE_EQ(Refs::ContinuumRealmOfResearchMultiplier(), 1.03);
    EXPECT_EQ(Refs::ResurgenceEnergy(), 0.0);
    EXPECT_EQ(Refs::ResurgenceProductionMultiplier(), 1.0);
    EXPECT_EQ(Refs::FopCurrencies().TemporalShards, 0.0);
    EXPECT_EQ(Refs::FopBuildings().NovaSpire.NumberPurchased, 0.0);
    EXPECT_EQ(Refs::StarCradles(), 1.0);
    EXPECT_TRUE(Refs::Prestiged());
    EXPECT_EQ(Refs::TimesPrestiged(), 4);
    EXPECT_TRUE(Refs::Ascendancy().AutobuyCelestialFoundry);
}

// A second press in one frame, or automatic Resurgence at an imported threshold of 0, would otherwise throw the
// run away and count a reset that gained nothing.
TEST_F(PrestigeManagerTests, AResetThatGainsNothingDoesNothing)
{
    LoadManager();
    // Exactly enough for one unit, so the first reset goes through and leaves a single cradle,
    // from which the second can gain nothing.
    Refs::FopBuildings().StarCradle.NumberCreated = 7000000.0;
    // Worth one Continuum Shard now, but the Resurgence clears the currencies, so the later Ascend
    // call finds no gain either.
    Refs::FopCurrencies().TemporalShards = 100.0;
    manager->Prestige();
    ASSERT_EQ(Refs::TimesPrestiged(), 1);
    // Serves as a marker for the new run: a further reset would set it back to 0.
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 3.0;

    manager->Prestige();
    manager->Ascend();

    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 3.0);
    EXPECT_EQ(Refs::TimesAscended(), 0);
    EXPECT_FALSE(Refs::Ascended());
    EXPECT_EQ(Refs::TotalResets(), 1);

    // At a threshold of 0 a gain of 0 already meets it, so only the rule that a reset must gain
    // something holds the automatic one back.
    Refs::SetAutoPrestigeSavedValue(0.0f);
    Refs::SetAutoPrestigeEnabled(true);
    Steps(3);
    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 3.0);
}

// The affordable count marks an infinite stock with a negative number; a reset would then stay blocked for good.
TEST_F(PrestigeManagerTests, AnInfiniteStockGainsTheLargestAmount)
{
    LoadManager();
    const double infinity = std::numeric_limits<double>::infinity();
    Refs::FopBuildings().StarCradle.NumberCreated = infinity;
    Refs::FopCurrencies().TemporalShards = infinity;

    // An infinite stock is read as the largest 32-bit signed integer, which keeps the gain
    // positive and the reset possible.
    EXPECT_EQ(manager->ResurgenceEnergyToGain(), 2147483647.0);
    EXPECT_EQ(manager->ContinuumShardsToGain(), 2147483647.0);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot
    // be written as a plain negated int literal.
    EXPECT_EQ(CalcUtils::MaxAffordable(infinity, 7000000.0, 1.06, 0.0, 1.0), -2147483647 - 1)
        << "the affordable count itself stays as it is";

    manager->Prestige();
    EXPECT_EQ(Refs::ResurgenceEnergy(), 2147483647.0);
}

// Follows a purchase from the button to everything it touches: the automation flag, the energy,
// the multiplier, the entry and the building's row.
TEST_F(PrestigeManagerTests, BuyingAnEntryPaysItRecomputesAndHidesIt)
{
    LoadManager(true);
    // Both the entry and the row depend on this key. The event after it makes them look at the
    // unlocks again.
    StaticReferences::LiveTree().Unlocks[UnlockKeys::CelestialFoundry] = true;
    ::Corvanta::EventHandler::UnlockNexusEvent();
    ASSERT_TRUE(Shown(manager->autoBuyCelestialFoundry));
    ASSERT_TRUE(foundryRow.object->ActiveSelf());
    // With hiding on beforehand, the row has to vanish as part of the purchase itself, without
    // another press or frame.
    Refs::SetHideAutomatedBuildings(true);
    Refs::SetResurgenceEnergy(120.0);
    Steps(1);
    ASSERT_TRUE(manager->autoBuyCelestialFoundry->unlockButton->Interactable());

    manager->autoBuyCelestialFoundry->unlockButton->Press();

    EXPECT_TRUE(Refs::Ascendancy().AutobuyCelestialFoundry);
    // The Foundry entry costs 50, so 120 falls to 70 and the multiplier is recomputed as 1 + 70 /
    // 100 = 1.7. Spending energy thus lowers production.
    EXPECT_EQ(Refs::ResurgenceEnergy(), 70.0);
    EXPECT_DOUBLE_EQ(Refs::ResurgenceProductionMultiplier(), 1.7);
    EXPECT_FALSE(Shown(manager->autoBuyCelestialFoundry));
    EXPECT_FALSE(foundryRow.object->ActiveSelf()) << "the newly automated row is hidden";

    // Calls the method directly, past the button's state, to show that the method checks the price
    // itself.
    manager->UnlockAutoBuyInfinityCrucible();
    EXPECT_FALSE(Refs::Ascendancy().AutobuyInfinityCrucible) << "80 energy needed, 70 held";
    EXPECT_EQ(Refs::ResurgenceEnergy(), 70.0);
}

// An entry is offered while its automation is not owned and its building's key is true. The Nebula
// Generator entry shows here without any key set, and an absent key counts the same as a false
// one.
TEST_F(PrestigeManagerTests, EntriesShowWhileNotOwnedAndTheirBuildingIsUnlocked)
{
    LoadManager();
    EXPECT_FALSE(Shown(manager->additionalBuildings));
    EXPECT_TRUE(Shown(manager->autoBuyNebulaGenerator));
    EXPECT_FALSE(Shown(manager->autoBuyCelestialFoundry)) << "its key is absent";

    auto& unlocks = StaticReferences::LiveTree().Unlocks;
    unlocks[UnlockKeys::CelestialFoundry] = false;
    unlocks[UnlockKeys::NovaSpire] = true;
    ::Corvanta::EventHandler::UnlockNexusEvent();
    EXPECT_FALSE(Shown(manager->autoBuyCelestialFoundry)) << "its key is false";
    EXPECT_TRUE(Shown(manager->autoBuyNovaSpire));

    // Owning the automation hides an entry whatever its unlock says: the Spire's key is still true
    // here.
    Refs::Ascendancy().AutobuyNebulaGenerator = true;
    Refs::Ascendancy().AutobuyNovaSpire = true;
    ::Corvanta::EventHandler::UnlockNexusEvent();
    EXPECT_FALSE(Shown(manager->autoBuyNebulaGenerator));
    EXPECT_FALSE(Shown(manager->autoBuyNovaSpire));

    // The Nexus key becomes true only after the manager is disabled, so the entry could show only
    // if the manager still reacted to the event.
    manager->SetEnabled(false);
    unlocks[UnlockKeys::GalacticNexus] = true;
    ::Corvanta::EventHandler::UnlockNexusEvent();
    EXPECT_FALSE(Shown(manager->autoBuyGalacticNexus)) << "a disabled manager no longer listens";
}

TEST_F(PrestigeManagerTests, AutomaticResurgenceFiresAtItsThresholdAfterTheFramesTexts)
{
    LoadManager();
    Refs::SetAutoPrestigeEnabled(true);
    Refs::SetAutoPrestigeSavedValue(400.0f);
    auto& cradles = Refs::FopBuildings().StarCradle.NumberCreated;

    // A stock 0.1% short loses just the last unit, which makes up nearly 6% of the total price, so
    // the gain is 399 and stays one below the threshold.
    cradles = CalcUtils::BuyXCost(400, 7000000.0, 1.06, 0) * 0.999;
    ASSERT_EQ(manager->ResurgenceEnergyToGain(), 399.0);
    Steps(1);
    EXPECT_EQ(Refs::TimesPrestiged(), 0);

    // The small surplus keeps rounding from dropping the gain to 399, and is far too little for a
    // 401st unit, which would take about 6% more. Reaching the threshold exactly is enough to
    // fire.
    cradles = CalcUtils::BuyXCost(400, 7000000.0, 1.06, 0) * 1.0001;
    ASSERT_EQ(manager->ResurgenceEnergyToGain(), 400.0);
    Steps(1);
    EXPECT_EQ(Refs::TimesPrestiged(), 1);
    EXPECT_EQ(Refs::ResurgenceEnergy(), 400.0);
    EXPECT_NE(manager->resurgenceInfoText->GetText().find("<color=#91CC95>" + N(400.0)), std::string::npos)
        << "the frame's texts show the gain before the reset";

    // With automation off, even a stock worth about 500, well past the threshold of 400, causes no
    // reset.
    Refs::SetAutoPrestigeEnabled(false);
    cradles = CalcUtils::BuyXCost(500, 7000000.0, 1.06, 0);
    Steps(1);
    EXPECT_EQ(Refs::TimesPrestiged(), 1);
}

// The energy text reads the current amount, while the multiplier text shows the stored value.
// Energy written straight into the save therefore leaves production at 1 until CalculateModifiers
// runs and makes it 1 + 25 / 100 = 1.25.
TEST_F(PrestigeManagerTests, EnergyAddedElsewhereShowsAtOnceButMultipliesOnlyFromTheNextRecomputation)
{
    LoadManager();
    Refs::SetResurgenceEnergy(Refs::ResurgenceEnergy() + 25.0);
    Steps(1);

    EXPECT_TRUE(
        manager->resurgenceInfoText->GetText().starts_with("<b>Resurgence Energy</b> | <color=#98C560>" + N(25.0)));
    EXPECT_EQ(manager->resurgenceMultiplierText->GetText(), "<b>Production Multiplier</b> | <color=#98C560>1");
    EXPECT_EQ(Refs::ResurgenceProductionMultiplier(), 1.0);

    manager->CalculateModifiers();
    Steps(1);
    EXPECT_EQ(manager->resurgenceMultiplierText->GetText(), "<b>Production Multiplier</b> | <color=#98C560>1.25");
}

TEST_F(PrestigeManagerTests, EntryButtonsFollowTheEnergyUntilEverythingIsOwned)
{
    LoadManager();
    // Between the prices of two entries: enough for the Spire at 30, too little for the Nexus at
    // 40.
    Refs::SetResurgenceEnergy(35.0);
    Steps(1);
    EXPECT_TRUE(manager->autoBuyNovaSpire->unlockButton->Interactable());
    EXPECT_FALSE(manager->autoBuyGalacticNexus->unlockButton->Interactable());
}

} // namespace FoundationTests
