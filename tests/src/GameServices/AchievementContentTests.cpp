/*
 * Checks how achievement content is read from JSON text: the authored file must load whole, and a
 * valid generated document, damaged in one way per case, must be refused with a message naming the
 * fault. Read returns the data or null and appends its complaints to a list. FaultsOf ties the two
 * together, so each generated document also checks that null and a nonempty list go hand in hand.
 */
#include "src/GameServices/AchievementContent.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "tests/src/Utilities/ContentFaults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace
{

using Game_Services::AchievementContent;
using Game_Services::AchievementKeyNames;

// A label that Read puts into its messages. The tests open nothing under this name.
const std::string File = "content/achievements.json";

// A complete, valid entry. Each inner pair starts with a string, which makes the JSON library
// build an object rather than an array.
nlohmann::json Entry(std::string_view name, std::string id)
{
    return {{"name", name}, {"ID", std::move(id)}, {"DisplayName", "Shown"}, {"Description", "What to do"}};
}

// Entries follow the order of AchievementKeyNames, and the broken cases rely on it: index 0 is
// FirstSteps, 1 CosmicArchitect, 3 TemporalEngineer and 5 ResurgenceInitiate. Identifiers are
// built from the names, so they differ as long as the names do.
nlohmann::json AllSixteen()
{
    nlohmann::json list = nlohmann::json::array();
    for (std::string_view name : AchievementKeyNames)
        list.push_back(Entry(name, "id." + std::string(name)));
    return {{"achievements", list}};
}

std::vector<std::string> FaultsOf(const nlohmann::json& document)
{
    std::vector<std::string> faults;
    const auto data = AchievementContent::Read(document.dump(), File, faults);
    // Data must be null exactly when a fault was reported: neither a silent failure nor a partly
    // accepted file passes.
    EXPECT_EQ(data == nullptr, !faults.empty());
    return faults;
}

using ContentTests::HasFault;

TEST(AchievementContent, TheAuthoredFileHoldsEveryKeyWithItsOwnIdentifier)
{
    // If the file cannot be opened, the text stays empty and Read is given an empty document, so
    // the assertion below also covers a missing file.
    std::ifstream in(Engine::Paths::ContentDirectory() / AchievementContent::AchievementsFile);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> faults;
    const auto data = AchievementContent::Read(text.str(), File, faults);
    ASSERT_NE(data, nullptr) << (faults.empty() ? "" : faults.front());
    ASSERT_EQ(data->Achievements.size(), 16u);
    for (const auto& [key, achievement] : data->Achievements)
    {
        EXPECT_FALSE(achievement.DisplayName.empty());
        EXPECT_FALSE(achievement.Description.empty());
    }
}

TEST(AchievementContent, BrokenFilesNameEachFault)
{
    // One way to damage the valid document: a label for failure output, the edit itself, and the
    // text expected among the faults.
    struct Case
    {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        std::string fault;
    };
    // Erasing index 3 has to produce a fault naming the absent key, although no entry carries it
    // any more. The shared identifier case gives index 5 the identifier of index 0, and the
    // message must name both owners.
    const std::vector<Case> cases = {
        {"a key left out", [](nlohmann::json& d) { d["achievements"].erase(3); },
         File + ": asset 'TemporalEngineer', field 'name': missing"},
        {"a key twice", [](nlohmann::json& d) { d["achievements"].push_back(Entry("FirstSteps", "id.again")); },
         "field 'name': duplicate"},
        {"an unknown key", [](nlohmann::json& d) { d["achievements"].push_back(Entry("Speedrun", "id.speed")); },
         "not an achievement key"},
        {"an empty identifier", [](nlohmann::json& d) { d["achievements"][0]["ID"] = ""; },
         File + ": asset 'FirstSteps', field 'ID': must not be empty"},
        {"a shared identifier", [](nlohmann::json& d) { d["achievements"][5]["ID"] = "id.FirstSteps"; },
         File + ": asset 'ResurgenceInitiate', field 'ID': 'id.FirstSteps' is already the identifier of 'FirstSteps'"},
        {"an unknown field", [](nlohmann::json& d) { d["achievements"][1]["Reward"] = 5; },
         "asset 'CosmicArchitect', field 'Reward': unknown field"},
        {"no list", [](nlohmann::json& d) { d.erase("achievements"); }, "achievements"},
    };
    for (const Case& c : cases)
    {
        // Built anew for each case, so one edit cannot add a fault to the next.
        nlohmann::json document = AllSixteen();
        c.breakIt(document);
        const std::vector<std::string> faults = FaultsOf(document);
        // Has to stop the test when the list is empty, because the message of the next check reads
        // its first element.
        ASSERT_FALSE(faults.empty()) << c.what;
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.what << ": " << faults.front();
    }
    // The control: the unedited document gives no fault, so those found above come from the edits.
    EXPECT_TRUE(FaultsOf(AllSixteen()).empty());
}

} // namespace
