/*
 * Checks how an unlock tree is read from JSON and how a finished tree is checked against the rest
 * of the content. EntryJson and TreeJson put small texts together, and Read turns such a text into
 * a tree, or into null with a list of faults. Key references, scene ids and upgrade guids are
 * checked by separate calls on a tree already read, which append to the same list. Two tests go
 * through Load instead, one with the game's own content and one with a directory that does not
 * exist. Assets sit in the shared registry Engine::DataAssets, which the fixture empties around
 * each test.
 */
#include "src/UnlockNexus/UnlockContent.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/src/Utilities/ContentFaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using UnlockNexus::UnlockContent;
using UnlockNexus::UnlockKeyNames;
using UnlockNexus::UnlockKeys;
using UnlockNexus::UnlockTreeData;

// Handed to the reader and to the checks as the file name; it comes back as the "u.json: " at the
// front of the fault texts.
const std::string File = "u.json";

// An entry's JSON with the given key, ID and children.
std::string EntryJson(const std::string& key, const std::string& id, const std::string& next = "",
                      const std::string& extra = "")
{
    // Nothing is quoted or escaped here. `next` is pasted in as list items that already carry
    // their quotes, such as "Lore3", and `extra` has to begin with its own comma, as in ,
    // "Unlock": true.
    return R"({"key": ")" + key + R"(", "ID": ")" + id + R"(", "NextUnlockIds": [)" + next + "]" + extra + "}";
}

// Both arguments go between the brackets unchanged, so the caller puts the commas between several
// entries.
std::string TreeJson(const std::string& base, const std::string& children)
{
    return R"({"BaseUnlocks": [)" + base + R"(], "ChildUnlocksDict": [)" + children + "]}";
}

// A refused text gives null and at least one fault; an accepted one gives a tree owned by the
// caller and leaves `faults` as it was.
std::unique_ptr<UnlockTreeData> Read(const std::string& text, std::vector<std::string>& faults)
{
    return UnlockContent::Read(text, File, faults);
}

// The registry outlives a single test, so it is cleared on both sides: rows or upgrades added by
// one test would otherwise be found by the next.
class UnlockContentTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::DataAssets::Clear(); }
    void TearDown() override { Engine::DataAssets::Clear(); }
};

using ContentTests::HasFault;

// Runs on the shipped content, so an edit to the content files can break this test without any
// change in code.
TEST_F(UnlockContentTest, TheRealTreeHoldsEveryKeyAndOpensTheFirstFoundationRowsFromTheStart)
{
    Engine::LogCapture log;
    // The building rows examined below come from this load, since the registry was empty before
    // it.
    ASSERT_TRUE(FoundationOfProgressNameSpace::FoundationContent::Load(Engine::Paths::ContentDirectory()));
    ASSERT_TRUE(UnlockContent::Load(Engine::Paths::ContentDirectory()));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    const UnlockTreeData* tree = UnlockContent::Loaded();
    ASSERT_NE(tree, nullptr);
    for (UnlockKeys key : UnlockKeyNames::All())
        EXPECT_NE(tree->Find(key), nullptr) << UnlockKeyNames::Name(key);

    const auto rows =
        Engine::DataAssets::FindAll<FoundationOfProgressNameSpace::BuildingScriptables::BuildingRowData>();
    // Has to be fatal, because the loop below takes rows[0] and rows[1] without another check.
    ASSERT_GE(rows.size(), 2u);
    for (const auto* row : {rows[0], rows[1]})
    {
        const UnlockNexus::UnlockEntryData* entry = tree->Find(row->buildingUnlockKey);
        ASSERT_NE(entry, nullptr) << row->Name();
        EXPECT_TRUE(entry->Unlocked) << row->Name() << " is open in a new game";
    }
    // Only roots are laid out at start, so every other entry must be reachable from one.
    std::set<UnlockKeys> reached;
    // A depth-first walk with its own stack: it is seeded with the roots, and each key taken off
    // it pushes that entry's children.
    std::vector<UnlockKeys> walk;
    for (const auto& root : tree->BaseUnlocks)
        walk.push_back(root.key);
    while (!walk.empty())
    {
        const UnlockKeys key = walk.back();
        walk.pop_back();
        // insert gives false in `second` for a key already reached. Skipping it lets a key be
        // listed by several parents and ends the walk even where entries loop through a root.
        if (!reached.insert(key).second)
            continue;
        for (UnlockKeys next : tree->Find(key)->NextUnlockIds)
            walk.push_back(next);
    }
    // `reached` is a set, so a key found by two routes counts once, and a total equal to Count
    // means that none was left out.
    EXPECT_EQ(reached.size(), static_cast<size_t>(UnlockKeyNames::Count));
}

TEST_F(UnlockContentTest, BrokenTreesAreRefusedNamingFileAssetAndField)
{
    // Each text breaks one rule, except the first, which is the sound tree the others are measured
    // against. The 200 nested arrays are well-formed JSON, yet they must be refused as invalid
    // too. A cycle fault is filed under the entry whose child closes the loop: for Lore3 -> Lore4
    // -> Lore3 that is Lore4.
    const struct
    {
        std::string text;
        // Part of the expected fault is enough, which is why some cases leave out the file name.
        // Where it is empty, the text must be accepted.
        std::string fault;
    } cases[] = {
        {TreeJson(EntryJson("FopPrestige", "FopPrestige", R"("FopAscend")"), EntryJson("FopAscend", "FopAscend")), ""},
        {"{\"BaseUnlocks\": [", "u.json: not valid JSON"},
        {std::string(200, '[') + std::string(200, ']'), "u.json: not valid JSON"},
        {R"({"BaseUnlocks": []})", "u.json: asset 'UnlockManager', field 'ChildUnlocksDict': missing"},
        {TreeJson(EntryJson("FopPrestige", "FopAscend"), ""),
         "u.json: asset 'FopPrestige', field 'ID': 'FopAscend' is not the entry's key 'FopPrestige'"},
        {TreeJson(R"({"key": "FopPrestige"})", ""), "asset 'FopPrestige', field 'ID': missing"},
        {TreeJson(EntryJson("StarCradle", "StarCradle"), ""),
         "asset 'StarCradle', field 'key': 'StarCradle' is not an unlock key"},
        {TreeJson(EntryJson("FopPrestige", "FopPrestige", R"("Nothing")"), ""),
         "asset 'FopPrestige', field 'NextUnlockIds': 'Nothing' is not an unlock key"},
        {TreeJson(EntryJson("FopPrestige", "FopPrestige"), EntryJson("FopPrestige", "FopPrestige")),
         "asset 'FopPrestige', field 'key': filed more than once"},
        {TreeJson(EntryJson("FopPrestige", "FopPrestige", "", R"(, "Unlock": true)"), ""),
         "asset 'FopPrestige', field 'Unlock': unknown field"},
        {TreeJson(EntryJson("FopPrestige", "FopPrestige", "", R"(, "Unlocked": "yes")"), ""),
         "asset 'FopPrestige', field 'Unlocked': must be true or false"},
        {TreeJson(EntryJson("FopPrestige", "FopPrestige", "", R"(, "UnlockedObjects": ["Tab.Zero", 3])"), ""),
         "asset 'FopPrestige', field 'UnlockedObjects': must be a list of texts"},
        {TreeJson(EntryJson("FopPrestige", "FopPrestige", "", R"(, "LockedObjects": [""])"), ""),
         "asset 'FopPrestige', field 'LockedObjects': must not hold an empty text"},
        {R"({"BaseUnlocks": [], "ChildUnlocksDict": [], "Base": []})",
         "u.json: asset 'UnlockManager', field 'Base': unknown field"},
        // The start-up walk of restored children would never end.
        {TreeJson(EntryJson("Lore2", "Lore2", R"("Lore3")"),
                  EntryJson("Lore3", "Lore3", R"("Lore4")") + "," + EntryJson("Lore4", "Lore4", R"("Lore3")")),
         "asset 'Lore4', field 'NextUnlockIds': the child entries form a cycle (Lore3 -> Lore4 -> Lore3)"},
        {TreeJson("", EntryJson("Lore5", "Lore5", R"("Lore5")")),
         "asset 'Lore5', field 'NextUnlockIds': the child entries form a cycle (Lore5 -> Lore5)"},
    };
    for (const auto& c : cases)
    {
        // Prints the JSON with a failure, since the cases share the same assertions and could not
        // be told apart by line.
        SCOPED_TRACE(c.text);
        std::vector<std::string> faults;
        const std::unique_ptr<UnlockTreeData> tree = Read(c.text, faults);
        if (c.fault.empty())
        {
            EXPECT_NE(tree, nullptr);
            // front() is evaluated only when the assertion fails, which is when the list has an
            // element.
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        EXPECT_EQ(tree, nullptr);
        // Fatal because the next line may call front(). It ends the whole test, so later cases do
        // not run after it.
        ASSERT_FALSE(faults.empty());
        EXPECT_TRUE(HasFault(faults, c.fault)) << faults.front();
    }
}

TEST_F(UnlockContentTest, ALoopThroughARootIsNoCycleSinceRootsAreNeverWalkedAsChildren)
{
    // The loop is Lore2 -> Lore3 -> Lore2 with Lore2 as a root. The cases above that are refused
    // have loops made of child entries alone, such as Lore3 and Lore4.
    std::vector<std::string> faults;
    const auto tree =
        Read(TreeJson(EntryJson("Lore2", "Lore2", R"("Lore3")"), EntryJson("Lore3", "Lore3", R"("Lore2")")), faults);
    EXPECT_NE(tree, nullptr);
    EXPECT_TRUE(faults.empty());
}

TEST_F(UnlockContentTest, KeysThatRowsResetEntriesAndGoalsNameMustBeInTheTree)
{
    auto row = std::make_unique<FoundationOfProgressNameSpace::BuildingScriptables::BuildingRowData>();
    row->SetName("NovaSpire");
    row->buildingUnlockKey = UnlockKeys::NovaSpire;
    Engine::DataAssets::Add(std::move(row));
    // Of these three names just autoBuyEternityBeacon leads to a fault below; the other two
    // contribute no missing key, which the total of 8 confirms.
    for (const char* name : {"autoBuyNebulaGenerator", "autoBuyEternityBeacon", "additionalBuildings"})
    {
        auto entry = std::make_unique<FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockData>();
        entry->SetName(name);
        Engine::DataAssets::Add(std::move(entry));
    }
    // Gathered from the registry and the goals, without a tree, so the rows and reset entries must
    // have been added before this call.
    const std::vector<UnlockContent::KeyReference> references = UnlockContent::KeyReferences();

    std::vector<std::string> faults;
    const auto tree = Read(TreeJson(EntryJson("FoundationOfResearch", "FoundationOfResearch"), ""), faults);
    ASSERT_NE(tree, nullptr);
    UnlockContent::CheckKeyReferences(*tree, references, File, faults);

    // The fault names both the missing key and the place that asks for it. These are samples, one
    // for a row, one for a reset entry and two for goals; the count below covers the rest.
    const std::vector<std::string> expected = {
        "no entry for key 'NovaSpire', which content/foundation/buildings.json: asset 'NovaSpire', field "
        "'buildingUnlockKey' names",
        "no entry for key 'EternityBeacon', which content/foundation/resurgence.json: asset 'autoBuyEternityBeacon' "
        "names",
        "no entry for key 'ChronoAperture', which goal 2 'Reach maximum backwards time!' names",
        "no entry for key 'Lore7Trigger', which goal 7 'Reach 40 Timescale hours in Temporal Rifts' names",
    };
    for (const std::string& want : expected)
    {
        EXPECT_TRUE(HasFault(faults, want)) << want;
    }
    // Goals 2 to 7, one row and one reset entry; the tree holds goal 1's key.
    EXPECT_EQ(faults.size(), 8u);
    // rfind with position 0 can match only at the start, so this tests that the fault begins with
    // the prefix. A missing entry has no asset of its own, so the fault is filed under the
    // manager.
    for (const std::string& fault : faults)
        EXPECT_EQ(fault.rfind("u.json: asset 'UnlockManager', field 'BaseUnlocks': ", 0), 0u) << fault;
}

TEST_F(UnlockContentTest, UnknownSceneIdsAndUpgradeGuidsAreRefused)
{
    auto upgrade = std::make_unique<UpgradeSystem::UpgradeSo>();
    upgrade->guid = "known-guid";
    Engine::DataAssets::Add(std::move(upgrade));

    std::vector<std::string> faults;
    // Read accepts the unknown names, since it looks at the form of these fields and not at
    // whether their targets exist.
    const auto tree = Read(TreeJson(EntryJson("FopPrestige", "FopPrestige", "",
                                              R"(, "UnlockedObjects": ["Tab.Zero", "Tab.Nowhere"],
                                                 "LockedObjects": ["Lost"], "ParentForUnlock": "Panel.Zero",
                                                 "TabHighlightObject": "Gone",
                                                 "UpgradesToEnable": ["known-guid", "unknown-guid"])"),
                                    ""),
                           faults);
    ASSERT_NE(tree, nullptr);
    // The predicate decides which ids exist, so no scene has to be built. Panel.Zero is known, so
    // ParentForUnlock gives no fault.
    UnlockContent::CheckSceneIds(
        *tree, [](std::string_view id) { return id == "Tab.Zero" || id == "Panel.Zero"; }, File, faults);
    UnlockContent::CheckUpgrades(*tree, File, faults);
    const std::vector<std::string> expected = {
        "u.json: asset 'FopPrestige', field 'TabHighlightObject': 'Gone' is not a scene id",
        "u.json: asset 'FopPrestige', field 'UnlockedObjects': 'Tab.Nowhere' is not a scene id",
        "u.json: asset 'FopPrestige', field 'LockedObjects': 'Lost' is not a scene id",
        "u.json: asset 'FopPrestige', field 'UpgradesToEnable': no upgrade asset has the guid 'unknown-guid'",
    };
    // Compares whole texts in order: the single highlight object is reported before the two lists,
    // and the upgrade fault comes last because CheckUpgrades runs second.
    EXPECT_EQ(faults, expected);
}

TEST_F(UnlockContentTest, AMissingFileLoadsNothingAndSaysWhy)
{
    Engine::LogCapture log;
    // The failure is reported by the return value and one logged message, and Loaded stays null
    // afterwards.
    EXPECT_FALSE(UnlockContent::Load("/nonexistent-content"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "content/unlocks.json: cannot be read"));
    EXPECT_EQ(UnlockContent::Loaded(), nullptr);
}

} // namespace
