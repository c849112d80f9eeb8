/*
 * These tests check the rifts' authored data in two ways. Small JSON texts assembled by the
 * helpers go through the readers, which must either return filled records or add a fault naming
 * the place. The real content directory is then loaded to check the balance: how many syntheses
 * the first fragment takes, and how long forty scaled hours last. Loaded assets live in a store
 * shared by the whole process, so the tests clear it before and after use.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "RiftsFixture.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/TemporalRiftNamespace/TemporalRiftsContent.h"
#include "src/TimeManagement/TimelineContent.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"
#include "tests/src/Utilities/ContentFaults.h"

namespace RiftTests
{

namespace
{

using ContentTests::HasFault;

// `stats` is the inside of the JSON object without its braces, so a case can leave out a stat or
// add another.
std::string Converter(const std::string& name, const std::string& stats)
{
    return R"({"name": ")" + name + R"(", "tags": ["EssenceConverter"], "UpgradableStats": {)" + stats + "}}";
}

// The complete pair a converter needs; cases take it as it is when the fault lies elsewhere.
const std::string BothStats =
    R"("EssenceConverterDuration": {"baseValue": 30}, "EssenceConverterGainMultiplier": {"baseValue": 1})";

// The five converters, with `replaced` standing in for the Chronotons converter.
std::string Converters(const std::string& replaced)
{
    // The whole record is exchanged and not just its values, so a case can also change the name.
    // Putting in a second Chronicles makes a duplicate, and a misspelt name leaves Chronotons
    // missing.
    std::string list;
    for (const char* name : {"StellarParticles", "EntropyFragments", "Chronotons", "TemporalWorkers", "Chronicles"})
    {
        if (!list.empty())
            list += ",";
        // The name is turned into a string first, because comparing two char pointers would
        // compare addresses and not letters.
        list += std::string(name) == "Chronotons" ? replaced : Converter(name, BothStats);
    }
    return R"({"converters": [)" + list + "]}";
}

// `extra` follows the closing brace of the stats, so it must begin with a comma to keep the JSON
// well formed.
std::string Synthesis(const std::string& stats, const std::string& extra = "")
{
    return R"({"tags": ["EssenceSynthesis"], "UpgradableStats": {)" + stats + "}" + extra + "}";
}

const std::string BothSteps =
    R"("EssenceSynthesisCostIncrease": {"baseValue": 10}, "EssenceSynthesisCostDecrease": {"baseValue": 5})";

} // namespace

TEST(TemporalRiftsContentTests, WellFormedConvertersAndSynthesisLoadWithTheirValues)
{
    // The readers report through this list, so an empty list is the sign of success for both
    // calls.
    std::vector<std::string> faults;
    auto converters =
        TemporalRiftsContent::ReadConverters(Converters(Converter("Chronotons", BothStats)), "c.json", faults);
    auto synthesis =
        TemporalRiftsContent::ReadSynthesis(Synthesis(BothSteps, R"(, "recalibrationX": 100)"), "s.json", faults);
    ASSERT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(converters.size(), 5u);
    // The third record keeps its place in the list, and its type is found from its name, since the
    // JSON has no field for it.
    EXPECT_EQ(converters[2]->Name(), "Chronotons");
    EXPECT_EQ(converters[2]->essenceType, EssenceType::Chronotons);
    EXPECT_EQ(converters[2]->UpgradableStats.at(StatType::EssenceConverterDuration).CachedValue(), 30.0);
    ASSERT_TRUE(synthesis);
    // Only this value was given in the text. The maximum time next to it keeps its default, so a
    // record may name just what it changes.
    EXPECT_EQ(synthesis->recalibrationX, 100.0);
    EXPECT_EQ(synthesis->recalibrationMaxTime, 600.0) << "left out: the component's own value";
    EXPECT_EQ(synthesis->UpgradableStats.at(StatType::EssenceSynthesisCostDecrease).CachedValue(), 5.0);
}

// A converter or the synthesis without one of its stats is refused at load, naming the file, the record and the
// stat; so are the other faults that would break the rules at run time.
TEST(TemporalRiftsContentTests, BrokenRecordsNameFileRecordAndField)
{
    // One of the two texts is faulty in each case and the other is sound. The limits differ: a
    // duration must be above 0, while a cost step may be 0 but not -1. A minimum time of 700 is
    // refused although the text gives no maximum, because it is checked against the default of
    // 600.
    const struct
    {
        std::string converters;
        std::string synthesis;
        std::string fault;
    } cases[] = {
        {Converters(Converter("Chronotons", R"("EssenceConverterDuration": {"baseValue": 30})")), Synthesis(BothSteps),
         "c.json: asset 'Chronotons', field 'UpgradableStats.EssenceConverterGainMultiplier': missing"},
        {Converters(Converter("Chronotons", R"("EssenceConverterGainMultiplier": {"baseValue": 1})")),
         Synthesis(BothSteps), "c.json: asset 'Chronotons', field 'UpgradableStats.EssenceConverterDuration': missing"},
        {Converters(R"({"name": "Chronotons", "tags": []})"), Synthesis(BothSteps),
         "c.json: asset 'Chronotons', field 'UpgradableStats': missing"},
        {Converters(Converter(
             "Chronotons",
             R"("EssenceConverterDuration": {"baseValue": 0}, "EssenceConverterGainMultiplier": {"baseValue": 1})")),
         Synthesis(BothSteps), "field 'UpgradableStats.EssenceConverterDuration.baseValue': must be above 0"},
        {Converters(Converter("Chronotons", BothStats + R"(, "FopProduction": {"baseValue": 1})")),
         Synthesis(BothSteps), "field 'UpgradableStats.FopProduction': not a stat of this record"},
        {Converters(Converter("None", BothStats)), Synthesis(BothSteps),
         "asset 'None', field 'name': not one of the five stocks"},
        {Converters(Converter("Chronicles", BothStats)), Synthesis(BothSteps),
         "asset 'Chronicles', field 'name': duplicate"},
        {Converters(Converter("Chronotrons", BothStats)), Synthesis(BothSteps),
         "asset 'Chronotons', field 'name': missing"},
        {Converters(Converter("Chronotons", BothStats)),
         Synthesis(R"("EssenceSynthesisCostDecrease": {"baseValue": 5})"),
         "s.json: asset 'EssenceSynthesis', field 'UpgradableStats.EssenceSynthesisCostIncrease': missing"},
        {Converters(Converter("Chronotons", BothStats)),
         Synthesis(R"("EssenceSynthesisCostIncrease": {"baseValue": 10})"),
         "s.json: asset 'EssenceSynthesis', field 'UpgradableStats.EssenceSynthesisCostDecrease': missing"},
        {Converters(Converter("Chronotons", BothStats)),
         Synthesis(
             R"("EssenceSynthesisCostIncrease": {"baseValue": 10}, "EssenceSynthesisCostDecrease": {"baseValue": -1})"),
         "field 'UpgradableStats.EssenceSynthesisCostDecrease.baseValue': must be at least 0"},
        {Converters(Converter("Chronotons", BothStats)), Synthesis(BothSteps, R"(, "recalibrationX": 0)"),
         "field 'recalibrationX': must be above 0"},
        {Converters(Converter("Chronotons", BothStats)), Synthesis(BothSteps, R"(, "recalibrationMinTime": 700)"),
         "field 'recalibrationMinTime': must not exceed recalibrationMaxTime"},
    };
    for (const auto& c : cases)
    {
        // A new list for each case, shared by both readers, so a fault left from an earlier case
        // cannot satisfy the check.
        std::vector<std::string> faults;
        TemporalRiftsContent::ReadConverters(c.converters, "c.json", faults);
        TemporalRiftsContent::ReadSynthesis(c.synthesis, "s.json", faults);
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.fault << "\n got: " << (faults.empty() ? "none" : faults.front());
    }
}

// The authored rifts played round the five stocks as they stand when the realm opens: the first fragment comes
// after a handful of syntheses, not after thousands.
class AuthoredRiftsTest : public RiftsTest
{
protected:
    // The store is cleared before loading, so that assets left by an earlier test do not mix with
    // the authored ones. If loading fails, the assertion keeps the test body from running on
    // missing data.
    void SetUp() override
    {
        RiftsTest::SetUp();
        Engine::DataAssets::Clear();
        ASSERT_TRUE(TemporalRiftsContent::Load(Engine::Paths::ContentDirectory()));
    }
    // The realm goes first and the assets after it, in the reverse order of SetUp.
    void TearDown() override
    {
        RiftsTest::TearDown();
        Engine::DataAssets::Clear();
    }
};

TEST_F(AuthoredRiftsTest, TheFirstFragmentComesAfterAHandfulOfSyntheses)
{
    // These point at records in the shared store, so they may be used only until it is cleared in
    // TearDown.
    const std::vector<RiftScriptables::EssenceConverterData*> authored = TemporalRiftsContent::LoadedConverters();
    ASSERT_EQ(authored.size(), Types.size());
    for (std::size_t i = 0; i < Types.size(); ++i)
        EXPECT_EQ(authored[i]->essenceType, Types[i]) << "the panel lists the stocks in their order";

    // Builds the realm with the fixture's values; the Apply calls then put the authored ones in
    // their place, matched by index. That is why the order of the types is checked first.
    LoadRifts();
    for (std::size_t i = 0; i < Types.size(); ++i)
        TemporalRiftsContent::Apply(*authored[i], *converters[i]);
    TemporalRiftsContent::Apply(*TemporalRiftsContent::LoadedSynthesis(), *synthesis);
    const std::map<EssenceType, double> opening = {{EssenceType::StellarParticles, 1e12},
                                                   {EssenceType::EntropyFragments, 1e6},
                                                   {EssenceType::Chronotons, 1e4},
                                                   {EssenceType::TemporalWorkers, 20.0},
                                                   {EssenceType::Chronicles, 10.0}};
    for (const auto& [type, stock] : opening)
        SetStock(type, stock);

    int syntheses = 0;
    // The limit of 1000 ends the loop if the content never yields a fragment. The upper bound
    // below then fails instead of the test hanging.
    while (synthesis->CalculateSMFToGain() < 1.0 && syntheses < 1000)
    {
        // Goes round the stocks in turn: runs 0 to 4 use each of the five once, and run 5 begins
        // again with the first. This gives the cost of each converter time to fall while the
        // others work.
        const EssenceType type = Types[static_cast<std::size_t>(syntheses) % Types.size()];
        synthesis->StartSynthesis(type);
        // A refused start would add no essence and still be counted, so the test stops here and
        // names the stock.
        ASSERT_TRUE(Record(type).IsConverting) << EssenceTypeName(type);
        // One step of the converter's full duration completes the run, so the next start is not
        // refused.
        synthesis->UpdateTimers(Converter(type).Duration());
        ++syntheses;
    }
    // The lower bound guards the other side of the balance: a single synthesis must not be enough.
    EXPECT_GE(syntheses, 2);
    EXPECT_LE(syntheses, 8);
}

// Forty hours of scaled time in the rifts (the last lore key) within a day of play once the clock's upgrades of
// every realm are bought: each pass back through the rifts needs as long again in a forward realm.
TEST(TemporalRiftsContentTests, FortyScaledHoursInTheRiftsAreWithinReach)
{
    // This test has no fixture, so it clears the store itself before loading and again at the end.
    Engine::DataAssets::Clear();
    ASSERT_TRUE(TimeManagement::TimelineContent::Load(Engine::Paths::ContentDirectory()));
    ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(Engine::Paths::ContentDirectory()));
    // Additive effects are summed and multiplying ones gathered in a product, so the order in
    // which the upgrades are found does not matter.
    double added = 0.0;
    double factor = 1.0;
    for (const UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        for (const UpgradeSystem::EffectGroup& group : upgrade->effectGroups)
            for (const UpgradeSystem::Modification& modification : group.modifications)
                if (modification.statType == StatType::TimeScale &&
                    std::find(group.tags.begin(), group.tags.end(), "Timeline") != group.tags.end())
                {
                    // An upgrade without a maximum would only make it nearer.
                    if (upgrade->maxPurchases < 0)
                        continue;
                    // An effect counts as often as its upgrade can be bought: an additive 0.5 with
                    // 4 purchases adds 2, and a factor of 1.5 with 2 purchases multiplies by 2.25.
                    if (modification.modifierType == UpgradeSystem::ModifierType::Additive)
                        added += modification.baseValue * upgrade->maxPurchases;
                    else
                        factor *= std::pow(modification.baseValue, upgrade->maxPurchases);
                }
    const double base = TimeManagement::TimelineContent::Loaded()->UpgradableStats.at(StatType::TimeScale).baseValue;
    // Additions go onto the base before the factors are applied, so every multiplying upgrade also
    // raises what was added.
    const double scale = (base + added) * factor;
    // 40 hours in the rifts and as many in a forward realm make 80 scaled hours. At a scale of 4
    // they take 20 real hours; to stay under 24, the scale must be above 80 / 24, about 3.33.
    const double realHours = 2.0 * 40.0 * 3600.0 / scale / 3600.0;
    EXPECT_LT(realHours, 24.0) << "time scale " << scale;
    Engine::DataAssets::Clear();
}

} // namespace RiftTests
