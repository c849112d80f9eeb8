/*
 * Tests the readers that turn the collapse JSON into entropy tiers and research cards, and the
 * authored content itself. The small helpers assemble JSON text, a reader parses it and reports
 * problems through a list of fault strings, and the tests search that list for the expected
 * wording. Cards are checked against the upgrades in the global DataAssets registry, so the tests
 * that involve cards fill it first and clear it on both sides.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/CollapseOfTimeNamespace/CollapseContent.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/RorUpgradeSO.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"

namespace CollapseTests
{

using CollapseOfTimeNamespace::CollapseContent;

namespace
{

// The values are pasted into the JSON unquoted, so they must be written as JSON numbers. The
// defaults are valid, which lets a case break one field and leave the others alone.
std::string Row(const std::string& name, const std::string& chance, const std::string& fill = "10",
                const std::string& workers = "1")
{
    return R"({"name": ")" + name + R"(", "UpgradeChance": )" + chance + R"(, "FillTime": )" + fill +
           R"(, "WorkersToProduce": )" + workers + "}";
}

std::string Nexus(const std::string& rows)
{
    return R"({"name": "EntropyNexus", "entropyTiers": [)" + rows + "]}";
}

// Joins the faults into one string, so a test can search them all at once and print them when it
// fails.
std::string Faults(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    return all;
}

} // namespace

// Two rows are the smallest table with both kinds of tier: a chance of 0 or more on the first and
// a negative one on the last. The second row also shows that 0 workers are accepted.
TEST(CollapseContentTests, AWellFormedTableLoadsInOrder)
{
    std::vector<std::string> faults;
    auto nexus = CollapseContent::ReadNexus(Nexus(Row("A", "0.5", "10", "2") + "," + Row("B", "-1", "20", "0")),
                                            "content/collapse/nexus.json", faults);
    ASSERT_TRUE(faults.empty()) << Faults(faults);
    ASSERT_EQ(nexus->entropyTiers.size(), 2u);
    EXPECT_EQ(nexus->entropyTiers[0].Name, "A");
    EXPECT_EQ(nexus->entropyTiers[0].UpgradeChance, 0.5);
    EXPECT_EQ(nexus->entropyTiers[0].WorkersToProduce, 2.0);
    EXPECT_EQ(nexus->entropyTiers[1].FillTime, 20.0);
}

TEST(CollapseContentTests, BrokenTablesNameFileTierAndField)
{
    struct Case
    {
        std::string rows;
        std::string fault;
    };
    // The sign rule depends on position: a lone tier is also the last, so 0.5 fails there, while
    // -1 fails on A once B follows it. A FillTime of 0 is refused just like -4, and an unknown
    // field is a fault as much as a missing one.
    const Case cases[] = {
        {"", "content/collapse/nexus.json: asset 'EntropyNexus', field 'entropyTiers': must list at least one tier"},
        {Row("A", "0.5"), "asset 'A', field 'UpgradeChance': must be below 0 on the last tier"},
        {Row("A", "-1") + "," + Row("B", "-1"), "asset 'A', field 'UpgradeChance': must not be below 0 except"},
        {Row("A", "0.5", "0") + "," + Row("B", "-1"), "asset 'A', field 'FillTime': must be above 0"},
        {Row("A", "0.5", "-4") + "," + Row("B", "-1"), "asset 'A', field 'FillTime': must be above 0"},
        {Row("A", "0.5", "10", "-1") + "," + Row("B", "-1"), "asset 'A', field 'WorkersToProduce': must be at least 0"},
        {R"({"name": "A", "UpgradeChance": -1, "FillTime": 1})", "asset 'A', field 'WorkersToProduce': missing"},
        {R"({"name": "A", "UpgradeChance": -1, "FillTime": 1, "WorkersToProduce": 0, "Chance": 1})",
         "asset 'A', field 'Chance'"},
    };
    for (const Case& c : cases)
    {
        // A fresh list for each case keeps an earlier fault from satisfying a later search.
        std::vector<std::string> faults;
        auto nexus = CollapseContent::ReadNexus(Nexus(c.rows), "content/collapse/nexus.json", faults);
        EXPECT_EQ(nexus, nullptr) << c.rows;
        EXPECT_NE(Faults(faults).find(c.fault), std::string::npos) << c.rows << "\n" << Faults(faults);
    }
}

TEST(CollapseContentTests, EachTimeInvestedUpgradeHasExactlyOneCardAndEachCardNamesOne)
{
    Engine::DataAssets::Clear();
    for (const char* guid : {"u1", "u2"})
    {
        auto upgrade = std::make_unique<UpgradeSystem::CotUpgradeSO>();
        // The fault for an upgrade without a card identifies it by this name, as the second case
        // expects.
        upgrade->SetName(std::string("Upgrade ") + guid);
        upgrade->guid = guid;
        Engine::DataAssets::Add(std::move(upgrade));
    }
    // An upgrade of another type with a findable guid: a card may not name it, and the first case
    // passes without a card for it.
    auto sold = std::make_unique<UpgradeSystem::RorUpgradeSO>();
    sold->guid = "sold";
    Engine::DataAssets::Add(std::move(sold));

    struct Case
    {
        std::string cards;
        std::string fault;
    };
    // This card is valid by itself, so the fault in each failing case comes from the second card
    // or from its absence.
    const std::string one = R"({"name": "One", "guid": "c1", "upgrade": "u1"})";
    const Case cases[] = {
        {one + R"(, {"name": "Two", "guid": "c2", "upgrade": "u2"})", ""},
        {one, "asset 'Upgrade u2', field 'upgrade': the CotUpgradeSO upgrade has no research card"},
        {one + R"(, {"name": "Two", "guid": "c1", "upgrade": "u2"})", "asset 'Two', field 'guid': duplicate"},
        {one + R"(, {"name": "Two", "guid": "c2", "upgrade": "u1"})", "asset 'Two', field 'upgrade': another card"},
        {one + R"(, {"name": "Two", "guid": "c2", "upgrade": "sold"})",
         "asset 'Two', field 'upgrade': no CotUpgradeSO"},
        {one + R"(, {"name": "Two", "upgrade": "u2"})", "asset 'Two', field 'guid': missing"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> faults;
        auto cards =
            CollapseContent::ReadCards(R"({"cards": [)" + c.cards + "]}", "content/collapse/cards.json", faults);
        if (c.fault.empty())
        {
            EXPECT_TRUE(faults.empty()) << Faults(faults);
            EXPECT_EQ(cards.size(), 2u);
        }
        else
        {
            // One fault empties the whole result; even the valid first card is not returned.
            EXPECT_TRUE(cards.empty()) << c.cards;
            // The file path is part of the search, so the fault has to start with the file, then
            // the asset and the field.
            EXPECT_NE(Faults(faults).find("content/collapse/cards.json: " + c.fault), std::string::npos)
                << c.cards << "\n"
                << Faults(faults);
        }
    }
    // The registry outlives the test, so the made-up upgrades must not stay in it for the next
    // one.
    Engine::DataAssets::Clear();
}

TEST(CollapseContentTests, TheAuthoredNexusOpensTheArchivesAtTheFifthTierAndHasASixth)
{
    Engine::DataAssets::Clear();
    // Upgrades load before the collapse content because the cards refer to them by guid and are
    // checked against the registry.
    ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(Engine::Paths::ContentDirectory()));
    ASSERT_TRUE(CollapseContent::Load(Engine::Paths::ContentDirectory()));
    const auto* nexus = CollapseContent::LoadedNexus();
    ASSERT_NE(nexus, nullptr);
    // The archives open above index 3 and an achievement needs index 5: both must be rows to reach.
    EXPECT_GE(nexus->entropyTiers.size(), 6u);
    EXPECT_FALSE(CollapseContent::LoadedCards().empty());
    Engine::DataAssets::Clear();
}

} // namespace CollapseTests
