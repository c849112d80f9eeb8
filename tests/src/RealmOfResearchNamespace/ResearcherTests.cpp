/*
 * Checks single research tiers on a pair that covers both kinds: a Void Scribe that produces
 * Entropy Fragments and a Fracture Loom that creates scribes. LoadTwoTiers adds no production
 * manager, so stepping the engine moves no stocks and the tests call Produce themselves. Counts,
 * fragments and stocks live in global save data that the tiers read on demand, so a value written
 * there counts at once in rates and prices. The row texts are different: they change only on a
 * redraw, which a test raises through OnUpdateUI or causes by buying.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ResearchFixture.h"
#include "src/EventHandler.h"
#include "src/RealmOfResearchNamespace/FractureLoom.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"
#include "src/RealmOfResearchNamespace/SingularityVault.h"
#include "src/RealmOfResearchNamespace/VoidScribe.h"
#include "src/Utilities/CalcUtils.h"

namespace ResearchTests
{

using namespace RealmOfResearchNamespace;
using ::Corvanta::Utilities::CalcUtils;

namespace
{

// Expected texts use the same formatter as the rows, so these tests pin the markup, signs and
// choice of value but not the number format.
std::string N(double x)
{
    return CalcUtils::FormatNumber(x);
}

} // namespace

class ResearcherTests : public ResearchTest
{
protected:
    // A Void Scribe and a Fracture Loom with their rows, started.
    void LoadTwoTiers(double loomCost = 10.0, double loomExponent = 1.1)
    {
        // The lambda holds the cost and exponent by reference, so it must run before this method
        // returns.
        Load(
            [&](Engine::Scene& scene)
            {
                FopConsumptionManager& drain = Consumption(scene);
                scribeRow = MakeRow(scene, "Scribe");
                loomRow = MakeRow(scene, "Loom");
                // The scribe is created first, which makes its data the front entry of the assets
                // list; later tests change its base production there.
                scribe = &AddTier<VoidScribe>(scene, Data("Void Scribe", 1, 1.1, 2, 0, false),
                                              ResearcherType::VoidScribe, &drain, &scribeRow);
                loom = &AddTier<FractureLoom>(scene, Data("Fracture Loom", loomCost, loomExponent, 0, 0.5),
                                              ResearcherType::FractureLoom, &drain, &loomRow);
            });
        Steps(1);
    }

    // Kept in the fixture so that tests can read the texts and press the buttons after loading.
    // The tier pointers below belong to the scene.
    Row scribeRow, loomRow;
    Researcher* scribe = nullptr;
    Researcher* loom = nullptr;
};

TEST_F(ResearcherTests, BaseBindingsAndTheProducedCurrencyOfACreatingTierThrow)
{
    // The base class has no save record or currency of its own. A tier that forgets to override
    // one of these bindings fails loudly instead of reading another tier's data.
    Researcher base;
    EXPECT_THROW(base.BuildingData(), std::logic_error);
    EXPECT_THROW(base.BuildingCreatedData(), std::logic_error);
    EXPECT_THROW(base.RequiredCurrency(), std::logic_error);
    EXPECT_THROW(base.SetRequiredCurrency(1.0), std::logic_error);
    EXPECT_THROW(base.AutoBuy(), std::logic_error);
    // A loom creates scribes and has no currency to produce, so asking for one is a programming
    // error.
    FractureLoom loomTier;
    EXPECT_THROW(loomTier.ProducedCurrency(), std::logic_error);
    // Pins the numeric value, so that reordering the enum or inserting a tier ahead of this one is
    // noticed.
    EXPECT_EQ(static_cast<int>(ResearcherType::SungularityVault), 4);
}

TEST_F(ResearcherTests, EachTierBindsItsOwnRecordAndTheOneBelow)
{
    SingularityVault vault;
    RorRefs::RorBuildings().CollapseEngine.NumberCreated = 7.0;
    // Addresses are compared because the binding must refer to the live save record; a copy would
    // hold equal values but lose what is written to it.
    EXPECT_EQ(&vault.BuildingData(), &RorRefs::RorBuildings().SingularityVault);
    EXPECT_EQ(vault.BuildingCreatedData().NumberCreated, 7.0);
    VoidScribe producer;
    // The lowest tier has no tier below it, so its created record is its own.
    EXPECT_EQ(&producer.BuildingCreatedData(), &RorRefs::RorBuildings().VoidScribe);
    // Entropy Fragments go through the clamping setter.
    producer.SetProducedCurrency(-5.0);
    // The setter limits fragments to the range from 0 to the largest finite double, so an
    // overflowing amount stays finite. A scribe's required and produced currency are the same
    // stock, which is why the second check can read it through RequiredCurrency.
    EXPECT_EQ(producer.ProducedCurrency(), 0.0);
    producer.SetProducedCurrency(std::numeric_limits<double>::infinity());
    EXPECT_EQ(producer.RequiredCurrency(), std::numeric_limits<double>::max());
}

TEST_F(ResearcherTests, AnEmptyFoundationStockLeavesTheRateUnboostedAndTheTextAtZeroPercent)
{
    LoadTwoTiers();
    FopRefs::SetContinuumRealmOfResearchMultiplier(1.5);
    RorRefs::RorBuildings().VoidScribe.NumberCreated = 4.0;
    EXPECT_EQ(scribe->ConsumptionBuff(), 1.0);
    // Base rate 2 times 4 units times the stored multiplier 1.5 gives 12; the neutral factor of 1
    // leaves it there.
    EXPECT_DOUBLE_EQ(scribe->Production(), 2.0 * 4.0 * 1.5);
    RorRefs::RorBuildings().FractureLoom.NumberPurchased = 2.0;
    EXPECT_DOUBLE_EQ(loom->Creation(), 0.5 * 2.0 * 1.5);

    RealmOfResearchEvents::OnUpdateUI();
    // The text shows only the part above 1, so a factor of 1 reads as 0%.
    EXPECT_EQ(scribeRow.extra->GetText(), "<color=#A5A5A5>Consumes <color=#C56260>" + N(0) +
                                              "</color> <color=#C69B60>Stellar Particles</color> /Second\n"
                                              "Boosting production by <color=#98C560>0%</color>");
}

TEST_F(ResearcherTests, TheDrainedStockBoostsTheRateThroughItsLogarithm)
{
    LoadTwoTiers();
    FopRefs::FopCurrencies().StellarParticles = 900.0;
    FopRefs::FopCurrencies().NebulaDust = 9900.0;
    // 1 % of 900 is 9 per second, so the factor is 1 + log10(10) = 2. For the loom, 1 % of 9900 is
    // 99 and the factor is 1 + log10(100) = 3.
    EXPECT_DOUBLE_EQ(scribe->ConsumptionBuff(), 2.0);
    EXPECT_DOUBLE_EQ(loom->ConsumptionBuff(), 3.0);
    // The Foundation's stored research multiplier multiplies every tier.
    FopRefs::SetContinuumRealmOfResearchMultiplier(1.03);
    EXPECT_DOUBLE_EQ(scribe->Production(), 2.0 * 1.0 * 1.03 * 2.0);
}

TEST_F(ResearcherTests, BeforeTheFoundationStoresItsMultiplierNothingIsProduced)
{
    LoadTwoTiers();
    FopRefs::SetContinuumRealmOfResearchMultiplier(0.0);
    // Both tiers own units here, so it is the multiplier of 0 alone that keeps the fragments and
    // the scribe count unchanged.
    RorRefs::RorBuildings().FractureLoom.NumberPurchased = 3.0;
    scribe->Produce(10.0f);
    loom->Produce(10.0f);
    EXPECT_EQ(RorRefs::Currencies().EntropyFragments(), 0.0);
    EXPECT_EQ(RorRefs::RorBuildings().VoidScribe.NumberCreated, 1.0);
}

TEST_F(ResearcherTests, ProduceAddsToTheCurrencyOrToTheTierBelowAndRecordsNoStatistics)
{
    LoadTwoTiers();
    RorRefs::RorBuildings().FractureLoom.NumberPurchased = 4.0;
    // The order matters for the numbers below. The loom adds 0.5 * 4 * 0.5 = 1 scribe, so two
    // scribes then make 2 * 2 * 0.5 = 2 fragments; with the scribe first it would be 1.
    loom->Produce(0.5f);
    scribe->Produce(0.5f);
    EXPECT_DOUBLE_EQ(RorRefs::RorBuildings().VoidScribe.NumberCreated, 1.0 + 0.5 * 4.0 * 0.5);
    EXPECT_DOUBLE_EQ(RorRefs::Currencies().EntropyFragments(), 2.0 * 2.0 * 0.5);
    const auto& stats = StaticReferences::LiveTree().RealmOfResearchSaveDataData.Stats;
    EXPECT_EQ(stats.VoidScribe.TotalCreated, 0.0);
    EXPECT_EQ(stats.FractureLoom.TotalCreated, 0.0);
}

TEST_F(ResearcherTests, BuyMaxWithTooFewFragmentsOffersOneUnitOnADisabledButtonInRed)
{
    LoadTwoTiers(10.0);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    RorRefs::Currencies().SetEntropyFragments(5.0);
    RealmOfResearchEvents::OnUpdateUI();

    // The affordable amount is 0, but the amount offered never drops below 1 here, so the row can
    // still show the price of the next unit.
    EXPECT_EQ(loom->PurchaseAmount(), 1);
    EXPECT_EQ(loomRow.buyText->GetText(), "Buy (-1)");
    EXPECT_FALSE(loomRow.buyButton->Interactable());
    EXPECT_EQ(loomRow.cost->GetText(), "<b>Cost</b> | <color=#C56260>-" + N(5) + "</color>/ <color=#C56260>-" + N(10) +
                                           "</color> <color=#A5A5A5>Entropy Fragments");
    // The click event is raised directly on the disabled button, so the purchase itself has to
    // refuse as well: 5 fragments do not cover a price of 10.
    loomRow.buyButton->onClick.Invoke();
    EXPECT_EQ(RorRefs::RorBuildings().FractureLoom.NumberPurchased, 0.0);
    EXPECT_EQ(RorRefs::Currencies().EntropyFragments(), 5.0);
}

TEST_F(ResearcherTests, RoundedBulkBuyingFillsUpToTheNextMultipleOfTen)
{
    LoadTwoTiers(10.0, 1.1);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy10);
    StaticReferences::SetRoundedBulkBuy(true);
    RorRefs::RorBuildings().FractureLoom.NumberPurchased = 37.0;
    RorRefs::Currencies().SetEntropyFragments(1e9);

    // From 37 the next multiple of ten is 40, so 3 units are offered instead of 10.
    EXPECT_EQ(loom->PurchaseAmount(), 3);
    // Sum of three rising prices starting at 10 * 1.1^37, about 340, which comes to roughly 1125.5
    // in total.
    const double price = 10.0 * std::pow(1.1, 37) * (std::pow(1.1, 3) - 1.0) / 0.1;
    EXPECT_NEAR(loom->Cost(), price, price * 1e-12);
    loomRow.buyButton->onClick.Invoke();
    EXPECT_EQ(RorRefs::RorBuildings().FractureLoom.NumberPurchased, 40.0);
    EXPECT_NEAR(RorRefs::Currencies().EntropyFragments(), 1e9 - price, 1e-3);
    // 40 is already a multiple of ten, so a full ten is offered and not zero.
    EXPECT_EQ(loom->PurchaseAmount(), 10);
    EXPECT_EQ(loomRow.buyText->GetText(), "Buy (-10)");
}

TEST_F(ResearcherTests, CreatedUnitsDoNotRaiseThePrice)
{
    LoadTwoTiers(10.0);
    RorRefs::RorBuildings().FractureLoom.NumberCreated = 500.0;
    // The exponent counts purchased units only. None are bought, so the price is still the base
    // cost, however many were created.
    EXPECT_EQ(loom->Cost(), 10.0);
}

TEST_F(ResearcherTests, APriceThatIsNotANumberBuysNothing)
{
    LoadTwoTiers(10.0, std::numeric_limits<double>::quiet_NaN());
    RorRefs::Currencies().SetEntropyFragments(100.0);
    // Stops the test if the price is an ordinary number, since the checks below would then prove
    // nothing. Comparisons with NaN are false, so a check that only rejects a price above the
    // stock would let the purchase through and turn the fragments into NaN.
    ASSERT_TRUE(std::isnan(loom->Cost()));
    loom->PurchaseBuildings();
    EXPECT_EQ(RorRefs::RorBuildings().FractureLoom.NumberPurchased, 0.0);
    EXPECT_EQ(RorRefs::Currencies().EntropyFragments(), 100.0);
}

TEST_F(ResearcherTests, ARateOfOneTakesTheSingularNameAndJustAboveItThePlural)
{
    LoadTwoTiers();
    StaticReferences::SetUseScaledTimeForValues(true);
    struct Case
    {
        double rate;
        const char* name;
    };
    // The singular covers 1 and a little above it, with the limit somewhere between 1.0009 and
    // 1.002. A rate below 1 takes the plural.
    for (const Case& c : {Case{1.0, "Entropy Fragment /s"}, Case{1.0009, "Entropy Fragment /s"},
                          Case{1.002, "Entropy Fragments /s"}, Case{0.5, "Entropy Fragments /s"}})
    {
        // With one scribe, an empty stock and no other bonus, the rate equals the base production,
        // so the case sets it directly.
        assets.front()->baseProduction = c.rate;
        EXPECT_EQ(scribe->ProductionString(),
                  "<b>Produces</b> | <color=#98C560>-" + N(c.rate) + "</color> <color=#A5A5A5>" + c.name + "</color>")
            << c.rate;
    }
}

TEST_F(ResearcherTests, RatesPerRealSecondFollowTheScaleButThePluralFollowsTheScaledRate)
{
    LoadTwoTiers();
    assets.front()->baseProduction = 1.0;
    StaticReferences::SetTimeScale(-3.0f);
    StaticReferences::SetUseScaledTimeForValues(false);
    // One per scaled second at scale -3 is shown as 3 per real second, yet the name stays singular
    // because it is chosen from the scaled rate of 1. The minus is part of the row's markup and
    // not the clock's sign, as it also appears for the scaled rate below.
    EXPECT_EQ(scribe->ProductionString(),
              "<b>Produces</b> | <color=#98C560>-" + N(3) + "</color> <color=#A5A5A5>Entropy Fragment /s</color>");
    StaticReferences::SetUseScaledTimeForValues(true);
    EXPECT_EQ(scribe->ProductionString(),
              "<b>Produces</b> | <color=#98C560>-" + N(1) + "</color> <color=#A5A5A5>Entropy Fragment /s</color>");
}

TEST_F(ResearcherTests, ARedrawAfterAPurchaseInTheVoidLullShowsARateOfZeroPerRealSecond)
{
    LoadTwoTiers(10.0);
    StaticReferences::SetTimeScale(0.0f);
    StaticReferences::SetUseScaledTimeForValues(false);
    // Exactly the price of one loom, which is enough to buy it.
    RorRefs::Currencies().SetEntropyFragments(10.0);
    loomRow.buyButton->onClick.Invoke();
    // The purchase redraws the row without a separate event. The shown rate is 0.5 times a scale
    // of 0, while Creation keeps the 0.5 per scaled second.
    EXPECT_EQ(loomRow.production->GetText(),
              "<b>Creates</b> | <color=#98C560>-" + N(0) + "</color> <color=#A5A5A5>Scribes /s</color>");
    EXPECT_DOUBLE_EQ(loom->Creation(), 0.5);
}

TEST_F(ResearcherTests, RowTextsCarryALeadingMinus)
{
    LoadTwoTiers();
    StaticReferences::SetUseScaledTimeForValues(true);
    RorRefs::RorBuildings().FractureLoom.NumberCreated = 2.5;
    RorRefs::RorBuildings().FractureLoom.NumberPurchased = 4.0;
    RealmOfResearchEvents::OnUpdateUI();
    // The first number is everything owned, 2.5 created plus 4 bought, and the bracket is the
    // bought part alone. All 6.5 units create, so the rate is 0.5 * 6.5 = 3.25.
    EXPECT_EQ(loomRow.owned->GetText(),
              "<color=#98C560>-" + N(6.5) + "</color> (<color=#91CC95>-" + N(4) + "</color>)");
    EXPECT_EQ(loomRow.production->GetText(),
              "<b>Creates</b> | <color=#98C560>-" + N(3.25) + "</color> <color=#A5A5A5>Scribes /s</color>");
    EXPECT_EQ(loomRow.extra->GetText(), "<color=#A5A5A5>Consumes <color=#C56260>" + N(0) +
                                            "</color> <color=#C69B60>Nebula Dust</color> /Second\n"
                                            "Boosting Creation by <color=#98C560>0%</color>");
    // The producing row has no bracket for bought units.
    EXPECT_EQ(scribeRow.owned->GetText(), "<color=#98C560>-" + N(1) + "</color>");
}

TEST_F(ResearcherTests, TheProducingRowNeverWritesItsButtonOrCost)
{
    LoadTwoTiers();
    RorRefs::Currencies().SetEntropyFragments(1e6);
    RealmOfResearchEvents::OnUpdateUI();
    // The filled texts show that the redraw did reach this row, so the untouched button and cost
    // below are deliberate and not a missed update.
    EXPECT_FALSE(scribeRow.owned->GetText().empty());
    EXPECT_FALSE(scribeRow.production->GetText().empty());
    EXPECT_EQ(scribeRow.buyText->GetText(), "authored buy");
    EXPECT_EQ(scribeRow.cost->GetText(), "authored cost");
    // The button has no effect even with plenty of fragments.
    scribeRow.buyButton->onClick.Invoke();
    EXPECT_EQ(RorRefs::RorBuildings().VoidScribe.NumberPurchased, 0.0);
    EXPECT_EQ(RorRefs::Currencies().EntropyFragments(), 1e6);
}

TEST_F(ResearcherTests, TheNameShakesWhileTheClockStands)
{
    // Set before loading, so that the name written at start already reflects the standing clock.
    StaticReferences::SetTimeScale(0.0f);
    LoadTwoTiers();
    EXPECT_EQ(scribeRow.name->GetText(), "<shake>Void Scribe");
    StaticReferences::SetTimeScale(-1.0f);
    ::Corvanta::EventHandler::UpdateTextsForTimeScale();
    EXPECT_EQ(scribeRow.name->GetText(), "Void Scribe");
    // A scale that is not a number counts as standing. A plain comparison with zero would miss it,
    // because NaN equals nothing.
    StaticReferences::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    ::Corvanta::EventHandler::UpdateTextsForTimeScale();
    EXPECT_EQ(scribeRow.name->GetText(), "<shake>Void Scribe");
}

TEST_F(ResearcherTests, TheAutomaticBuyingTimerRunsButBuysNothing)
{
    LoadTwoTiers(10.0);
    // Fragments are plentiful, so an unchanged count cannot be put down to the price.
    RorRefs::Currencies().SetEntropyFragments(1e9);
    Steps(30);
    EXPECT_TRUE(loom->IsInvoking(Researcher::AutoBuyTimer));
    EXPECT_EQ(RorRefs::RorBuildings().FractureLoom.NumberPurchased, 0.0);
    EXPECT_EQ(RorRefs::Currencies().EntropyFragments(), 1e9);

    // Deactivating the object ends both its timer and its redraw subscription.
    loom->GetGameObject().SetActive(false);
    EXPECT_FALSE(loom->IsInvoking(Researcher::AutoBuyTimer));
    // Only the Void Scribe's row still listens.
    EXPECT_EQ(RealmOfResearchEvents::UpdateUI.SubscriberCount(), 1);
}

} // namespace ResearchTests
