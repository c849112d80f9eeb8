/*
 * Checks the engine's small services one by one: random numbers, float comparison, data assets,
 * the key-value store, paths, input and screen. These services keep their state in static form, so
 * the tests seed, clear or reset them before relying on a value. The asset test watches lifecycle
 * hooks through a shared list of strings. The store tests run in a temporary directory which their
 * fixture sets up and removes.
 */
#include "engine/core/DataAssets.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

TEST(RandomTests, IntRangeExcludesTheUpperEndAndFloatRangeStaysInsideBothEnds)
{
    Random::Seed(1);
    // Collects the distinct values drawn; 2000 draws are enough to meet 0, 1, 2 and 3, which shows
    // that the lower end is included.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        // The argument type picks the overload: floats may return the upper end, ints may not.
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty int range returns its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(RandomTests, TheSameSeedGivesTheSameNumbers)
{
    Random::Seed(42);
    float a = Random::Range(0.0f, 100.0f);
    int b = Random::Range(0, 1000);
    // Seeding again restarts the sequence. The draws must then come in the same order, float
    // first, since they share one generator.
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0.0f, 100.0f), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

TEST(MathfTests, ApproximatelyIsRelativeWithAFloorJustAboveZero)
{
    // The smallest positive float. Near zero a relative tolerance vanishes, so the cases place the
    // fixed floor between 7 and 9 of these units.
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case
    {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {1e10f, 1e10f + 1000, true},
        {0.0f, 7 * tiny, true},     {0.0f, 9 * tiny, false}, {0.0f, std::numeric_limits<float>::epsilon(), false},
    };
    // At 1e10 neighbouring floats are 1024 apart, so adding 1000 lands on the next one, which
    // still counts as equal. Near 1 a gap of 1e-5 is already too wide.
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    }
}

// Shared by the asset classes below, in the order the hooks ran. A test empties it before the part
// it wants to observe.
std::vector<std::string> hooks;

class Upgrade : public DataAsset
{
public:
    using DataAsset::DataAsset;
    void Awake() override { hooks.push_back(Name() + ".Awake"); }
    void OnEnable() override { hooks.push_back(Name() + ".OnEnable"); }
    void OnDisable() override { hooks.push_back(Name() + ".OnDisable"); }
};
class SpecialUpgrade : public Upgrade
{
public:
    using Upgrade::Upgrade;
};
// Overrides no hook, so it leaves no entry in hooks, and it is unrelated to Upgrade, so queries
// for that type must pass it over.
class Building : public DataAsset
{
public:
    using DataAsset::DataAsset;
};

TEST(DataAssetsTests, HooksRunOnAddAndClearAndQueriesIncludeSubclassesInOrder)
{
    hooks.clear();
    DataAssets::Clear();
    DataAssets::Add(std::make_unique<Upgrade>("u1"));
    DataAssets::Add(std::make_unique<Building>("b1"));
    DataAssets::Add(std::make_unique<SpecialUpgrade>("u2"));
    // Each asset is awoken and enabled within its own Add, before the next one is added.
    EXPECT_THAT(hooks, ElementsAre("u1.Awake", "u1.OnEnable", "u2.Awake", "u2.OnEnable"));
    auto upgrades = DataAssets::FindAll<Upgrade>();
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0]->Name(), "u1");
    EXPECT_EQ(upgrades[1]->Name(), "u2");
    EXPECT_EQ(DataAssets::Find<Building>("b1")->Name(), "b1");
    hooks.clear();
    DataAssets::Clear();
    // Clearing disables the assets in the order they were added.
    EXPECT_THAT(hooks, ElementsAre("u1.OnDisable", "u2.OnDisable"));
    EXPECT_EQ(DataAssets::Count(), 0);
}

class KeyValueStoreTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The object's address in the name keeps fixtures that are alive at the same time, in one
        // process, apart.
        directory = std::filesystem::temp_directory_path() /
                    ("corvanta-kv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(directory);
        // Points the store at the temporary directory, so that saving does not touch the user's
        // own data.
        Paths::SetDataDirectory(directory);
        KeyValueStore::Reset();
    }
    void TearDown() override
    {
        KeyValueStore::Reset();
        Paths::Reset();
        std::filesystem::remove_all(directory);
    }
    std::filesystem::path directory;
};

TEST_F(KeyValueStoreTests, ValuesSurviveSaveAndLoad)
{
    KeyValueStore::SetInt("cat-1", 1);
    KeyValueStore::SetFloat("volume", 0.5f);
    // The quote inside the value has to be escaped in the file and restored on loading.
    KeyValueStore::SetString("name", "x\"y");
    EXPECT_TRUE(KeyValueStore::HasUnsavedChanges());
    ASSERT_TRUE(KeyValueStore::Save());
    // Empties the memory first, so the values read below can come from nowhere but the file.
    KeyValueStore::Reset();
    ASSERT_TRUE(KeyValueStore::Load());
    EXPECT_EQ(KeyValueStore::GetInt("cat-1"), 1);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("volume"), 0.5f);
    EXPECT_EQ(KeyValueStore::GetString("name"), "x\"y");
    EXPECT_EQ(KeyValueStore::GetInt("volume", -1), -1); // another type reads as the default
    KeyValueStore::DeleteKey("cat-1");
    EXPECT_FALSE(KeyValueStore::HasKey("cat-1"));
}

TEST_F(KeyValueStoreTests, ADamagedOrDeeplyNestedFileIsIgnoredWithAWarning)
{
    std::filesystem::create_directories(directory);
    // The first text is cut off inside an object. The second opens 100000 arrays, which could
    // exhaust the stack of a parser that recurses without a depth limit.
    for (std::string text : {std::string("{\"ints\": {\"a\": 1"), std::string(100000, '[')})
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Opening also truncates, so the second text replaces the first.
        std::ofstream(KeyValueStore::FilePath()) << text;
        LogCapture log;
        // A file that cannot be parsed still counts as a successful load, with an empty store and
        // one warning.
        EXPECT_TRUE(KeyValueStore::Load());
        EXPECT_FALSE(KeyValueStore::HasKey("a"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST(PathsTests, TheDataDirectoryFollowsTheFlagThenXdgThenHome)
{
    Paths::Reset();
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the text that getenv returned; the old pointer serves
    // later just to tell unset from set.
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Paths::DataDirectory(), std::filesystem::path("/tmp/xdg/corvanta"));
    // An empty variable is treated like an unset one, so the path falls back to HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Paths::DataDirectory(), std::filesystem::path("/home/player/.local/share/corvanta"));
    Paths::SetDataDirectory("/data");
    EXPECT_EQ(Paths::DataDirectory(), std::filesystem::path("/data"));
    Paths::Reset();
    oldXdg ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(InputTests, PressedAndReleasedLastOneFrameAndTouchesAge)
{
    Input::Reset();
    Input::FeedMouseButton(0, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Ending the frame clears the pressed edge but keeps the held state, so the button is down
    // with no new press.
    Input::EndFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedMouseButton(0, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::EndFrame();

    Input::FeedTouch(3, TouchPhase::Began, {10, 10});
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 10)); // the pointer follows the primary touch
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::EndFrame();
    // The argument is a position in the list of touches, not the id 3 that was fed. A touch with
    // no movement since Began turns stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(3, TouchPhase::Moved, {15, 10});
    // The movement is measured from the last fed position: 15 - 10 gives 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Input::FeedTouch(3, TouchPhase::Ended, {15, 10});
    // An ended touch stays readable until the frame ends, so its release can be seen before the
    // count falls to 0.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::EndFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::Reset();
}

TEST(ScreenTests, AZeroRefreshRateReadsAsSixtyAndTheSafeAreaDefaultsToTheScreen)
{
    Screen::Reset();
    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 800, 600));
    Screen::SetRefreshRate({0, 1});
    EXPECT_EQ(Screen::CurrentRefreshRate().numerator, 60u);
    Screen::SetRefreshRate({60000, 1001});
    // 60000 / 1001 is about 59.94, which the cast cuts down to 59.
    EXPECT_EQ(static_cast<int>(Screen::CurrentRefreshRate().Value()), 59);
    Screen::Reset();
}

} // namespace
