/*
 * Exercises building tiers through their public methods and the redraw events, comparing counts,
 * currencies and row texts with values worked out by hand or through CalcUtils. Many tests put a
 * tier on the stack and give it only an asset, since rates, prices and purchases can be called
 * without a scene. Tests of timers, rows and buttons load a scene and advance it with Steps. Both
 * kinds share the live save tree behind Refs and StaticReferences, so each test sets the
 * multipliers, counts and switches it relies on before it calls the tier. A stored Resurgence
 * multiplier of 0 makes production zero, which is why tests that expect output set it first.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "FoundationFixture.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"
#include "src/Oracle.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/Utilities/CalcUtils.h"

namespace FoundationTests
{

using ::Corvanta::Utilities::CalcUtils;
using FoundationOfProgressNameSpace::CelestialFoundry;
using FoundationOfProgressNameSpace::FoundationOfProductionEvents;
using FoundationOfProgressNameSpace::InfinityCrucible;
using FoundationOfProgressNameSpace::NebulaGenerator;
using FoundationOfProgressNameSpace::StarCradle;
using UnlockNexus::UnlockKeys;
using UpgradeSystem::StatType;

class BuildingTests : public FoundationTest
{
protected:
    // The Nebula Generator tier: bought with Stellar Particles at 10 × 1.5^n, producing 2 Nebula Dust and creating
    // 0.5 Star Cradles per second each.
    BuildingData& Generators() { return Data("Nebula Generator", 10.0, 1.5, 2.0, 0.5); }
};

// Formats expected numbers with CalcUtils, so the text tests check wording, colours and values
// without fixing the number notation themselves.
std::string N(double x)
{
    return CalcUtils::FormatNumber(x);
}

TEST_F(BuildingTests, AFreshGameOwnsOneCreatedStarCradleThatProducesOnceTheMultiplierIsStored)
{
    // The tier needs no scene here: Production reads the asset given below and the counts in the
    // live tree.
    StarCradle cradle;
    cradle.buildingData = &Data("Star Cradle", 1.0, 1.1, 2.0, 0.0, false);

    EXPECT_EQ(Refs::FopBuildings().StarCradle.NumberCreated, 1.0);
    EXPECT_EQ(Refs::FopBuildings().StarCradle.NumberPurchased, 0.0);
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberOwned(), 0.0);
    EXPECT_EQ(cradle.Production(), 0.0) << "the stored Resurgence multiplier is 0 until the reset manager starts";

    // Production is rate × owned × multiplier, so one created cradle at a rate of 2 goes from 2 ×
    // 1 × 0 = 0 to 2 × 1 × 1 = 2. The created cradle counts although none was purchased.
    Refs::SetResurgenceProductionMultiplier(1.0);
    EXPECT_EQ(cradle.Production(), 2.0);
}

TEST_F(BuildingTests, RatesFollowOwnedCountsAndTheContinuumMultiplierCountsPurchasedOnly)
{
    NebulaGenerator generator;
    generator.buildingData = &Generators();
    Refs::SetResurgenceProductionMultiplier(1.5);
    // The two counts differ widely so that a mix-up shows: rates use the 1009 owned, while the
    // Continuum logarithm must see only the 9 purchased.
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 9.0;
    Refs::FopBuildings().NebulaGenerator.NumberCreated = 1000.0;

    // Before Ascendancy the Continuum factor is a neutral 1, so production is 2 × 1009 × 1.5 =
    // 3027 and creation is 0.5 × 1009 × 1.5 = 756.75.
    EXPECT_EQ(generator.ContinuumMultiplier(), 1.0) << "before the first Ascendancy";
    EXPECT_DOUBLE_EQ(generator.Production(), 2.0 * 1009.0 * 1.5);
    EXPECT_DOUBLE_EQ(generator.Creation(), 0.5 * 1009.0 * 1.5);

    // The buff counts once the Ascended flag is set. It is then multiplied by log10(purchased + 1)
    // + 1, giving 3 × 2 = 6 here and production of 3027 × 6 = 18162.
    Refs::SetAscended(true);
    Refs::SetContinuumProductionBuff(3.0);
    EXPECT_DOUBLE_EQ(generator.ContinuumMultiplier(), 3.0 * 2.0) << "log10(9 + 1) + 1 = 2";
    EXPECT_DOUBLE_EQ(generator.Production(), 2.0 * 1009.0 * 1.5 * 6.0);
    EXPECT_DOUBLE_EQ(generator.Creation(), 0.5 * 1009.0 * 1.5) << "creation has no Continuum factor";

    // The + 1 inside the logarithm keeps zero purchases finite: log10(1) + 1 = 1, so the factor
    // falls back to the buff of 3 although 1000 created generators are still owned.
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 0.0;
    EXPECT_DOUBLE_EQ(generator.ContinuumMultiplier(), 3.0) << "none purchased gets exactly the buff";
}

TEST_F(BuildingTests, ProduceAddsToCurrencyRunAndLifetimeRecordsFromTheCountsAsTheyStand)
{
    NebulaGenerator generator;
    generator.buildingData = &Generators();
    Refs::SetResurgenceProductionMultiplier(1.0);
    auto& own = Refs::FopBuildings().NebulaGenerator;
    own.NumberPurchased = 4.0;

    // Half a second of four generators gives 4 × 2 × 0.5 = 4 dust and 4 × 0.5 × 0.5 = 1 cradle.
    // Each amount is booked in three places: the stock, the current run's record and the lifetime
    // statistics.
    generator.Produce(0.5f);

    EXPECT_DOUBLE_EQ(Refs::FopCurrencies().NebulaDust, 4.0);
    EXPECT_DOUBLE_EQ(own.Produced, 4.0);
    EXPECT_DOUBLE_EQ(Refs::Stats().NebulaGeneratorStats.TotalProduction, 4.0);
    // Created buildings go to the tier below, on top of the one cradle a fresh tree owns. The
    // generator's own Created field only records how many it has made.
    EXPECT_DOUBLE_EQ(Refs::FopBuildings().StarCradle.NumberCreated, 1.0 + 1.0);
    EXPECT_DOUBLE_EQ(own.Created, 1.0);
    EXPECT_DOUBLE_EQ(Refs::Stats().NebulaGeneratorStats.TotalCreated, 1.0);
    // Stellar Particles are what this tier costs, not what it produces, so producing must leave
    // them alone.
    EXPECT_EQ(Refs::FopCurrencies().StellarParticles, 0.0);
}

TEST_F(BuildingTests, ATierWhoseAssetDoesNotCreateOnlyProduces)
{
    StarCradle cradle;
    // The creation rate is deliberately 5 with the creates flag off, so the test shows that the
    // flag decides and not a rate of zero.
    cradle.buildingData = &Data("Star Cradle", 1.0, 1.1, 2.0, 5.0, false);
    Refs::SetResurgenceProductionMultiplier(1.0);

    cradle.Produce(1.0f);

    EXPECT_EQ(Refs::FopCurrencies().StellarParticles, 2.0);
    EXPECT_EQ(Refs::FopBuildings().StarCradle.NumberCreated, 1.0);
    EXPECT_EQ(Refs::Stats().StarCradleStats.TotalCreated, 0.0);
}

TEST_F(BuildingTests, TheBaseClassBindingsThrowNotImplemented)
{
    // A plain Building has no tier behind it. Its data, currency and auto-buy bindings throw, so a
    // derived tier has to supply its own; the tag list works without any override.
    Building plain;
    EXPECT_THROW(plain.FopBuildingData(), std::logic_error);
    EXPECT_THROW(plain.RequiredCurrency(), std::logic_error);
    EXPECT_THROW(plain.AutoBuy(), std::logic_error);
    EXPECT_EQ(plain.GetTags(), std::vector<std::string>{"FoPBuilding"});
}

TEST_F(BuildingTests, PriceCountsPurchasedBuildingsOnlyAndTheBuyModeSetsTheAmount)
{
    NebulaGenerator generator;
    BuildingData& data = Generators();
    generator.buildingData = &data;
    auto& own = Refs::FopBuildings().NebulaGenerator;

    // Rounded bulk buying fills up to the next multiple of the mode: at 37 owned, Buy10 offers 3
    // to reach 40, and at 40 it offers a full 10 rather than 0. Without rounding, Buy50 at 37
    // stays 50.
    struct Case
    {
        SaveData::BuyMode mode;
        bool rounded;
        double purchased;
        double currency;
        int amount;
    } cases[] = {
        {SaveData::BuyMode::Buy1, false, 0, 0, 1},         {SaveData::BuyMode::Buy10, true, 37, 0, 3},
        {SaveData::BuyMode::Buy10, true, 40, 0, 10},       {SaveData::BuyMode::Buy50, false, 37, 0, 50},
        {SaveData::BuyMode::BuyMax, false, 0, 5, 1},       // nothing affordable still shows 1
        {SaveData::BuyMode::BuyMax, false, 0, 10 + 15, 2}, // 10 + 15 pays exactly two
    };
    for (const Case& c : cases)
    {
        StaticReferences::SetPurchaseMode(c.mode);
        StaticReferences::SetRoundedBulkBuy(c.rounded);
        own.NumberPurchased = c.purchased;
        // A large created count is present in every case, so a price based on owned instead of
        // purchased buildings would miss the expected cost by a huge factor.
        own.NumberCreated = 500.0;
        Refs::FopCurrencies().StellarParticles = c.currency;
        EXPECT_EQ(generator.PurchaseAmount(), c.amount) << static_cast<int>(c.mode) << " at " << c.purchased;
        EXPECT_DOUBLE_EQ(generator.Cost(), CalcUtils::BuyXCost(c.amount, 10.0, 1.5, c.purchased, 1.0))
            << "created buildings never raise the price";
    }
}

TEST_F(BuildingTests, BuyingTenAtOnceCostsAsMuchAsTenSinglePurchases)
{
    NebulaGenerator generator;
    BuildingData& data = Generators();
    // The multiplier is changed on the stat itself, so CacheStats has to follow before the tier
    // reads a price; the 0.5 halves both the single and the bulk prices.
    data.Stat(StatType::FopCostMultiplier)->baseValue = 0.5;
    data.CacheStats();
    generator.buildingData = &data;
    auto& particles = Refs::FopCurrencies().StellarParticles;

    particles = 1e9;
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy1);
    for (int i = 0; i < 10; ++i)
        generator.PurchaseBuildings();
    // The sum spent is taken from the drop in stock, so it covers ten purchases, each made at the
    // price the previous one left behind.
    const double singles = 1e9 - particles;

    // Resetting the purchased count returns the price to its starting point, so both ways of
    // buying begin from the same state. The lifetime total is left alone and ends at 10 + 10 = 20.
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 0.0;
    particles = 1e9;
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy10);
    generator.PurchaseBuildings();

    EXPECT_NEAR(1e9 - particles, singles, 1e-6);
    // This is the closed form of the geometric price series. The first 0.5 is the cost multiplier
    // and the last is the ratio minus one, so the sum is 10 × (1.5^10 − 1), about 566.65. The
    // tolerance absorbs the digits lost by subtracting from a stock of 1e9.
    EXPECT_NEAR(singles, 10.0 * 0.5 * (std::pow(1.5, 10) - 1.0) / 0.5, 1e-6);
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 10.0);
    EXPECT_EQ(Refs::Stats().NebulaGeneratorStats.TotalPurchased, 20.0);
}

TEST_F(BuildingTests, AHandPurchaseTheCurrencyCannotPayDoesNothing)
{
    NebulaGenerator generator;
    generator.buildingData = &Generators();
    // The first generator costs 10, so a stock of 9.99 falls just short. A refused purchase must
    // leave the count, the stock and the lifetime total as they were, with no partial payment.
    Refs::FopCurrencies().StellarParticles = 9.99;

    generator.PurchaseBuildings();

    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0);
    EXPECT_EQ(Refs::FopCurrencies().StellarParticles, 9.99);
    EXPECT_EQ(Refs::Stats().NebulaGeneratorStats.TotalPurchased, 0.0);
}

// A price that is not a finite number compares as affordable under a plain `price > currency` test; the
// currencies are not clamped and would store the not-a-number for good.
TEST_F(BuildingTests, PurchasesRefuseAPriceThatIsNotAFiniteNumberByHandAndAutomatically)
{
    // The second case reaches infinity by overflow, since 1.5 to the power of 1e6 exceeds a
    // double. Infinity is not greater than infinity, and paying it would leave infinity minus
    // infinity, which is not a number.
    struct Case
    {
        const char* what;
        double costMultiplier;
        double purchased;
        double currency;
    } cases[] = {
        {"not-a-number price", std::nan(""), 0.0, 1e9},
        {"infinite price, infinite stock", 1.0, 1e6, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new tree gives each case a clean start. It must be installed before the unlock, count
        // and currency are set, or those values would go to the tree being replaced.
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        NebulaGenerator generator;
        BuildingData& data = Generators();
        data.Stat(StatType::FopCostMultiplier)->baseValue = c.costMultiplier;
        data.CacheStats();
        generator.buildingData = &data;
        Refs::Ascendancy().AutobuyNebulaGenerator = true;
        Refs::FopBuildings().NebulaGenerator.NumberPurchased = c.purchased;
        Refs::FopCurrencies().StellarParticles = c.currency;

        generator.PurchaseBuildings();
        generator.AutoPurchaseBuildings();

        // Equality also catches a stock that has turned into not-a-number, because such a value
        // equals nothing, itself included.
        EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, c.purchased);
        EXPECT_EQ(Refs::FopCurrencies().StellarParticles, c.currency);
    }
}

TEST_F(BuildingTests, AutomaticBuyingBuysTheAffordableCountWhateverTheBuyModeWhileSwitchedOn)
{
    NebulaGenerator generator;
    generator.buildingData = &Generators();
    // Twenty-five generators cost 10 × (1.5^25 − 1) / 0.5, about 505,003, and 26 cost about 1.5
    // times that. A stock of 1.2 times the price therefore pays for 25 and no more.
    const double price25 = CalcUtils::BuyXCost(25, 10.0, 1.5, 0.0, 1.0);
    // Buy10 is chosen so that a result of 25 can only come from ignoring the player's mode.
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy10);

    Refs::FopCurrencies().StellarParticles = price25 * 1.2; // short of 26
    generator.AutoPurchaseBuildings();
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0) << "the auto-buy unlock is not owned";

    // The unlock and the realm switch are tested one at a time: each call before the last one
    // lacks exactly one of the two conditions and must buy nothing.
    Refs::Ascendancy().AutobuyNebulaGenerator = true;
    Refs::SetAutoBuyEnabled(false);
    generator.AutoPurchaseBuildings();
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0) << "the realm switch is off";

    Refs::SetAutoBuyEnabled(true);
    generator.AutoPurchaseBuildings();
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 25.0);
    EXPECT_EQ(Refs::Stats().NebulaGeneratorStats.TotalPurchased, 25.0);
    // The purchase takes the price of exactly 25, leaving the 0.2 share, about 101,000 particles.
    EXPECT_NEAR(Refs::FopCurrencies().StellarParticles, price25 * 0.2, 1e-3);
}

TEST_F(BuildingTests, TheStarCradleNeverBuysAutomatically)
{
    StarCradle cradle;
    // Everything else favours a purchase: the asset creates, the stock covers many cradles at a
    // price of 1, and the Nebula Generator's unlock is set. The refusal therefore comes from the
    // tier's own AutoBuy answer.
    cradle.buildingData = &Data("Star Cradle", 1.0, 1.1, 1.0, 0.0, true);
    Refs::FopCurrencies().StellarParticles = 1000.0;
    Refs::Ascendancy().AutobuyNebulaGenerator = true;

    cradle.AutoPurchaseBuildings();

    EXPECT_FALSE(cradle.AutoBuy());
    EXPECT_EQ(Refs::FopBuildings().StarCradle.NumberPurchased, 0.0);
}

TEST_F(BuildingTests, TheAutomaticBuyerRunsAtOnceThenEveryTenthOfASecondWhileEnabled)
{
    NebulaGenerator* generator = nullptr;
    // A ratio this close to 1 keeps the price at practically 1 through all the purchases, so the
    // purchased count doubles as a count of timer runs.
    BuildingData& data = Data("Nebula Generator", 1.0, 1.0000001, 0.0, 0.0);
    Load([&](Engine::Scene& scene) { generator = &AddTier<NebulaGenerator>(scene, data); });
    Refs::Ascendancy().AutobuyNebulaGenerator = true;
    auto& purchased = Refs::FopBuildings().NebulaGenerator.NumberPurchased;
    // Each run buys exactly one: the stock pays for one, not two, and is refilled in between.
    const auto refill = [] { Refs::FopCurrencies().StellarParticles = 1.5; };

    refill();
    Steps(1);
    EXPECT_EQ(purchased, 1.0) << "first run without delay";
    // Sixty frames cover one second, which holds ten runs at 0.1 s intervals: 1 + 10 = 11. The
    // refill before each frame makes sure that no run finds the stock empty.
    for (int frame = 0; frame < 60; ++frame)
    {
        refill();
        Steps(1);
    }
    EXPECT_EQ(purchased, 11.0) << "then every 0.1 s";

    generator->SetEnabled(false);
    refill();
    // Half a second would hold five more runs, and the stock is full, so an unchanged count means
    // the timer itself has stopped.
    Steps(30);
    EXPECT_EQ(purchased, 11.0) << "the timer stops while disabled";
}

TEST_F(BuildingTests, RowVisibilityFollowsTheUnlockKeyAndHidesAutomatedRowsOnRequest)
{
    Row row;
    NebulaGenerator* generator = nullptr;
    BuildingData& data = Generators();
    Load(
        [&](Engine::Scene& scene)
        {
            row = MakeRow(scene, "Generator");
            generator = &AddTier<NebulaGenerator>(scene, data, &row);
            generator->buildingUnlockKey = UnlockKeys::Introduction;
        });
    auto& unlocks = StaticReferences::LiveTree().Unlocks;

    // Visibility is worked out again when this event is raised, so the test raises it after each
    // change of key or setting.
    FoundationOfProductionEvents::OnAutomatedBuildingsHideShow();
    EXPECT_FALSE(row.object->ActiveSelf()) << "an absent key reads as locked";

    unlocks[UnlockKeys::Introduction] = true;
    FoundationOfProductionEvents::OnAutomatedBuildingsHideShow();
    EXPECT_TRUE(row.object->ActiveSelf());

    Refs::SetHideAutomatedBuildings(true);
    FoundationOfProductionEvents::OnAutomatedBuildingsHideShow();
    EXPECT_TRUE(row.object->ActiveSelf()) << "not automated: hiding changes nothing";

    // Hiding needs both the player's setting and automation of this tier. The particles are there
    // for the purchase checked below.
    Refs::Ascendancy().AutobuyNebulaGenerator = true;
    Refs::FopCurrencies().StellarParticles = 100.0;
    FoundationOfProductionEvents::OnAutomatedBuildingsHideShow();
    EXPECT_FALSE(row.object->ActiveSelf());
    // The component sits on a separate logic object, not on the row. Hiding the row therefore
    // leaves its timer running, and that is what keeps automated tiers buying out of sight.
    EXPECT_TRUE(generator->GetGameObject().ActiveInHierarchy()) << "the building itself stays active";
    Steps(1);
    EXPECT_GT(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0) << "a hidden tier keeps buying";

    // The hide setting is switched off again so that the missing unlock alone must hide the row.
    unlocks[UnlockKeys::Introduction] = false;
    Refs::SetHideAutomatedBuildings(false);
    FoundationOfProductionEvents::OnAutomatedBuildingsHideShow();
    EXPECT_FALSE(row.object->ActiveSelf());
}

TEST_F(BuildingTests, NamesShakeWhileTimeStandsStill)
{
    Row row;
    BuildingData& data = Generators();
    LoadTierOnRow<NebulaGenerator>(data, row, "Generator");
    // One step lets the loaded tier draw its name while the stored scale is still 0, which adds
    // the shake tag in front.
    Steps(1);
    EXPECT_EQ(row.name->GetText(), "<shake>Nebula Generator") << "a fresh tree stores scale 0";

    StaticReferences::SetTimeScale(1.0f);
    ::Corvanta::EventHandler::UpdateTextsForTimeScale();
    EXPECT_EQ(row.name->GetText(), "Nebula Generator");
}

TEST_F(BuildingTests, RowTextsOfACreatingTier)
{
    Row row;
    BuildingData& data = Generators();
    data.Stat(StatType::FopProduction)->CacheStat();
    LoadTierOnRow<NebulaGenerator>(data, row, "Generator");
    StaticReferences::SetTimeScale(1.0f);
    Refs::SetResurgenceProductionMultiplier(1.0);
    auto& own = Refs::FopBuildings().NebulaGenerator;
    own.NumberPurchased = 3.0;
    // The fractional count makes owned 3.5 and purchased 3, so the two numbers in the owned text
    // can't be swapped unnoticed. The rates become 3.5 × 2 = 7 dust and 3.5 × 0.5 = 1.75 cradles
    // per second.
    own.NumberCreated = 0.5;
    // An amount of exactly 1 selects the singular "Dust Produced", while 7 selects the plural
    // "Cradles Created".
    own.Produced = 1.0;
    own.Created = 7.0;
    // The fields are, in order, lifetime purchased, produced and created, as the three lifetime
    // lines expected below show.
    Refs::Stats().NebulaGeneratorStats = {3.0, 1.0, 12.0};
    Refs::FopCurrencies().StellarParticles = 20.0;
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy1);

    FoundationOfProductionEvents::OnUpdateUI();

    EXPECT_EQ(row.owned->GetText(), "<color=#98C560>" + N(3.5) + "</color> (+<color=#91CC95>" + N(3.0) + "</color>)");
    EXPECT_EQ(row.production->GetText(), "<b>Produces</b> | <color=#98C560>" + N(7.0) +
                                             "</color> <color=#A5A5A5>Dusts /s</color>\n<b>Creates</b> | "
                                             "<color=#98C560>" +
                                             N(1.75) + "</color> <color=#A5A5A5>Cradles /s</color>");
    EXPECT_EQ(row.additionalInfo->GetText(),
              "<b>Dust Produced</b> | " + N(1.0) + "\n<b>Cradles Created</b> | " + N(7.0) +
                  "<line-height=120%>\n</line-height><b>Lifetime Dust Produced</b> | " + N(1.0) +
                  "\n<b>Lifetime Cradles Created</b> | " + N(12.0) +
                  "<line-height=120%>\n</line-height><b>Lifetime Purchased</b> | " + N(3.0));
    // With three purchased the next one costs 10 × 1.5^3 = 33.75. The stock of 20 is short, so the
    // button is locked and both numbers in the cost line are red.
    const double price = 10.0 * std::pow(1.5, 3.0);
    EXPECT_EQ(row.buyText->GetText(), "Buy (1)");
    EXPECT_FALSE(row.buyButton->Interactable());
    EXPECT_EQ(row.cost->GetText(), "<b>Cost</b> | <color=#C56260>" + N(20.0) + "</color>/ <color=#C56260>" + N(price) +
                                       "</color> <color=#A5A5A5>Particles");
    const std::string& h = ::Corvanta::Oracle::colorHighlight;
    EXPECT_EQ(row.upgradesMath->GetText(),
              h + "<b>Production</b></color>\n" + data.Stat(StatType::FopProduction)->CachedBreakdown() + "\n" + h +
                  "<b>Creation</b></color>\n" + data.Stat(StatType::FopCreation)->CachedBreakdown() + "\n\n" + h +
                  "<b>Cost Multiplier</b></color>\n" + data.Stat(StatType::FopCostMultiplier)->CachedBreakdown());

    // A stock equal to the price counts as affordable: the button unlocks and the cost line
    // changes colour.
    Refs::FopCurrencies().StellarParticles = price;
    Refs::SetAscended(true);
    Refs::SetContinuumProductionBuff(2.0);
    FoundationOfProductionEvents::OnUpdateUI();
    EXPECT_TRUE(row.buyButton->Interactable());
    EXPECT_TRUE(row.cost->GetText().starts_with("<b>Cost</b> | <color=#B6FFFF>"));
    // After Ascendancy the info text gains a leading Continuum line. With a buff of 2 and three
    // purchased it shows 2 × (log10(4) + 1), about 3.2.
    EXPECT_TRUE(row.additionalInfo->GetText().starts_with("<b>Continuum Multiplier</b> | " + h +
                                                          N(2.0 * (std::log10(4.0) + 1.0)) + "</color>\n\n"));
}

TEST_F(BuildingTests, RowTextsOfATierThatDoesNotCreate)
{
    Row row;
    BuildingData& data = Data("Star Cradle", 1.0, 1.1, 1.0, 0.0, false);
    LoadTierOnRow<StarCradle>(data, row, "Cradle");
    StaticReferences::SetTimeScale(1.0f);
    Refs::SetResurgenceProductionMultiplier(1.0);
    Steps(1);
    EXPECT_EQ(row.owned->GetText(), "") << "a tier that does not create is first drawn by the redraw event";

    // Without creation, the bracketed purchased count and the "Creates" line disappear, and the
    // cost and buy texts stay empty because this tier isn't bought. A rate of 1 takes the singular
    // unit, while a produced amount of 0 takes the plural.
    FoundationOfProductionEvents::OnUpdateUI();
    EXPECT_EQ(row.owned->GetText(), "<color=#98C560>" + N(1.0) + "</color>");
    EXPECT_EQ(row.production->GetText(),
              "<b>Produces</b> | <color=#98C560>" + N(1.0) + "</color> <color=#A5A5A5>Dust /s</color>");
    EXPECT_EQ(row.additionalInfo->GetText(), "<b>Dusts Produced</b> | " + N(0.0) +
                                                 "<line-height=120%>\n</line-height><b>Lifetime Dusts Produced</b> | " +
                                                 N(0.0) + "<line-height=120%></line-height>");
    EXPECT_EQ(row.cost->GetText(), "");
    EXPECT_EQ(row.buyText->GetText(), "");
}

TEST_F(BuildingTests, TheProductionLineNamesOneUnitOnlyWithinATenthOfAPercent)
{
    NebulaGenerator generator;
    generator.buildingData = &Data("Nebula Generator", 10.0, 1.5, 1.0, 0.0);
    StaticReferences::SetTimeScale(1.0f);
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 1.0;

    // One generator at a rate of 1 makes the multiplier equal to the displayed rate. Rates 0.05 %
    // away from 1 on either side read as one unit, while 1.002 is 0.2 % away and takes the plural.
    struct Case
    {
        double multiplier;
        std::string unit;
    } cases[] = {{1.0005, "Dust /s"}, {1.002, "Dusts /s"}, {0.9995, "Dust /s"}};
    for (const Case& c : cases)
    {
        Refs::SetResurgenceProductionMultiplier(c.multiplier);
        EXPECT_NE(generator.ProductionString().find("<color=#A5A5A5>" + c.unit + "</color>"), std::string::npos)
            << c.multiplier;
    }
}

TEST_F(BuildingTests, TheProductionTextShowsNotAvailableWithNothingOwnedOrTimeStopped)
{
    NebulaGenerator generator;
    generator.buildingData = &Generators();
    Refs::SetResurgenceProductionMultiplier(1.0);
    // Both lines fall back to N/A together, for production and for creation, in either of the two
    // situations tested.
    const std::string na = "<b>Produces</b> | <color=#C56260>N/A</color>\n<b>Creates</b> | <color=#C56260>N/A</color>";

    StaticReferences::SetTimeScale(1.0f);
    EXPECT_EQ(generator.ProductionString(), na) << "nothing owned";

    // The check in between shows that owning generators with time running does give real rates, so
    // the last N/A comes from the time scale alone.
    Refs::FopBuildings().NebulaGenerator.NumberPurchased = 2.0;
    EXPECT_NE(generator.ProductionString(), na);
    StaticReferences::SetTimeScale(0.0f);
    EXPECT_EQ(generator.ProductionString(), na) << "time stands still";
}

TEST_F(BuildingTests, TheBuyButtonBuysInThePlayersModeAndRedrawsTheRow)
{
    Row row;
    BuildingData& data = Generators();
    LoadTierOnRow<NebulaGenerator>(data, row, "Generator");
    Steps(1);
    Refs::FopCurrencies().StellarParticles = 100.0;
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    // The stock and mode were changed directly in the tree, so the row is redrawn to bring the
    // button's state up to date before it is pressed.
    FoundationOfProductionEvents::OnUpdateUI();
    ASSERT_TRUE(row.buyButton->Interactable());

    row.buyButton->Press();

    // Prices of 10, 15, 22.5 and 33.75 add up to 81.25, and a fifth generator would bring the sum
    // to 131.875. So 100 particles buy four and 18.75 remain.
    const int bought = CalcUtils::MaxAffordable(100.0, 10.0, 1.5, 0.0);
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, bought);
    EXPECT_NEAR(Refs::FopCurrencies().StellarParticles, 100.0 - CalcUtils::BuyXCost(bought, 10.0, 1.5, 0.0), 1e-9);
    // No redraw event is raised after the press, so the new owned text shows that the purchase
    // redraws the row itself.
    EXPECT_EQ(row.owned->GetText(),
              "<color=#98C560>" + N(bought) + "</color> (+<color=#91CC95>" + N(bought) + "</color>)");
}

} // namespace FoundationTests
