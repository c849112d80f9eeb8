/*
 * Checks how upgrade files in JSON become assets, and which faults make the loader refuse them.
 * The first tests hand text straight to Read, which returns the upgrades and fills a guid map and
 * a fault list that the caller passes in. The others call Load on a directory, where the results
 * go into the global asset store and the faults into the error log. Loading is all or nothing, so
 * a single fault anywhere must leave no asset behind. Because the asset store is shared, tests
 * that load into it clear it before and after.
 */
#include "src/UpgradeSystem/UpgradeSoLoader.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "src/UpgradeSystem/RorUpgradeSO.h"
#include "src/UpgradeSystem/TrUpgradeSO.h"
#include "src/UpgradeSystem/UpgradeSo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using UpgradeSystem::UpgradeSo;
using UpgradeSystem::UpgradeSoLoader;

namespace
{

// Only a label for the messages: Read gets the text itself, and no file of this name is opened.
const std::string File = "content/upgrades/t.json";

// One upgrade with every field set, in a file; `change` replaces text in it to break one field.
std::string FileWith(const std::string& upgrades)
{
    // The kind given here holds for the whole file; an upgrade that names its own kind overrides
    // it.
    return R"({"kind": "RorUpgradeSO", "upgrades": [)" + upgrades + "]}";
}
const std::string Good = R"({"name": "Faster", "guid": "g-1", "upgradeName": "Faster Clock",
    "description": "More speed", "costCurrencyType": "EternumEssence", "baseCost": 5, "costMultiplier": 1.5,
    "maxPurchases": 10, "isUnlocked": true,
    "effectGroups": [{"tags": ["Timeline"], "modifications": [
        {"statType": "TimeScale", "modifierType": "Multiplicative", "baseValue": 1.1}]}]})";

// Changes only the first match. Replacing "Faster" in Good therefore renames the asset and leaves
// its upgradeName at "Faster Clock". A pattern that isn't found fails the test, since the case
// would otherwise run on unbroken text; the text is then returned unchanged, because replace would
// throw at npos.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Runs over the content the game itself loads, so a mistake in an upgrade file shows up here.
// Guids key the saved levels, so two upgrades with the same one would share their progress.
TEST(UpgradeSoLoaderTest, RealContentLoadsWithNamesAndUniqueGuids)
{
    Engine::DataAssets::Clear();
    // The capture has to exist before Load, or errors logged during the load would be missed.
    Engine::LogCapture capture;
    ASSERT_TRUE(UpgradeSoLoader::Load(Engine::Paths::ContentDirectory()));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0);
    std::set<std::string> guids;
    for (const UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSo>())
    {
        EXPECT_FALSE(upgrade->Name().empty());
        EXPECT_FALSE(upgrade->upgradeName.empty()) << upgrade->Name();
        EXPECT_TRUE(guids.insert(upgrade->guid).second) << upgrade->guid;
    }
    Engine::DataAssets::Clear();
}

TEST(UpgradeSoLoaderTest, AFileBecomesAssetsOfItsKindWithEveryField)
{
    std::map<std::string, std::string> guids;
    std::vector<std::string> faults;
    // Gives only a name, a kind and a guid, so everything else must come from the defaults.
    const std::string second = R"({"name": "Cheap", "kind": "TrUpgradeSO", "guid": "g-2"})";
    auto upgrades = UpgradeSoLoader::Read(FileWith(Good + "," + second), File, guids, faults);
    ASSERT_TRUE(faults.empty()) << faults.front();
    // A fatal check, because the elements are indexed below.
    ASSERT_EQ(upgrades.size(), 2u);

    const UpgradeSo& faster = *upgrades[0];
    // The cast shows which class was created; the fields alone wouldn't tell the kinds apart.
    EXPECT_NE(dynamic_cast<const UpgradeSystem::RorUpgradeSO*>(&faster), nullptr);
    EXPECT_EQ(faster.Name(), "Faster");
    EXPECT_EQ(faster.guid, "g-1");
    EXPECT_EQ(faster.upgradeName, "Faster Clock");
    EXPECT_EQ(faster.description, "More speed");
    EXPECT_EQ(faster.costCurrencyType, UpgradeSystem::CurrencyType::EternumEssence);
    EXPECT_DOUBLE_EQ(faster.baseCost, 5);
    EXPECT_DOUBLE_EQ(faster.costMultiplier, 1.5);
    EXPECT_EQ(faster.maxPurchases, 10);
    EXPECT_TRUE(faster.isUnlocked);
    ASSERT_EQ(faster.effectGroups.size(), 1u);
    EXPECT_EQ(faster.effectGroups[0].tags, std::vector<std::string>{"Timeline"});
    ASSERT_EQ(faster.effectGroups[0].modifications.size(), 1u);
    EXPECT_EQ(faster.effectGroups[0].modifications[0].statType, UpgradeSystem::StatType::TimeScale);
    EXPECT_EQ(faster.effectGroups[0].modifications[0].modifierType, UpgradeSystem::ModifierType::Multiplicative);
    EXPECT_DOUBLE_EQ(faster.effectGroups[0].modifications[0].baseValue, 1.1);

    // An upgrade leaves out what keeps the defaults, and may pick its own kind.
    const UpgradeSo& cheap = *upgrades[1];
    EXPECT_NE(dynamic_cast<const UpgradeSystem::TrUpgradeSO*>(&cheap), nullptr);
    EXPECT_DOUBLE_EQ(cheap.baseCost, 10);
    EXPECT_DOUBLE_EQ(cheap.costMultiplier, 1.15);
    EXPECT_EQ(cheap.maxPurchases, -1);
    EXPECT_EQ(cheap.costCurrencyType, UpgradeSystem::CurrencyType::EntropyFragments);
    // Read notes for each guid where it was used. A later duplicate can then name the place of the
    // first, also across files when the same map is passed on.
    EXPECT_EQ(guids.at("g-2"), File + ", upgrade 'Cheap'");
}

TEST(UpgradeSoLoaderTest, EachKindOfFaultIsRefusedWithItsMessage)
{
    const std::string prefix = File + ": asset 'Faster', field ";
    // Each case breaks one thing in a good file and gives the start of the first message expected.
    // A fault inside an upgrade names the asset and the path of the field, with list positions
    // counted from zero; without a name, the upgrade's position stands in for it. Cutting ten
    // characters removes the opening brace and the start of the kind, so the rest can't be parsed.
    // The hundred nested lists are well-formed JSON but are refused too, as nested too deeply.
    const struct
    {
        std::string text;
        std::string fault;
    } cases[] = {
        {FileWith(Replace(Good, R"("guid": "g-1", )", "")),
         prefix + "'guid': missing: every upgrade carries its guid from authoring, it keys the saved level"},
        {FileWith(Replace(Good, R"("g-1")", R"("")")), prefix + "'guid': missing"},
        {FileWith(Good + "," + Replace(Good, "Faster", "Again")),
         File + ": asset 'Again', field 'guid': duplicate of the guid of " + File + ", upgrade 'Faster'"},
        {FileWith(Replace(Good, "1.5", "1")), prefix + "'costMultiplier': must be above 1"},
        {FileWith(Replace(Good, "1.5", "0.5")), prefix + "'costMultiplier': must be above 1"},
        {FileWith(Replace(Good, R"("baseCost": 5)", R"("baseCost": 0)")), prefix + "'baseCost': must be above 0"},
        {FileWith(Replace(Good, R"("baseCost": 5)", R"("baseCost": -3)")), prefix + "'baseCost': must be above 0"},
        {FileWith(Replace(Good, R"("TimeScale")", R"("Speed")")),
         prefix + "'effectGroups[0].modifications[0].statType': unknown value 'Speed'"},
        {FileWith(Replace(Good, R"("Multiplicative")", R"("multiplicative")")),
         prefix + "'effectGroups[0].modifications[0].modifierType': unknown value 'multiplicative'"},
        {FileWith(Replace(Good, R"("EternumEssence")", R"("Gold")")),
         prefix + "'costCurrencyType': unknown value 'Gold'"},
        {FileWith(Replace(Good, R"("EternumEssence")", "2")), prefix + "'costCurrencyType': must be one of"},
        {FileWith(Replace(Good, R"("statType": "TimeScale", )", "")),
         prefix + "'effectGroups[0].modifications[0].statType': missing"},
        {FileWith(Replace(Good, R"("maxPurchases": 10)", R"("maxPurchases": 2.5)")),
         prefix + "'maxPurchases': must be a whole number"},
        {FileWith(Replace(Good, R"("baseCost")", R"("basecost")")), prefix + "'basecost': unknown field"},
        {FileWith(Replace(Good, R"("name": "Faster", )", "")), File + ": asset 'upgrades[0]', field 'name': missing"},
        {Replace(FileWith(Good), "RorUpgradeSO", "ResearchUpgrade"), File + ": field 'kind': unknown value"},
        {R"({"upgrades": 3})", File + ": field 'upgrades': must be a list of objects"},
        {FileWith(Good).substr(10), File + ": not valid JSON"},
        {std::string(100, '[') + std::string(100, ']'), File + ": not valid JSON"},
    };
    for (const auto& c : cases)
    {
        // Made anew for each case: with a shared map, the guid g-1 of an earlier case would be
        // reported as a duplicate in the next.
        std::map<std::string, std::string> guids;
        std::vector<std::string> faults;
        auto upgrades = UpgradeSoLoader::Read(c.text, File, guids, faults);
        // One faulty upgrade empties the whole result. In the duplicate case the first upgrade is
        // fine by itself and is still not returned.
        EXPECT_TRUE(upgrades.empty()) << c.fault;
        ASSERT_FALSE(faults.empty()) << c.fault;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The table may leave out the end of a message, such as the parser's details.
        EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0] << "\n  wanted: " << c.fault;
    }
}

// Gives each test a content directory of its own on disk. The process id in its name keeps test
// programs that run at the same time apart.
class UpgradeSoLoaderFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::DataAssets::Clear();
        root = std::filesystem::temp_directory_path() / ("corvanta-upgrades-" + std::to_string(::getpid()));
        // An earlier process with the same id may have left files here, and Load would pick them
        // up.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "upgrades");
    }
    void TearDown() override
    {
        Engine::DataAssets::Clear();
        std::filesystem::remove_all(root);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before Load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / "upgrades" / name) << text; }
    std::filesystem::path root;
};

TEST_F(UpgradeSoLoaderFilesTest, FilesLoadInNameOrderAndAGuidUsedTwiceAcrossFilesLoadsNothing)
{
    // The files are written b first and then a, so finding "First" in front shows that the order
    // comes from the names and not from when they were written. The text file must be passed over
    // without a fault.
    Write("b.json", FileWith(Replace(Good, "Faster", "Second")));
    Write("a.json", FileWith(Replace(Replace(Good, "Faster", "First"), "g-1", "g-0")));
    Write("notes.txt", "not content");
    ASSERT_TRUE(UpgradeSoLoader::Load(root));
    std::vector<UpgradeSo*> loaded = Engine::DataAssets::FindAll<UpgradeSo>();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->Name(), "First");
    EXPECT_EQ(loaded[1]->Name(), "Second");

    // Without this, the assets of the first load would still be there and the check for an empty
    // store would fail.
    Engine::DataAssets::Clear();
    // This copy keeps the guid g-1 that b.json already uses. The files are read in name order, so
    // c.json is the one reported and b.json is named as the first user.
    Write("c.json", FileWith(Replace(Good, "Faster", "Copy")));
    Engine::LogCapture capture;
    EXPECT_FALSE(UpgradeSoLoader::Load(root));
    EXPECT_TRUE(Engine::DataAssets::FindAll<UpgradeSo>().empty());
    // Messages name the files as content/upgrades/..., whatever directory was really loaded.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "content/upgrades/c.json: asset 'Copy', field 'guid': duplicate of the guid of "
                                 "content/upgrades/b.json, upgrade 'Second'"));
}

// The unreadable first file must not end the load: the second file is still read, and its own
// fault is logged in the same run.
TEST_F(UpgradeSoLoaderFilesTest, EveryBrokenFileIsReported)
{
    Write("a.json", "{");
    Write("b.json", FileWith(Replace(Good, "1.5", "1")));
    Engine::LogCapture capture;
    EXPECT_FALSE(UpgradeSoLoader::Load(root));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "content/upgrades/a.json: not valid JSON"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "content/upgrades/b.json: asset 'Faster'"));
    EXPECT_EQ(Engine::DataAssets::Count(), 0);
}

} // namespace
