/*
 * Checks how the Foundation's content files are read: complete content registers its assets with
 * DataAssets, and faulty content yields messages naming the file, asset and field. The fault tests
 * build JSON text in memory and hand it to the readers, which collect messages in a list. The
 * loading tests go through FoundationContent::Load on a directory and look at the registry and the
 * captured log. The registry is shared by the whole process, so it is emptied around each test.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"

namespace FoundationTests
{

using FoundationOfProgressNameSpace::FoundationContent;
using FoundationOfProgressNameSpace::BuildingScriptables::BuildingData;
using FoundationOfProgressNameSpace::BuildingScriptables::BuildingRowData;
using FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockData;
using UnlockNexus::UnlockKeys;

class FoundationContentTests : public ::testing::Test
{
protected:
    // Clearing beforehand as well as afterwards keeps assets registered by other tests out of the
    // counts below.
    void SetUp() override { Engine::DataAssets::Clear(); }
    void TearDown() override { Engine::DataAssets::Clear(); }

    // A valid buildings file in which the given Nova Spire fields replace the authored ones.
    static std::string BuildingsWith(const std::string& novaSpireFields, const std::string& extraAsset = "")
    {
        // The text is assembled from the reader's own tier list, so each tier gets a building and
        // a row, and a test departs from a valid file only in the parts it passes in.
        std::string text = R"({"buildings": [)";
        for (std::string_view tier : FoundationContent::TierNames)
        {
            // Only NovaSpire takes the replacement, and an empty string keeps the authored
            // numbers. Replacement fields must include everything the asset needs, because they
            // replace the whole group and not single values.
            const std::string fields = tier == "NovaSpire" && !novaSpireFields.empty()
                                           ? novaSpireFields
                                           : R"("costExponent": 1.1, "baseCost": 10, "baseProduction": 1,
                                               "baseCreation": 0.5)";
            text += R"({"name": ")" + std::string(tier) + R"(", "buildingName": "B", )" + fields +
                    R"(, "producedCurrencyName": "c", "requiredCurrencyName": "c", "producedBuildingName": "b",
                    "pluralProducedCurrencyName": "cs", "pluralRequiredCurrencyName": "cs",
                    "pluralProducedBuildingName": "bs"},)";
        }
        // An extra asset follows the eight tiers and so has index 8. Callers end it with a comma
        // like the generated entries, and the one trailing comma is then removed because JSON does
        // not allow it.
        text += extraAsset;
        if (text.back() == ',')
            text.pop_back();
        text += R"(], "rows": [)";
        for (std::string_view tier : FoundationContent::TierNames)
            text += R"({"name": ")" + std::string(tier) + R"(", "buildingUnlockKey": "Introduction", "lore": "l"},)";
        text.pop_back();
        return text + "]}";
    }

    // Reads into throwaway assets, so nothing reaches the registry. The path is only a label for
    // the messages here, since the content is passed as text.
    static std::vector<std::string> Faults(const std::string& text)
    {
        FoundationContent::Assets assets;
        std::vector<std::string> faults;
        FoundationContent::ReadBuildings(text, "content/foundation/buildings.json", assets, faults);
        return faults;
    }
};

TEST_F(FoundationContentTests, TheRealContentLoadsEveryTierRowAndEntry)
{
    // The capture has to exist before Load runs, so that the empty log covers everything the
    // loading reports.
    Engine::LogCapture log;
    ASSERT_TRUE(FoundationContent::Load(Engine::Paths::ContentDirectory()));
    EXPECT_TRUE(log.Entries().empty());

    ASSERT_EQ(Engine::DataAssets::FindAll<BuildingData>().size(), 8u);
    ASSERT_EQ(Engine::DataAssets::FindAll<BuildingRowData>().size(), 8u);
    ASSERT_EQ(Engine::DataAssets::FindAll<ResurgenceUnlockData>().size(), 8u);
    const BuildingData* cradle = Engine::DataAssets::Find<BuildingData>("StarCradle");
    ASSERT_NE(cradle, nullptr);
    EXPECT_FALSE(cradle->creates) << "the base tier is created by the Nebula Generators, never bought";
    // The stats aren't part of the file; finding three of them shows that loading also wakes the
    // assets.
    EXPECT_EQ(cradle->UpgradableStats.size(), 3u) << "the stats are built when the asset wakes";
    EXPECT_EQ(Engine::DataAssets::Find<BuildingRowData>("NebulaGenerator")->buildingUnlockKey,
              UnlockKeys::Introduction);
    EXPECT_EQ(Engine::DataAssets::Find<BuildingRowData>("InfinityCrucible")->buildingUnlockKey,
              UnlockKeys::InfinityCrucible);
}

TEST_F(FoundationContentTests, FaultsNameTheFileTheAssetAndTheField)
{
    const std::string file = "content/foundation/buildings.json: ";
    // Each case breaks one rule and gives the message it must cause. Boundaries matter: a price
    // ratio of exactly 1 is refused, and rates may be 0 but not −1. An asset without a name is
    // identified by its list position, counted from zero, hence 'buildings[8]' for the ninth.
    struct Case
    {
        const char* what;
        std::string text;
        std::string fault;
    } cases[] = {
        {"ratio of 1", BuildingsWith(R"("costExponent": 1, "baseCost": 10, "baseProduction": 1, "baseCreation": 0)"),
         file + "asset 'NovaSpire', field 'costExponent': must be above 1"},
        {"missing field", BuildingsWith(R"("costExponent": 1.1, "baseProduction": 1, "baseCreation": 0)"),
         file + "asset 'NovaSpire', field 'baseCost': missing"},
        {"wrong type",
         BuildingsWith(R"("costExponent": "1.1", "baseCost": 10, "baseProduction": 1, "baseCreation": 0)"),
         file + "asset 'NovaSpire', field 'costExponent': must be a finite number"},
        {"fractional order",
         BuildingsWith(
             R"("costExponent": 1.1, "baseCost": 10, "baseProduction": 1, "baseCreation": 0, "sortOrder": 2.5)"),
         file + "asset 'NovaSpire', field 'sortOrder': must be a whole number"},
        {"unnamed asset", BuildingsWith("", R"({"buildingName": "B"},)"),
         file + "asset 'buildings[8]', field 'name': missing"},
        {"negative rate",
         BuildingsWith(R"("costExponent": 1.1, "baseCost": 10, "baseProduction": -1, "baseCreation": 0)"),
         file + "asset 'NovaSpire', field 'baseProduction': must be at least 0"},
        {"misspelt field",
         BuildingsWith(R"("costExponent": 1.1, "baseCost": 10, "baseProdution": 1, "baseCreation": 0)"),
         file + "asset 'NovaSpire', field 'baseProdution': unknown field"},
        {"duplicate", BuildingsWith("", R"({"name": "NovaSpire"},)"),
         file + "asset 'NovaSpire', field 'name': duplicate"},
        {"unknown asset", BuildingsWith("", R"({"name": "Nova"},)"),
         file + "asset 'Nova', field 'name': not one of the eight buildings"},
        {"unknown key",
         std::string(
             R"({"buildings": [], "rows": [{"name": "StarCradle", "buildingUnlockKey": "Cradles", "lore": "l"}]})"),
         file + "asset 'StarCradle', field 'buildingUnlockKey': 'Cradles' is not an unlock key"},
        {"missing asset", std::string(R"({"buildings": [], "rows": []})"),
         file + "asset 'InfinityCrucible', field 'name': missing"},
        {"not a list", std::string(R"({"buildings": {}, "rows": []})"),
         file + "field 'buildings': must be a list of objects"},
        {"not JSON", std::string("{\"buildings\": ["), "content/foundation/buildings.json: not valid JSON"},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::string> faults = Faults(c.text);
        bool found = false;
        // One mistake can cause several faults: a misspelt field also leaves the real one missing,
        // and an empty list leaves all eight tiers missing. So the expected message may stand
        // anywhere in the list, and comparing only its start allows further detail after it.
        for (const std::string& f : faults)
            found = found || f.starts_with(c.fault);
        EXPECT_TRUE(found) << c.what << ": " << (faults.empty() ? "no fault" : faults.front());
    }
    // The unchanged file is the control: it has no faults, so those found in the cases built from
    // it come from the change made there.
    EXPECT_TRUE(Faults(BuildingsWith("")).empty());
}

TEST_F(FoundationContentTests, ResurgenceEntriesNeedEachOfTheEightOnceWithAPrice)
{
    FoundationContent::Assets assets;
    std::vector<std::string> faults;
    // The single entry is named properly but has a negative price, and the other seven are absent.
    // This yields both kinds of fault in one reading.
    FoundationContent::ReadResurgenceEntries(
        R"({"entries": [{"name": "autoBuyNovaSpire", "cost": -1, "upgradeText": "x"}]})",
        "content/foundation/resurgence.json", assets, faults);

    ASSERT_FALSE(faults.empty());
    // Faults inside the entries come before those for absent entries, so the bad price is first
    // and a missing name is last.
    EXPECT_EQ(faults.front(),
              "content/foundation/resurgence.json: asset 'autoBuyNovaSpire', field 'cost': must be at least 0");
    EXPECT_EQ(faults.back(),
              "content/foundation/resurgence.json: asset 'autoBuyInfinityCrucible', field 'name': missing");
}

TEST_F(FoundationContentTests, BrokenContentLoadsNothingAndLogsEachFault)
{
    const auto directory = std::filesystem::temp_directory_path() / "corvanta-foundation-content";
    std::filesystem::create_directories(directory / "foundation");
    {
        // The stream is a temporary that is destroyed at the end of the statement, which flushes
        // and closes the file before Load opens it.
        std::ofstream(directory / "foundation/buildings.json")
            << BuildingsWith(R"("costExponent": 0.9, "baseCost": 10, "baseProduction": 1, "baseCreation": 0)");
    }
    // A file left behind by an earlier run would change the result; removing one that doesn't
    // exist is not an error.
    std::filesystem::remove(directory / "foundation/resurgence.json");
    Engine::LogCapture log;

    EXPECT_FALSE(FoundationContent::Load(directory));

    // Nothing is registered when loading fails, so the game can't end up with part of its content.
    EXPECT_EQ(Engine::DataAssets::Count(), 0);
    // One entry is for the ratio of 0.9 and one for the absent file. Load therefore goes on to the
    // second file after finding a fault in the first, and reports both at once.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[1].message, "content/foundation/resurgence.json: cannot be read");
    std::filesystem::remove_all(directory);
}

} // namespace FoundationTests
