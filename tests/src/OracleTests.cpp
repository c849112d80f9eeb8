/*
 * Runs the game root against real files in a scratch directory, advancing time in fixed frames. A
 * test usually places files first, then StartGame builds the scene and lets the root load, and Run
 * or RunToNextStore moves time on. The live tree is stored to a cache about every 10 seconds, and
 * the cache goes to the file at a store more than 120 seconds after the last write, on focus loss,
 * or on quit. The fixture counts the events raised on the way. Tests that start several games call
 * Application::Reset before each new round.
 */
#include "src/Oracle.h"

#include "engine/core/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/Base64.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/SaveStore.h"
#include "src/EventHandler.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/StaticReferences.h"

#include "FileSizeLimit.h"
#include "tests/ScratchDirectory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

using Corvanta::EventHandler;
using Corvanta::Oracle;
using Engine::Application;
using Engine::LogLevel;
using nlohmann::json;

namespace
{

// The step length of every simulated frame. Expected times are written as a round number plus
// Frame because the frame run by StartGame counts as well.
constexpr double Frame = 1.0 / 60.0;

// Gives each test an empty save directory, a fresh application, a log capture and counters fed by
// the game's events. Counters run for the whole test, so a test that needs a difference takes a
// value beforehand.
class OracleTests : public testing::Test
{
protected:
    void SetUp() override
    {
        // The directory is made and set before any scene loads, so the root never reads or writes
        // outside it.
        dir = TestSupport::FreshDirectory("oracle");
        Application::Reset();
        Engine::Paths::SetDataDirectory(dir);
        Engine::ExecutionOrder::Set<Oracle>(-1000);
        Engine::IClipboard::SetCurrent(nullptr);
        EventHandler::AwayFor.Subscribe(this, [this](float seconds) { awayFor.push_back(seconds); });
        EventHandler::OnLoadData.Subscribe(this, [this] { ++loads; });
        EventHandler::OnSaveData.Subscribe(this, [this] { ++stores; });
        EventHandler::OnResetData.Subscribe(this, [this] { ++resets; });
        log.emplace();
    }

    void TearDown() override
    {
        // The application is reset first, while the handlers, the log capture and the directory
        // still exist for anything raised as the scene goes away. The handlers capture this
        // fixture and must be removed before it is destroyed.
        Application::Reset();
        log.reset();
        EventHandler::AwayFor.Unsubscribe(this);
        EventHandler::OnLoadData.Unsubscribe(this);
        EventHandler::OnSaveData.Unsubscribe(this);
        EventHandler::OnResetData.Unsubscribe(this);
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    // The game scene as index 0, with `roots` game roots, loaded and run for one frame (wake, start, load).
    void StartGame(int roots = 1)
    {
        Engine::SceneManager::Register(0, "Game",
                                       [roots](Engine::Scene& scene)
                                       {
                                           for (int i = 0; i < roots; ++i)
                                               scene.CreateObject("Oracle").AddComponent<Oracle>();
                                       });
        Engine::SceneManager::LoadScene(0);
        // Loading the scene only wakes the root; the save is read in this frame. It also counts
        // towards play time, which is why the first store comes at 10 s plus one frame.
        Application::Step(Frame);
    }

    void Run(double seconds)
    {
        // Rounded rather than truncated, because the division may land just below a whole number:
        // 10 - Frame has to give 599 frames, not 598.
        const int frames = static_cast<int>(std::lround(seconds / Frame));
        for (int i = 0; i < frames; ++i)
            Application::Step(Frame);
    }

    // Runs until the next store to the cache has happened.
    void RunToNextStore()
    {
        // The loop gives up after 660 frames, or 11 s, one second beyond the store interval, so a
        // store that never comes fails the test instead of hanging it. The assertion leaves only
        // this helper; the calling test continues.
        const int before = stores;
        for (int i = 0; i < 60 * 11 && stores == before; ++i)
            Application::Step(Frame);
        ASSERT_GT(stores, before);
    }

    // Valid only while a root is alive. After Application::Close the tests use the static
    // WriteFailure and the files instead.
    Oracle& Root() { return *Oracle::oracle.Get(); }

    // The result of the read is dropped, so a caller that depends on the file being there has to
    // check that separately.
    std::string ReadBytes(const std::string& name)
    {
        std::string bytes;
        Engine::SaveStore::ReadFile(dir / name, bytes);
        return bytes;
    }

    // The tree member of a save file, if the file holds one.
    std::optional<json> FileTree(const std::string& name = "Sd.json")
    {
        std::string bytes;
        if (!Engine::SaveStore::ReadFile(dir / name, bytes))
            return std::nullopt;
        // Parsing with exceptions turned off yields a discarded value for bad text, which is not
        // an object and so ends as nullopt like a missing file does.
        json file = json::parse(bytes, nullptr, false);
        if (!file.is_object() || !file.contains("Data"))
            return std::nullopt;
        return file["Data"];
    }

    // Play time grows with every frame, so the value in a file shows which store it came from: 10
    // + Frame is the first store, 120 + Frame the twelfth.
    std::optional<double> FilePlayTime(const std::string& name = "Sd.json")
    {
        auto tree = FileTree(name);
        if (!tree)
            return std::nullopt;
        return (*tree)["PlayTime"].get<double>();
    }

    void WriteBytes(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next call reads it.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    // A stored game: a tree with the given changes, as the save file writes it.
    static std::string SaveFileWith(double playTime, const std::string& dateQuit = "")
    {
        Corvanta::SaveData::SaveData tree;
        tree.PlayTime = playTime;
        // Serves as a marker: a new game starts with 0, so 77 in the live tree means the file was
        // loaded and 0 means it was not.
        tree.OfflineTime = 77;
        tree.DateQuitString = dateQuit;
        return json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}}.dump();
    }

    // Turning the whole tree into JSON lets a test compare every serialized member at once instead
    // of naming them.
    json LiveJson() { return Corvanta::SaveData::SaveDataSerializer::ToJson(*Root().saveData); }

    // Some file kept aside as unreadable holds exactly these bytes.
    bool KeptHolds(const std::string& bytes)
    {
        for (const auto& entry : std::filesystem::directory_iterator(dir))
        {
            // The end of a kept file's name varies, so files are matched by prefix and then by
            // content. A rfind from position 0 is a starts-with test.
            const std::string name = entry.path().filename().string();
            if (name.rfind("Sd.json.unreadable-", 0) == 0 && ReadBytes(name) == bytes)
                return true;
        }
        return false;
    }

    // Counts warnings containing the text since the capture began or was last cleared, so loops
    // that restart the game clear the log in each round.
    int WarningsWith(std::string_view text)
    {
        int n = 0;
        for (const auto& entry : log->Entries())
            if (entry.level == LogLevel::Warning && entry.message.find(text) != std::string::npos)
                ++n;
        return n;
    }

    std::filesystem::path dir;
    // Optional so that capturing begins at the end of SetUp and ends in TearDown, not with the
    // fixture's own lifetime.
    std::optional<Engine::LogCapture> log;
    std::vector<float> awayFor;
    int loads = 0;
    // Counts stores to the cache, not writes of the file; most stores leave Sd.json untouched.
    int stores = 0;
    int resets = 0;
};

} // namespace

TEST_F(OracleTests, DateStampsAreUtcAndCultureIndependent)
{
    using namespace std::chrono;
    // Day 18 cannot be a month, so a swap of day and month would be noticed, and the single-digit
    // hour and minute check the leading zeros.
    const sys_seconds time = sys_days(year(2026) / December / 18) + hours(7) + minutes(9) + seconds(33);
    EXPECT_EQ(Oracle::DateStamp(time), "12/18/2026 07:09:33");
    EXPECT_EQ(Oracle::ParseDateStamp("12/18/2026 07:09:33"), time);
    // Covers a missing time, impossible months, days and hours, wrong separators and a stray
    // letter. The entry with a one-digit month ends in a blank, which brings it to the 19
    // characters of a valid stamp, so checking the length alone would let it through.
    for (const char* bad : {"", "12/18/2026", "13/18/2026 07:09:33", "02/30/2026 07:09:33", "12/18/2026 24:00:00",
                            "12-18-2026 07:09:33", "1/18/2026 07:09:33 ", "12/18/2026 07:09:3x"})
        EXPECT_FALSE(Oracle::ParseDateStamp(bad).has_value()) << bad;
}

// A signed 64-bit count of nanoseconds reaches about 292 years either side of 1970. Stamps beyond
// that have to be refused before conversion, since they would wrap round to a wrong date.
TEST_F(OracleTests, StampsTheClockCannotHoldReadAsUnreadable)
{
    // The clock holds about 1677-09-21 to 2262-04-11.
    for (const char* outside :
         {"01/01/0001 00:00:00", "09/20/1677 00:00:00", "04/12/2262 00:00:00", "12/31/9999 23:59:59"})
    {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(Oracle::ParseDateStamp(outside).has_value());
        Application::Reset();
        awayFor.clear();
        Corvanta::SaveData::SaveData tree;
        tree.DateQuitString = outside;
        // Any text will do here; finding it in the live tree shows that the rest of the save was
        // loaded although the quit stamp was refused.
        tree.DateStarted = "kept";
        tree.OfflineTime = 77;
        WriteBytes("Sd.json", json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}}.dump());
        StartGame();
        EXPECT_TRUE(awayFor.empty());
        EXPECT_EQ(Root().saveData->DateStarted, "kept");
        EXPECT_EQ(Root().saveData->OfflineTime, 77) << "the load goes on";
    }

    // Inside the range, a time away longer than the clock's own unit can hold is still booked.
    Application::Reset();
    awayFor.clear();
    WriteBytes("Sd.json", SaveFileWith(1, "01/01/1678 00:00:00"));
    StartGame();
    ASSERT_EQ(awayFor.size(), 1u);
    // 1.1e10 s is about 348 years, more than the 292 that a nanosecond difference can hold, so the
    // subtraction has to be done in a coarser unit.
    EXPECT_GT(awayFor[0], 1.1e10f);
    Application::Reset();
    awayFor.clear();
    WriteBytes("Sd.json", SaveFileWith(1, "04/10/2262 00:00:00"));
    StartGame();
    ASSERT_EQ(awayFor.size(), 1u);
    // A stamp in the future is still reported, but as 0 and not as a negative time.
    EXPECT_EQ(awayFor[0], 0.0f);
}

TEST_F(OracleTests, FirstStartBeginsANewGame)
{
    StartGame();
    ASSERT_TRUE(Root().Loaded());
    EXPECT_EQ(WarningsWith("Save not found; new game @ "), 1);
    const auto& entry = log->Entries().back();
    // An assertion, because the next line cuts the message at 27, the length of this prefix, and
    // is meaningless if the text differs.
    ASSERT_EQ(entry.message.rfind("Save not found; new game @ ", 0), 0u);
    EXPECT_TRUE(Oracle::ParseDateStamp(entry.message.substr(27)).has_value()) << entry.message;
    EXPECT_TRUE(Oracle::ParseDateStamp(Root().saveData->DateStarted).has_value());
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(awayFor.empty());
    // The root points at the shared live tree rather than owning a copy, so code reading either
    // one sees the same data.
    EXPECT_EQ(Root().saveData, &Corvanta::SaveData::StaticReferences::LiveTree());

    // The first store comes after 10 s; it stamps the tree but writes no file yet.
    Run(10 - Frame);
    // StartGame ran 1 frame and this ran 599, which makes 600, exactly 10 s. The store comes only
    // with frame 601.
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(Root().saveData->DateQuitString.empty());
    Run(Frame);
    EXPECT_EQ(stores, 1);
    EXPECT_FALSE(Root().saveData->DateQuitString.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Sd.json"));
}

TEST_F(OracleTests, StartPacesFramesByTheDisplay)
{
    // The rate is truncated, not rounded: 60000/1001 is about 59.94 and gives 59. A display
    // reporting 0 falls back to 60.
    const std::pair<Engine::RefreshRate, int> cases[] = {{{60000, 1001}, 59}, {{0, 1}, 60}, {{144, 1}, 144}};
    for (const auto& [rate, expected] : cases)
    {
        Application::Reset();
        // Set before StartGame because the root reads the display's rate as it starts.
        Engine::Screen::SetRefreshRate(rate);
        StartGame();
        EXPECT_EQ(Engine::Time::TargetFrameRate(), expected);
    }
}

TEST_F(OracleTests, FileIsWrittenByTheFirstStoreMoreThan120SecondsAfterTheLastWrite)
{
    StartGame();
    // Without focus changes: stores at 10 s + one frame, 20 s + one frame, ...; the one at 120 s + one frame is
    // the first past 120 s.
    for (int store = 1; store <= 11; ++store)
    {
        // The eleventh store falls at 110 s plus one frame, still short of the limit counted from
        // 0.
        RunToNextStore();
        EXPECT_FALSE(std::filesystem::exists(dir / "Sd.json")) << "store " << store;
    }
    RunToNextStore();
    ASSERT_TRUE(FilePlayTime().has_value());
    EXPECT_NEAR(*FilePlayTime(), 120 + Frame, 1e-4);

    // A write exactly at a store restarts the count from that store: 120 s later is not more than 120 s.
    RunToNextStore();
    // Focus loss writes the cache just stored, so the tree in the file and the time of the write
    // are both 130 s plus one frame.
    Application::SetFocus(false);
    Application::SetFocus(true);
    const double written = *FilePlayTime();
    EXPECT_NEAR(written, 130 + Frame, 1e-4);
    // The twelfth store after that write is at 250 s plus one frame, a gap of exactly 120 s, and
    // must not write. The thirteenth, at 260 s, does.
    for (int store = 1; store <= 12; ++store)
    {
        RunToNextStore();
        EXPECT_EQ(*FilePlayTime(), written) << "store " << store << " after the write";
    }
    RunToNextStore();
    EXPECT_NEAR(*FilePlayTime(), 260 + Frame, 1e-4);
}

TEST_F(OracleTests, FocusLossWritesTheLastStoredCache)
{
    StartGame();
    RunToNextStore(); // at 10 s
    Run(5);
    Application::SetFocus(false);
    ASSERT_TRUE(FilePlayTime().has_value());
    EXPECT_NEAR(*FilePlayTime(), 10 + Frame, 1e-4) << "the tree is not stored again first";
    // LastFlush holds the time of the write, 15 s, while the tree in the file dates from the store
    // at 10 s. The 120 s wait is counted from the former.
    EXPECT_NEAR(Root().LastFlush(), 15 + Frame, 1e-3);
    Application::SetFocus(true); // regaining focus writes nothing
    EXPECT_NEAR(*FilePlayTime(), 10 + Frame, 1e-4);
}

TEST_F(OracleTests, QuitWritesThenBacksUpThenDisableWritesTheLatestTree)
{
    WriteBytes("Sd.json.bac", "old backup");
    StartGame();
    RunToNextStore(); // at 10 s
    Run(5);
    // Closing goes through three steps: the cache from 10 s is written to the file, that file is
    // copied to the backup, and the disable then stores and writes the live tree from 15 s. The
    // backup therefore ends 5 s behind the file.
    Application::Close();
    ASSERT_TRUE(FilePlayTime("Sd.json.bac").has_value());
    EXPECT_NEAR(*FilePlayTime("Sd.json.bac"), 10 + Frame, 1e-4) << "the backup holds the last regular store";
    EXPECT_NEAR(*FilePlayTime(), 15 + Frame, 1e-4) << "the file holds the tree as of the disable";
    EXPECT_FALSE(FileTree()->at("DateQuitString").get<std::string>().empty());
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(OracleTests, FailedBackupAtQuitIsReportedAndKeepsTheOldOne)
{
    StartGame();
    // A directory in the backup's place cannot be replaced by the copy.
    std::filesystem::create_directories(dir / "Sd.json.bac");
    // An entry inside keeps the directory from being empty, so it cannot simply be removed to make
    // room for the copy.
    WriteBytes("Sd.json.bac/old", "old backup");
    Application::Close();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Backup failure: "));
    EXPECT_EQ(ReadBytes("Sd.json.bac/old"), "old backup");
    // WriteFailure speaks only for the save file; a failed backup appears in the log alone.
    EXPECT_TRUE(Oracle::WriteFailure().empty()) << "the save itself was written";
}

TEST_F(OracleTests, FailedWritesAreRetriedAndShownUntilOneSucceeds)
{
    StartGame();
    // Writes beyond 1000 bytes fail while this object exists, and resetting it lifts the limit.
    // The optional lets the test switch the failure on and off.
    std::optional<FileSizeLimit> diskFull(std::in_place, 1000);
    for (int store = 1; store <= 12; ++store)
        RunToNextStore();
    // The store at 120 s + one frame tried and failed: the tree stays in the cache, and no write is counted.
    EXPECT_FALSE(std::filesystem::exists(dir / "Sd.json"));
    EXPECT_NE(Oracle::WriteFailure().find("File too large"), std::string::npos) << Oracle::WriteFailure();
    // A failed attempt must not move LastFlush. If it did, the next try would wait another 120 s
    // instead of coming with the store at 130 s.
    EXPECT_EQ(Root().LastFlush(), 0.0f);
    RunToNextStore(); // 130 s: tried again
    // Two attempts have failed by now for the same reason, yet only the first was logged.
    EXPECT_EQ(log->Count(LogLevel::Error), 1) << "one line per reason, not per attempt";

    diskFull.reset();
    RunToNextStore(); // 140 s: written
    ASSERT_TRUE(FilePlayTime().has_value());
    EXPECT_NEAR(*FilePlayTime(), 140 + Frame, 1e-4);
    EXPECT_TRUE(Oracle::WriteFailure().empty());
    EXPECT_NEAR(Root().LastFlush(), 140 + Frame, 1e-3);
    RunToNextStore(); // and the 120 s count starts from that write
    EXPECT_NEAR(*FilePlayTime(), 140 + Frame, 1e-4);

    // A quit whose last write fails is still known once the root is gone.
    diskFull.emplace(1000);
    Application::Close();
    // Read through the static function, since Close has destroyed the root.
    EXPECT_FALSE(Oracle::WriteFailure().empty());
    EXPECT_NEAR(*FilePlayTime(), 140 + Frame, 1e-4) << "the last good save is whole";
}

TEST_F(OracleTests, UnreadableSaveAndBackupAreKeptAsideBeforeANewGame)
{
    // One member of the wrong type is enough to make a save unreadable.
    const std::string save = R"({"Data": {"PlayTime": "long"}})";
    WriteBytes("Sd.json", save);
    WriteBytes("Sd.json.bac", "junk");
    StartGame();
    EXPECT_EQ(Root().saveData->OfflineTime, 0);

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind("Sd.json.unreadable-", 0) == 0)
            kept.push_back(ReadBytes(entry.path().filename().string()));
    // Directory order is unspecified, so the contents are sorted before comparing; "j" sorts
    // before "{", which puts the junk first.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"junk", save}));

    // Each is named in the log before the step that could replace it; the two fixed lines keep their order.
    std::vector<std::string> messages;
    for (const auto& entry : log->Entries())
        messages.push_back(entry.message.substr(0, entry.message.find(" kept as ")));
    // The order of recovery: the broken save is set aside, the backup takes its place and is read,
    // it proves broken and is set aside too, and only then does a new game begin.
    const std::vector<std::string> expected = {"Unreadable save", "Backup restored; re-loading.", "Unreadable backup",
                                               "Save not found; new game @ "};
    auto at = messages.begin();
    // Each search starts where the last one ended, so the steps have to appear in this order while
    // other log lines may stand between them.
    for (const std::string& step : expected)
    {
        at = std::find_if(at, messages.end(), [&](const std::string& m) { return m.rfind(step, 0) == 0; });
        ASSERT_NE(at, messages.end()) << step;
    }

    // The new game's writes replace the save and the backup; the kept files stay.
    RunToNextStore();
    Application::Close();
    EXPECT_TRUE(FileTree().has_value());
    EXPECT_TRUE(FileTree("Sd.json.bac").has_value());
    int left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        left += entry.path().filename().string().rfind("Sd.json.unreadable-", 0) == 0;
    EXPECT_EQ(left, 2);
}

TEST_F(OracleTests, CorruptFileFallsBackToTheBackupOrANewGame)
{
    const std::string good = SaveFileWith(42);
    // Each entry fails at a different point: no JSON at all, a wrong type for the root or for
    // Data, a save cut in half, bytes that are not UTF-8, and an object without Data.
    const std::string corruptions[] = {"",
                                       "junk",
                                       "{\"Data\": 5}",
                                       "[]",
                                       good.substr(0, good.size() / 2),
                                       std::string("\xff\xfe{\"Data\":{}}"),
                                       "{\"Other\": {}}"};
    for (const std::string& corrupt : corruptions)
    {
        SCOPED_TRACE(corrupt.substr(0, 40));
        // Each corruption is tried twice from a fresh application, first with a good backup and
        // then with a broken one.
        Application::Reset();
        log->Clear();
        WriteBytes("Sd.json", corrupt);
        WriteBytes("Sd.json.bac", good);
        StartGame();
        EXPECT_EQ(WarningsWith("Backup restored; re-loading."), 1);
        EXPECT_EQ(WarningsWith("Save not found"), 0);
        EXPECT_EQ(Root().saveData->OfflineTime, 77);
        // Compared byte for byte: the backup is copied over as it is, not parsed and written out
        // again.
        EXPECT_EQ(ReadBytes("Sd.json"), good) << "the backup was put in place of the file";
        EXPECT_TRUE(KeptHolds(corrupt)) << "the unreadable file was kept aside";

        Application::Reset();
        log->Clear();
        WriteBytes("Sd.json", corrupt);
        WriteBytes("Sd.json.bac", corrupt.empty() ? "junk" : corrupt);
        StartGame();
        // The restore is logged before the backup has been read, so it appears even when the
        // backup is broken. A count of 1 also shows that the same backup is not restored again and
        // again.
        EXPECT_EQ(WarningsWith("Backup restored; re-loading."), 1);
        EXPECT_EQ(WarningsWith("Save not found; new game @ "), 1);
        EXPECT_EQ(Root().saveData->OfflineTime, 0);
        for (const auto& entry : log->Entries())
            EXPECT_EQ(entry.message.find('\n'), std::string::npos) << "one line per diagnostic";
    }
}

TEST_F(OracleTests, SaveCutAtAnyByteNeverCrashes)
{
    const std::string good = SaveFileWith(42);
    // Tries a cut every 53 bytes, starting with nothing at all. Each piece is shorter than the
    // whole save and lacks at least the closing brace, so none may load.
    for (size_t cut = 0; cut < good.size(); cut += 53)
    {
        Application::Reset();
        log->Clear();
        WriteBytes("Sd.json", good.substr(0, cut));
        // Without a backup the load goes straight to a new game, which is the one outcome checked.
        // Removing a file that does not exist is not an error.
        std::filesystem::remove(dir / "Sd.json.bac");
        StartGame();
        ASSERT_TRUE(Root().Loaded()) << cut;
        EXPECT_EQ(WarningsWith("Save not found; new game @ "), 1) << cut;
    }
}

TEST_F(OracleTests, AwayForHearsTheSecondsSinceTheLastStore)
{
    const auto now = std::chrono::system_clock::now();
    // The offset is added to the current time: -90 is a quit 90 s ago, and 3600 is a stamp an hour
    // ahead, as after the clock was set back, which counts as 0.
    const std::pair<std::chrono::seconds, float> cases[] = {
        {std::chrono::seconds(-90), 90.0f}, {std::chrono::seconds(3600), 0.0f}, {std::chrono::seconds(0), 0.0f}};
    for (const auto& [offset, expected] : cases)
    {
        Application::Reset();
        awayFor.clear();
        WriteBytes("Sd.json", SaveFileWith(1, Oracle::DateStamp(now + offset)));
        StartGame();
        ASSERT_EQ(awayFor.size(), 1u) << offset.count();
        // Stamps carry whole seconds and the real clock runs on until the load, so up to 2 s of
        // difference is allowed.
        EXPECT_NEAR(awayFor[0], expected, 2.0f) << offset.count();
        EXPECT_GE(awayFor[0], 0.0f);
    }

    // An unreadable stamp books no time away; the load goes on.
    Application::Reset();
    awayFor.clear();
    WriteBytes("Sd.json", SaveFileWith(5, "yesterday"));
    StartGame();
    EXPECT_TRUE(awayFor.empty());
    EXPECT_TRUE(Root().Loaded());
    EXPECT_EQ(Root().saveData->OfflineTime, 77);
}

TEST_F(OracleTests, LoadSwitchesBankedTimeOffWhenThePlayerChoseSo)
{
    Corvanta::SaveData::SaveData tree;
    // Both flags are on in the file; the load keeps the automatic switch-off and applies it to the
    // active flag.
    tree.SavedPreferences.OfflineTimeActive = true;
    tree.SavedPreferences.OfflineTimeAutoDisable = true;
    WriteBytes("Sd.json", json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}}.dump());
    StartGame();
    EXPECT_FALSE(Root().saveData->SavedPreferences.OfflineTimeActive);
}

TEST_F(OracleTests, ExportThenImportGivesAnEqualTree)
{
    StartGame();
    // Changes one member of each kind: a plain number, a map entry, a map inside the preferences
    // and a value in a nested record set through its setter.
    Root().saveData->OfflineTime = 123.5;
    Root().saveData->UpgradeLevels["guid"] = 4;
    Root().saveData->SavedPreferences.Foldouts["panel"] = true;
    Root().saveData->RealmOfResearchSaveDataData.Currencies.SetEntropyFragments(9.25);
    Root().SaveToClipboard();
    const std::string exported = Engine::IClipboard::Current().GetText();
    json expected = LiveJson();
    EXPECT_TRUE(Engine::Base64::Decode(exported).has_value());

    // Two of the exported values are changed so that the import has something to restore;
    // otherwise an import that did nothing would pass.
    Root().saveData->OfflineTime = 0;
    Root().saveData->UpgradeLevels.clear();
    const int loadsBefore = loads;
    const int storesBefore = stores;
    // Pasted text often gains blanks and line breaks.
    Engine::IClipboard::Current().SetText("  \r\n" + exported.substr(0, 10) + "\n" + exported.substr(10) + " \n");
    ASSERT_TRUE(Root().LoadFromClipboard());
    EXPECT_EQ(loads, loadsBefore + 1);
    EXPECT_EQ(stores, storesBefore + 1) << "stored to the cache at once";
    EXPECT_TRUE(awayFor.empty()) << "an import books no time away";
    json actual = LiveJson();
    // The import stores at once and each store stamps the quit date, so this member may differ and
    // is left out on both sides.
    actual.erase("DateQuitString");
    expected.erase("DateQuitString");
    EXPECT_EQ(actual, expected);
    // The import replaces the contents of the live tree, not the tree itself, so pointers held
    // elsewhere stay valid.
    EXPECT_EQ(Root().saveData, &Corvanta::SaveData::StaticReferences::LiveTree());

    // More than 120 s after the last write, the import's store writes the file.
    Run(121);
    Root().SaveToClipboard();
    Root().LoadFromClipboard();
    ASSERT_TRUE(FileTree().has_value());
    EXPECT_EQ(FileTree()->at("OfflineTime"), 123.5);
}

TEST_F(OracleTests, HostileClipboardTextLeavesTheTreeAndFilesAlone)
{
    StartGame();
    RunToNextStore();
    Application::SetFocus(false); // a file to protect
    Application::SetFocus(true);
    // Makes the live tree differ from both the file and the cache, so a refused import that
    // reloaded either one would be noticed.
    Root().saveData->OfflineTime = 5;
    const json before = LiveJson();
    const std::string fileBefore = ReadBytes("Sd.json");
    ASSERT_FALSE(fileBefore.empty());

    auto b64 = [](const std::string& s) { return Engine::Base64::Encode(s); };
    std::string valid;
    Root().SaveToClipboard();
    valid = Engine::IClipboard::Current().GetText();
    const std::string validJson = *Engine::Base64::Decode(valid);
    // The cases go from text that cannot be decoded, through JSON of the wrong shape, type or
    // range, to extreme size, deep nesting, truncation and bad bytes. The NUL case passes its
    // length of 16, because a plain C string would end at the NUL after 11 characters.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not Base64", "this is not an export!"},
        {"Base64 of non-JSON", b64("hello world")},
        {"JSON array", b64("[1, 2, 3]")},
        {"JSON number", b64("42")},
        {"JSON string", b64("\"Data\"")},
        {"null", b64("null")},
        {"wrong type", b64(R"({"PlayTime": "long"})")},
        {"wrong record type", b64(R"({"SavedPreferences": [true]})")},
        {"float out of range", b64(R"({"CurrentTime": 1e300})")},
        {"int out of range", b64(R"({"RealmOfResearchSaveDataData": {"UpgradeDropdownIndex": 99999999999}})")},
        {"fraction for an int", b64(R"({"UpgradeLevels": {"a": 1.5}})")},
        {"10 MB", std::string(10 * 1024 * 1024, 'A')},
        {"10 MB of JSON", b64("{\"Pad\": \"" + std::string(10 * 1024 * 1024, 'x') + "\", \"PlayTime\": \"x\"}")},
        {"100000 nested brackets", b64(std::string(100000, '[') + std::string(100000, ']'))},
        {"100000 nested objects", b64(std::string(50000, '{'))},
        {"truncated export", valid.substr(0, valid.size() / 2)},
        {"truncated JSON", b64(validJson.substr(0, validJson.size() - 1))},
        {"invalid UTF-8", b64("{\"UpgradeLevels\": {\"\xff\xfe\": 1}}")},
        {"invalid UTF-8 outside strings", b64("{\"PlayTime\": 1\xc3}")},
        {"NUL bytes", b64(std::string("{\"PlayTime\"\0: 1}", 16))},
    };
    for (const auto& [what, text] : cases)
    {
        const int loadsBefore = loads;
        const int storesBefore = stores;
        Engine::IClipboard::Current().SetText(text);
        EXPECT_FALSE(Root().LoadFromClipboard()) << what;
        // The text has to be fully decoded and checked before the live tree is touched; filling
        // the tree member by member would leave it half changed when a later member fails.
        EXPECT_EQ(LiveJson(), before) << what;
        EXPECT_EQ(loads, loadsBefore) << what;
        EXPECT_EQ(stores, storesBefore) << what;
        EXPECT_EQ(ReadBytes("Sd.json"), fileBefore) << what;
    }
    for (const auto& entry : log->Entries())
        EXPECT_EQ(entry.message.find('\n'), std::string::npos);

    // Missing and extra members are valid, and an enumeration takes any integer.
    Engine::IClipboard::Current().SetText(b64(R"({"Extra": 1, "SavedPreferences": {"LayerTab": 99}})"));
    ASSERT_TRUE(Root().LoadFromClipboard());
    // The import keeps 99 as it stands, so code that acts on the tab has to cope with unknown
    // values, as the tab bar does by logging NoTab.
    EXPECT_EQ(static_cast<int>(Root().saveData->SavedPreferences.LayerTab), 99);
    EXPECT_EQ(Root().saveData->OfflineTimeScaleMultiplier, 2);
}

TEST_F(OracleTests, WipePreferencesKeepsProgress)
{
    StartGame();
    // The reference stays good across the wipe because the preferences are reset inside the same
    // tree.
    auto& tree = *Root().saveData;
    tree.SavedPreferences.BuyMode = Corvanta::SaveData::SaveData::BuyMode::Buy10;
    tree.SavedPreferences.Notation = Corvanta::SaveData::SaveData::NumberTypes::Scientific;
    tree.SavedPreferences.LayerTab = Corvanta::SaveData::SaveData::Tab::CollapseOfTime;
    tree.SavedPreferences.Foldouts["a"] = true;
    tree.OfflineTime = 50;
    const int storesBefore = stores;
    Root().WipePreferences();
    EXPECT_EQ(tree.SavedPreferences.BuyMode, Corvanta::SaveData::SaveData::BuyMode::BuyMax);
    EXPECT_EQ(tree.SavedPreferences.Notation, Corvanta::SaveData::SaveData::NumberTypes::Standard);
    EXPECT_EQ(tree.SavedPreferences.LayerTab, Corvanta::SaveData::SaveData::Tab::Zero);
    EXPECT_TRUE(tree.SavedPreferences.Foldouts.empty());
    EXPECT_EQ(tree.OfflineTime, 50);
    // The wipe changes only the live tree; the cache and the file get it with a later store.
    EXPECT_EQ(stores, storesBefore);
}

TEST_F(OracleTests, WipeAllDataReloadsTheSceneWithANewTree)
{
    WriteBytes("Sd.json", SaveFileWith(500));
    WriteBytes("Sd.json.bac", "backup");
    StartGame();
    Oracle* first = &Root();
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show.
    const Engine::Ref<Oracle> firstRoot(first);
    ASSERT_EQ(first->saveData->OfflineTime, 77);
    // As a button does: inside a frame.
    first->Invoke(
        "Wipe", [first] { first->WipeAllData(); }, 0);
    Application::Step(Frame);
    EXPECT_EQ(resets, 1);
    // The wipe ran inside the frame just stepped, and a root can still be reached after it. The
    // next frame completes the change to the new scene.
    ASSERT_TRUE(Oracle::oracle);
    Application::Step(Frame);
    EXPECT_FALSE(firstRoot); // gone, whatever address the new root got
    EXPECT_EQ(Root().saveData->OfflineTime, 0);
    EXPECT_LT(Root().saveData->PlayTime, 1);
    // The wipe writes a new, freshly stamped tree, and the reloaded root reads it like any other
    // save, so it reports a time away close to 0.
    ASSERT_EQ(awayFor.size(), 1u);
    EXPECT_NEAR(awayFor[0], 0, 2);
    EXPECT_EQ(FileTree()->at("OfflineTime"), 0);
    // The wipe leaves the backup alone; here it still holds the bytes written at the start.
    EXPECT_EQ(ReadBytes("Sd.json.bac"), "backup");
}

TEST_F(OracleTests, SecondRootDestroysItselfAndNeverWrites)
{
    const std::string stored = SaveFileWith(42);
    WriteBytes("Sd.json", stored);
    // Both roots come from the same scene builder. After one frame only one is left, and it is the
    // one that loaded the save.
    StartGame(2);
    ASSERT_EQ(Engine::SceneManager::ActiveScene().FindObjectsOfType<Oracle>().size(), 1u);
    EXPECT_EQ(Root().saveData->OfflineTime, 77);
    EXPECT_EQ(ReadBytes("Sd.json"), stored);

    // A root added later (a copy of the game root) also leaves the file alone, on its way out too.
    RunToNextStore();
    Engine::SceneManager::ActiveScene().CreateObject("Late").AddComponent<Oracle>();
    Run(1);
    // Far less than 120 s has passed, so no regular write is due and a changed file could only
    // come from the extra root.
    EXPECT_EQ(ReadBytes("Sd.json"), stored);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().FindObjectsOfType<Oracle>().size(), 1u);

    Application::Close();
    EXPECT_EQ(FileTree()->at("OfflineTime"), 77) << "the first root's tree, not a new game";
    // The file now holds more play time than the stored 42 s, so the surviving root did write at
    // quit; the 77 shows that it wrote the loaded game.
    EXPECT_GT(FileTree()->at("PlayTime").get<double>(), 42);
}

TEST_F(OracleTests, ClosingBeforeTheLoadKeepsTheSaveAndBackup)
{
    const std::string stored = SaveFileWith(42);
    WriteBytes("Sd.json", stored);
    WriteBytes("Sd.json.bac", stored);
    Engine::SceneManager::Register(0, "Game",
                                   [](Engine::Scene& scene) { scene.CreateObject("Oracle").AddComponent<Oracle>(); });
    Engine::SceneManager::LoadScene(0); // woken, not started
    Application::Close();
    // Before the load the live tree is not the player's game. Writing it at quit would replace the
    // real save, and the backup step would then copy that over the backup, so both have to be
    // skipped.
    EXPECT_EQ(ReadBytes("Sd.json"), stored);
    EXPECT_EQ(ReadBytes("Sd.json.bac"), stored);
}

TEST_F(OracleTests, BetaBuildsUseTheirOwnNamesAndPlainJson)
{
    Engine::SceneManager::Register(0, "Game",
                                   [](Engine::Scene& scene)
                                   {
                                       Oracle& root = scene.CreateObject("Oracle").AddComponent<Oracle>();
                                       root.beta = true;
                                       root.betaSaveIteration = 3;
                                   });
    // Wake reads the names, so they must be set before it: builders set fields before the scene wakes.
    Engine::SceneManager::LoadScene(0);
    Application::Step(Frame);
    // The beta prefix and the iteration go in front of both the file name and the data name, so
    // each iteration has its own save.
    EXPECT_EQ(Root()._fileName(), "Beta3Sd.json");
    EXPECT_EQ(Root()._dataName(), "Beta3Data");
    Root().saveData->OfflineTime = 8;
    Root().SaveToClipboard();
    const std::string text = Engine::IClipboard::Current().GetText();
    // A beta export is the JSON text itself, where other builds encode it as Base64.
    EXPECT_EQ(text.front(), '{');
    Root().saveData->OfflineTime = 0;
    ASSERT_TRUE(Root().LoadFromClipboard());
    EXPECT_EQ(Root().saveData->OfflineTime, 8);
    // Non-ASCII characters turn into "?" on the way in.
    Engine::IClipboard::Current().SetText(R"({"UpgradeLevels": {"é€": 2}})");
    ASSERT_TRUE(Root().LoadFromClipboard());
    // The replacement works per character, not per byte: the two characters take five bytes in
    // UTF-8 but become two question marks.
    EXPECT_EQ(Root().saveData->UpgradeLevels.at("??"), 2);
    Application::Close();
    EXPECT_TRUE(std::filesystem::exists(dir / "Beta3Sd.json"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Beta3Sd.json.bac"));
    // The regular save name is never used, so a beta build cannot overwrite a normal game in the
    // same directory.
    EXPECT_FALSE(std::filesystem::exists(dir / "Sd.json"));
}
