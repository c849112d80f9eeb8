/*
 * Tests how the clock's stats are read from JSON content, both from the real content directory and
 * from small texts made to fail. Load reads the file and puts the result into the shared data
 * assets, where Loaded finds it. Read parses a given text without a file and returns either the
 * data or null with a list of faults. Since the assets are shared, the test that loads real
 * content clears them before and after.
 */
#include "src/TimeManagement/TimelineContent.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

namespace
{

using TimeManagement::TimelineContent;
using UpgradeSystem::StatType;

// Values are checked only for being above 0, so the content can be rebalanced without touching
// this test.
TEST(TimelineContentTest, RealContentLoadsTheFourClockStats)
{
    Engine::DataAssets::Clear();
    ASSERT_TRUE(TimelineContent::Load(Engine::Paths::ContentDirectory()));
    TimeManagement::TimelineStatsData* data = TimelineContent::Loaded();
    // Stops the test before the pointer is used. The data is reached through the shared assets, so
    // data must not be used after the Clear below.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->tags, std::vector<std::string>{"Timeline"});
    for (StatType type :
         {StatType::MaxTime, StatType::MaxForwardsTime, StatType::MaxBackwardsTime, StatType::TimeScale})
        EXPECT_TRUE(data->UpgradableStats.contains(type)) << static_cast<int>(type);
    EXPECT_GT(data->UpgradableStats[StatType::MaxTime].CachedValue(), 0.0);
    EXPECT_GT(data->UpgradableStats[StatType::TimeScale].CachedValue(), 0.0);
    Engine::DataAssets::Clear();
    EXPECT_EQ(TimelineContent::Loaded(), nullptr);
}

TEST(TimelineContentTest, BrokenFilesAreRefusedNamingFileAssetAndField)
{
    // Just the members, without the outer braces, so a case can add a further stat or field around
    // them. A base of 0 is accepted for the two direction stats, but not for MaxTime.
    const std::string good = R"("MaxTime": {"baseValue": 60}, "MaxForwardsTime": {"baseValue": 0},
                                "MaxBackwardsTime": {"baseValue": 0}, "TimeScale": {"baseValue": 1})";
    // An empty fault marks text that must be accepted. The 200 nested brackets are balanced, yet
    // they must be refused with the same message as broken JSON, which keeps the nesting depth
    // bounded.
    const struct
    {
        std::string text;
        std::string fault;
    } cases[] = {
        {"{\"name\": \"Clock\", \"UpgradableStats\": {" + good + "}}", ""},
        {"[1, 2", "t.json: not valid JSON"},
        {std::string(200, '[') + std::string(200, ']'), "t.json: not valid JSON"},
        {"{\"name\": \"Clock\"}", "t.json: asset 'Clock', field 'UpgradableStats': missing"},
        {R"({"name": "Clock", "UpgradableStats": {"MaxTime": {"baseValue": 60}, "MaxForwardsTime": {"baseValue": 0},
             "MaxBackwardsTime": {"baseValue": 0}}})",
         "t.json: asset 'Clock', field 'UpgradableStats.TimeScale': missing"},
        {"{\"name\": \"Clock\", \"UpgradableStats\": {" + good + ", \"FopProduction\": {\"baseValue\": 1}}}",
         "asset 'Clock', field 'UpgradableStats.FopProduction': not a stat of the clock"},
        {R"({"name": "Clock", "UpgradableStats": {"MaxTime": {"baseValue": 0}, "MaxForwardsTime": {"baseValue": 0},
             "MaxBackwardsTime": {"baseValue": 0}, "TimeScale": {"baseValue": 1}}})",
         "field 'UpgradableStats.MaxTime.baseValue': must be above 0"},
        {R"({"name": "Clock", "UpgradableStats": {"MaxTime": {"baseValue": 9}, "MaxForwardsTime": {"baseValue": -1},
             "MaxBackwardsTime": {"baseValue": 0}, "TimeScale": {"baseValue": 1}}})",
         "field 'UpgradableStats.MaxForwardsTime.baseValue': must not be below 0"},
        {R"({"name": "Clock", "UpgradableStats": {"MaxTime": {"baseValue": "60"}, "MaxForwardsTime": {"baseValue": 0},
             "MaxBackwardsTime": {"baseValue": 0}, "TimeScale": {"baseValue": 1}}})",
         "field 'UpgradableStats.MaxTime.baseValue': must be a finite number"},
        {"{\"name\": \"Clock\", \"tag\": [], \"UpgradableStats\": {" + good + "}}", "field 'tag': unknown field"},
    };
    for (const auto& c : cases)
    {
        // A new list for each case, so the accepted case can demand that it stays empty.
        std::vector<std::string> faults;
        auto data = TimelineContent::Read(c.text, "t.json", faults);
        if (c.fault.empty())
        {
            EXPECT_NE(data, nullptr);
            EXPECT_TRUE(faults.empty());
            continue;
        }
        EXPECT_EQ(data, nullptr) << c.text;
        ASSERT_FALSE(faults.empty()) << c.text;
        // Only the first fault is compared, and as a part of the message, so cases may leave out
        // the file name or asset in front.
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
    }
}

TEST(TimelineContentTest, MissingFileStopsTheStartWithAnError)
{
    // Must exist before Load is called, since it captures only what is logged during its lifetime.
    // A missing file is reported by a false result and a logged error that names the file.
    Engine::LogCapture log;
    EXPECT_FALSE(TimelineContent::Load("/nonexistent-corvanta-content"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "content/timeline.json: cannot be read"));
}

} // namespace
