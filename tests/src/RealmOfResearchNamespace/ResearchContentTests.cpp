/*
 * Feeds JSON text assembled in code to the research content reader and compares the faults it
 * collects with expected messages. The tier tests keep a list of five researchers and vary the
 * second one. The panel tests register upgrades in the global asset store and a lock in an unlock
 * tree, since a layout is judged against both. Reading comes first, and the cross-check against
 * assets and locks runs when reading reported no fault.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DataAssets.h"
#include "src/RealmOfResearchNamespace/ResearchContent.h"
#include "src/UnlockNexus/UnlockTreeData.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/RorUpgradeSO.h"
#include "tests/src/Utilities/ContentFaults.h"

namespace ResearchTests
{

using RealmOfResearchNamespace::ResearchContent;
using RealmOfResearchNamespace::ResearchScriptables::ResearchPanelData;

namespace
{

using ContentTests::HasFault;

// Builds the JSON of one tier. The text in extra is appended after the standard fields and must
// begin with a comma. To break a standard field, a case repeats its key there, as in costExponent
// 1.1 followed by costExponent 1, and expects the later value to be judged.
std::string Tier(const std::string& name, const std::string& extra = "", bool creates = true)
{
    return R"({"name": ")" + name + R"(", "researcherName": "R", "baseCost": 10, "costExponent": 1.1,
        "baseProduction": 1, "baseCreation": 0.5, "creates": )" +
           (creates ? "true" : "false") + R"(, "producedCurrencyName": "a", "pluralProducedCurrencyName": "b",
        "requiredCurrencyName": "c", "pluralRequiredCurrencyName": "d", "producedBuildingName": "e",
        "pluralProducedBuildingName": "f")" +
           extra + "}";
}

// Makes the list of five tiers with the given text in second place. VoidScribe is the one tier
// here that does not create buildings.
std::string Researchers(const std::string& fopLoom)
{
    return R"({"researchers": [)" + Tier("VoidScribe", "", false) + "," + fopLoom + "," + Tier("DarkArchitect") + "," +
           Tier("CollapseEngine") + "," + Tier("SingularityVault") + "]}";
}

} // namespace

TEST(ResearchContentTests, FiveWellFormedTiersLoadWithTheirValues)
{
    std::vector<std::string> faults;
    auto tiers = ResearchContent::ReadResearchers(Researchers(Tier("FractureLoom")), "r.json", faults);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(tiers.size(), 5u);
    EXPECT_EQ(tiers[1]->Name(), "FractureLoom");
    EXPECT_EQ(tiers[1]->baseCost, 10.0);
    // Passing true picks the plural name, which is "f" in the test data, while the singular is
    // "e".
    EXPECT_EQ(tiers[1]->ProducedBuildingString(true), "f");
    EXPECT_FALSE(tiers[0]->creates);
}

TEST(ResearchContentTests, BrokenTiersNameFileAssetAndField)
{
    struct Case
    {
        std::string loom;
        std::string fault;
    };
    // Values sit on or just past a limit: an exponent of 1 and a cost of 0 are refused, whereas
    // baseCreation needs -1 because 0 is allowed. The misspelt name leaves FractureLoom missing,
    // and a second VoidScribe repeats the name of the first entry.
    const Case cases[] = {
        {Tier("FractureLoom", R"(, "costExponent": 1)"), "asset 'FractureLoom', field 'costExponent': must be above 1"},
        {Tier("FractureLoom", R"(, "baseCost": 0)"), "field 'baseCost': must be above 0"},
        {Tier("FractureLoom", R"(, "baseCreation": -1)"), "field 'baseCreation': must be at least 0"},
        {Tier("FractureLoom", "", false), "asset 'FractureLoom', field 'creates': must be true"},
        {Tier("FractureLoom", R"(, "researcherName": "")"), "field 'researcherName': must not be empty"},
        {Tier("FractureLoom", R"(, "speed": 2)"), "field 'speed': unknown field"},
        {Tier("FractureLom"), "asset 'FractureLoom', field 'name': missing"},
        {Tier("VoidScribe", "", false), "field 'name': duplicate"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> faults;
        ResearchContent::ReadResearchers(Researchers(c.loom), "content/research/researchers.json", faults);
        // The file prefix is checked separately from the field text, so a failure tells which of
        // the two is missing.
        EXPECT_TRUE(HasFault(faults, "content/research/researchers.json: ")) << c.fault;
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.fault << "\n" << (faults.empty() ? "" : faults.front());
    }
    std::vector<std::string> faults;
    // Tier sets creates to true by default, which is wrong for VoidScribe. The list also lacks the
    // other four tiers, so the test looks for this fault among whatever is reported.
    ResearchContent::ReadResearchers(R"({"researchers": [)" + Tier("VoidScribe") + "]}", "r.json", faults);
    EXPECT_TRUE(HasFault(faults, "asset 'VoidScribe', field 'creates': must be false for the producing tier"));
}

// Holds the surroundings a panel layout is checked against: three upgrades that need a place, one
// of another kind, and a tree with a single known lock.
class ResearchPanelContentTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The asset store is global, so it is emptied before and after each test. An upgrade left
        // from elsewhere could count as one without a place on the panel.
        Engine::DataAssets::Clear();
        for (const char* guid : {"g-1", "g-2", "g-3"})
        {
            auto upgrade = std::make_unique<UpgradeSystem::RorUpgradeSO>();
            upgrade->guid = guid;
            upgrade->upgradeName = std::string("Upgrade ") + guid;
            Engine::DataAssets::Add(std::move(upgrade));
        }
        // Paid otherwise: never on the research tab.
        auto timeInvested = std::make_unique<UpgradeSystem::CotUpgradeSO>();
        timeInvested->guid = "cot";
        Engine::DataAssets::Add(std::move(timeInvested));
        UnlockNexus::UnlockEntryData entry;
        entry.key = entry.ID = UnlockNexus::UnlockKeys::DarkArchitect;
        // Lock.A is the one lock an unlock entry shows, so a card that names Lock.B is refused.
        entry.UnlockedObjects = {"Lock.A"};
        tree.ChildUnlocksDict.push_back(entry);
    }
    void TearDown() override { Engine::DataAssets::Clear(); }

    // Wraps the categories in one sub-panel, reads and checks the layout, and returns the faults
    // of both stages. The panel is dereferenced for the second stage only after a read without
    // faults.
    std::vector<std::string> Check(const std::string& categories)
    {
        std::vector<std::string> faults;
        const std::string text =
            R"({"subPanels": [{"name": "Timeline Research", "id": "Research.Timeline", "categories": [)" + categories +
            "]}]}";
        std::unique_ptr<ResearchPanelData> panel = ResearchContent::ReadPanel(text, "panel.json", faults);
        if (faults.empty())
            ResearchContent::CheckPanel(*panel, &tree, "panel.json", faults);
        // Kept even when there were faults, and replaced by the next call, so look at layout right
        // after the Check it belongs to.
        layout = std::move(panel);
        return faults;
    }

    // Without a foldout argument the key is derived from the id, as in "fold-A" for A, so
    // categories with different ids do not clash by accident.
    static std::string Category(const std::string& id, const std::string& cards, const std::string& foldout = "")
    {
        return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "foldoutGuid": ")" +
               (foldout.empty() ? "fold-" + id : foldout) + R"(", "cards": [)" + cards + "]}";
    }

    UnlockNexus::UnlockTreeData tree;
    std::unique_ptr<ResearchPanelData> layout;
};

TEST_F(ResearchPanelContentTests, EveryUpgradeSoldForFragmentsHasOnePlace)
{
    // All three fragment upgrades are placed once across two categories. The asset "cot" is placed
    // nowhere and raises no fault, because it is not sold for fragments.
    EXPECT_TRUE(Check(Category("A", R"({"guid": "g-1"}, {"guid": "g-2", "lock": "Lock.A"})") + "," +
                      Category("B", R"({"guid": "g-3"})"))
                    .empty());
    ASSERT_EQ(layout->subPanels.size(), 1u);
    EXPECT_EQ(ResearchPanelData::GetterId(layout->subPanels[0]), "Research.Timeline.Getter");
    EXPECT_EQ(layout->subPanels[0].categories[0].cards[1].lock, "Lock.A");
}

TEST_F(ResearchPanelContentTests, AMisplacedUpgradeOrAnUnshownLockStopsTheStart)
{
    struct Case
    {
        std::string categories;
        std::string fault;
    };
    // Places the other two upgrades, so a case that adds g-1 is complete and differs from a valid
    // layout in its intended defect.
    const std::string rest = R"({"guid": "g-2"}, {"guid": "g-3"})";
    // The case with two categories called A repeats the derived key "fold-A" as well, so more than
    // one fault may appear; each case looks for its own text among them.
    const Case cases[] = {
        {Category("A", R"({"guid": "g-1"}, {"guid": "g-2"})"), "upgrade 'Upgrade g-3' (g-3) is paid in Entropy"},
        {Category("A", R"({"guid": "g-1"}, {"guid": "g-1"}, )" + rest), "'g-1' is placed twice"},
        {Category("A", R"({"guid": "cot"}, {"guid": "g-1"}, )" + rest), "'cot' is not an upgrade paid in Entropy"},
        {Category("A", R"({"guid": "g-1", "lock": "Lock.B"}, )" + rest), "lock 'Lock.B' is shown by no unlock entry"},
        {Category("A", R"({"guid": "g-1", "lock": "Lock.A"})") + "," +
             Category("B", R"({"guid": "g-2", "lock": "Lock.A"}, {"guid": "g-3"})"),
         "already locks cards of another category"},
        {Category("A", R"({"guid": "g-1"}, )" + rest) + "," + Category("A", ""), "scene id 'A' is used twice"},
        {Category("A", R"({"guid": "g-1", "colour": 1}, )" + rest), "field 'categories[0].cards[0].colour'"},
        {Category("A", R"({"guid": "g-1"}, )" + rest, "fold") + "," + Category("B", "", "fold"),
         "'fold' is the key of another category too"},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::string> faults = Check(c.categories);
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.fault << "\n" << (faults.empty() ? "no fault" : faults.front());
    }

    // Ten categories, C0 to C9, are one more than allowed. C0 holds all three upgrades and the
    // others are empty, so no upgrade is left without a place.
    std::string many;
    for (int i = 0; i < 10; ++i)
        many += (i ? "," : "") + Category("C" + std::to_string(i), i == 0 ? R"({"guid": "g-1"}, )" + rest : "");
    EXPECT_TRUE(HasFault(Check(many), "at most nine categories"));
}

} // namespace ResearchTests
