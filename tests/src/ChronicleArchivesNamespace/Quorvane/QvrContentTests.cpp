/*
 * Feeds building and minigame JSON to the content reader and checks what it accepts and which
 * faults it reports. The shipped files are loaded once from the content directory; the other tests
 * build small texts in memory, break one thing at a time and look for the exact fault line. Each
 * of those tests ends with the unbroken text, which must give no faults, so that a fault can be
 * put down to the change made. The asset registry is shared by the whole process and is therefore
 * cleared around each test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrContent.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"

namespace MinigameTests
{

using ChronicleArchivesNamespace::Quorvane::QvrContent;

class QvrContentTests : public ::testing::Test
{
protected:
    // Clearing first keeps assets left by other tests from satisfying a lookup here; clearing
    // afterwards keeps this test's assets from reaching the next one.
    void SetUp() override { Engine::DataAssets::Clear(); }
    void TearDown() override { Engine::DataAssets::Clear(); }

    // The rest argument is raw JSON placed just before the closing brace, so it must be empty or
    // start with a comma. The role Server gets the BuildingName "Server Name".
    static std::string Building(const std::string& role, const std::string& rest)
    {
        return R"({"name": ")" + role + R"(", "BuildingName": ")" + role +
               R"( Name", "BaseCost": 10, "CostExponent": 1.06)" + rest + "}";
    }
    // The five buildings, the first making bots and each other the one before it, with one of them replaced.
    static std::string Buildings(int replaced = -1, const std::string& replacement = "")
    {
        const char* roles[] = {"AssemblyLine", "AiManager", "Server", "DataCenter", "Planet"};
        std::string text = R"({"buildings": [)";
        // With the default of -1 no index matches and all five standard entries are written. The
        // replacement goes in as it stands, so it must be a whole JSON object.
        for (int i = 0; i < 5; ++i)
        {
            if (i > 0)
                text += ",";
            // The first building has no predecessor and makes bots instead, which also keeps
            // roles[i - 1] from being read at index -1.
            if (i == replaced)
                text += replacement;
            else
                text += Building(roles[i], i == 0 ? R"(, "producesBots": true)"
                                                  : std::string(R"(, "ProducedBuilding": ")") + roles[i - 1] + "\"");
        }
        return text + "]}";
    }
};

TEST_F(QvrContentTests, TheShippedContentLoads)
{
    const auto content = Engine::Paths::ContentDirectory();
    // Upgrades load first because the minigame file refers to them by guid and a guid that is not
    // loaded is a fault.
    ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(content));
    ASSERT_TRUE(QvrContent::Load(content));
    for (std::string_view role : QvrContent::BuildingRoles)
        ASSERT_NE(QvrContent::LoadedBuilding(role), nullptr) << role;
    // Index 27 is the last of the 28 lines, so adding or removing a shipped line means changing
    // both checks.
    EXPECT_EQ(QvrContent::LoadedMinigame()->secretReveals.size(), 28u);
    EXPECT_EQ(QvrContent::LoadedMinigame()->secretReveals[27], "Love, Family, and Incrementals");
}

// Each broken building file is refused with a fault that names the file, the building and the field.
TEST_F(QvrContentTests, BrokenBuildingsAreRefusedNamingTheirField)
{
    struct Case
    {
        std::string text;
        std::string fault;
    };
    // Some faults concern the set rather than one entry. A bot-making Planet joins AssemblyLine,
    // hence "found 2"; a Moon in the last place leaves the Planet role unfilled, so the fault
    // names Planet.
    const Case cases[] = {
        {Buildings(1, R"({"name": "AiManager", "BuildingName": "X", "BaseCost": 0, "CostExponent": 1.06,
                          "ProducedBuilding": "AssemblyLine"})"),
         "test.json: asset 'AiManager', field 'BaseCost': must be above 0"},
        {Buildings(2, R"({"name": "Server", "BuildingName": "X", "BaseCost": 5, "CostExponent": 1,
                          "ProducedBuilding": "AiManager"})"),
         "test.json: asset 'Server', field 'CostExponent': must not be 1"},
        {Buildings(3, Building("DataCenter", R"(, "ProducedBuilding": "Moon")")),
         "test.json: asset 'DataCenter', field 'ProducedBuilding': 'Moon' is not one of the buildings"},
        {Buildings(3, Building("DataCenter", "")), "test.json: asset 'DataCenter', field 'ProducedBuilding': missing"},
        {Buildings(4, Building("Planet", R"(, "producesBots": true)")),
         "test.json: exactly one building must have 'producesBots', found 2"},
        {Buildings(4, R"({"name": "Planet", "BuildingName": "AssemblyLine Name", "BaseCost": 5, "CostExponent": 2,
                          "ProducedBuilding": "DataCenter"})"),
         "test.json: asset 'Planet', field 'BuildingName': another building has this name"},
        {Buildings(4, Building("Moon", R"(, "ProducedBuilding": "DataCenter")")),
         "test.json: asset 'Planet', field 'name': missing"},
        {Buildings(0, Building("AssemblyLine", R"(, "producesBots": true, "Price": 3)")),
         "test.json: asset 'AssemblyLine', field 'Price': unknown field"},
    };
    for (const Case& c : cases)
    {
        QvrContent::Assets assets;
        std::vector<std::string> faults;
        QvrContent::ReadBuildings(c.text, "test.json", assets, faults);
        // Stops the test on an empty list, because the next check's failure message reads the
        // first fault.
        ASSERT_FALSE(faults.empty()) << c.fault;
        // The expected line may stand anywhere in the list, since one broken entry can cause
        // further faults.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
            << c.fault << "\nfirst fault: " << faults.front();
    }
    QvrContent::Assets assets;
    std::vector<std::string> faults;
    QvrContent::ReadBuildings(Buildings(), "test.json", assets, faults);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(assets.buildings.size(), 5u);
    // The name in ProducedBuilding has become a pointer to the very object the list owns: Server
    // at index 2 points to AiManager at index 1.
    EXPECT_EQ(assets.buildings[2]->ProducedBuilding, assets.buildings[1].get());
}

// The driver's and the bot manager's stats must all be there, the reveal lines must not be empty, and every
// research guid must name an upgrade paid in Science.
TEST_F(QvrContentTests, BrokenMinigameValuesAreRefusedNamingTheirField)
{
    // Complete in all the cases, so no expected fault comes from the driver's part.
    const std::string driver = R"("productionManager": {"UpgradableStats": {"QvrAutoResearch": {"baseValue": 0},
        "StartingQvrAssemblyLines": {"baseValue": 0}, "StartingQvrAiManagers": {"baseValue": 0},
        "StartingQvrServers": {"baseValue": 0}, "StartingQvrDataCenters": {"baseValue": 0},
        "StartingQvrPlanets": {"baseValue": 0}}})";
    // Wraps a set of bot manager stats in an otherwise valid file. Any extra text goes after the
    // last field and would have to start with a comma.
    const auto file = [&](const std::string& bots, const std::string& rest)
    {
        return "{" + driver + R"(, "botManager": {"UpgradableStats": )" + bots + R"(, "secretReveals": ["a"]}, )" +
               R"("tinker": {"_duration": 10}, "QvrUpgrades": [], "autoPurchasedUpgrades": [])" + rest + "}";
    };
    const std::string full = R"({"QvrPanelLifetime": {"baseValue": 10}, "QvrResearchPerBot": {"baseValue": 1},
        "QvrCashMultiplier": {"baseValue": 1}, "QvrScienceMultiplier": {"baseValue": 1}})";
    const std::string noScience = R"({"QvrPanelLifetime": {"baseValue": 10}, "QvrResearchPerBot": {"baseValue": 1},
        "QvrCashMultiplier": {"baseValue": 1}})";
    const std::string zeroLifetime = R"({"QvrPanelLifetime": {"baseValue": 0}, "QvrResearchPerBot": {"baseValue": 1},
        "QvrCashMultiplier": {"baseValue": 1}, "QvrScienceMultiplier": {"baseValue": 1}})";
    struct Case
    {
        std::string text;
        std::string fault;
    };
    // The broken texts are cut from the valid one by exact match and length: 5 characters for the
    // line list, 15 for the duration, 17 for the upgrade list. If the wording in the lambda
    // changes, find no longer matches and replace throws, so keep the two in step.
    std::string noLines = file(full, "");
    noLines.replace(noLines.find(R"(["a"])"), 5, "[]");
    std::string badTinker = file(full, "");
    badTinker.replace(badTinker.find(R"("_duration": 10)"), 15, R"("_duration": 0)");
    std::string unknownGuid = file(full, "");
    unknownGuid.replace(unknownGuid.find(R"("QvrUpgrades": [])"), 17, R"("QvrUpgrades": ["nope"])");
    // A stat left out is reported under its own name, while a bad number inside a stat is reported
    // one step deeper, at its baseValue.
    const Case cases[] = {
        {file(noScience, ""),
         "test.json: asset 'Minigame', field 'botManager.UpgradableStats.QvrScienceMultiplier': missing"},
        {file(zeroLifetime, ""),
         "test.json: asset 'Minigame', field 'botManager.UpgradableStats.QvrPanelLifetime.baseValue': must be above 0"},
        {noLines, "test.json: asset 'Minigame', field 'botManager.secretReveals': must hold at least one line"},
        {badTinker, "test.json: asset 'Minigame', field 'tinker._duration': must be above 0"},
        {unknownGuid, "test.json: asset 'Minigame', field 'QvrUpgrades': 'nope' is not a loaded upgrade"},
    };
    for (const Case& c : cases)
    {
        // New containers for each case, so a fault from one text cannot satisfy the check of the
        // next.
        QvrContent::Assets assets;
        std::vector<std::string> faults;
        QvrContent::ReadMinigame(c.text, "test.json", assets, faults);
        ASSERT_FALSE(faults.empty()) << c.fault;
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
            << c.fault << "\nfirst fault: " << faults.front();
    }
    QvrContent::Assets assets;
    std::vector<std::string> faults;
    // Both upgrade lists are empty here, which shows that a minigame without research is accepted.
    QvrContent::ReadMinigame(file(full, ""), "test.json", assets, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

} // namespace MinigameTests
