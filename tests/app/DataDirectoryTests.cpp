/*
 * Runs the game on data directories that it cannot write, must not change or finds already in use,
 * then checks the exit code, the message and the bytes left on disk. The fixture's tests mostly
 * build a directory with PlayOnce, take a Snapshot, run again and compare. They need CORVANTA_APP
 * and are skipped without it. The last test instead calls RunWindow inside the test process and
 * collects the alerts it raises.
 */
#include "app/AppOptions.h"
#include "app/WindowMode.h"
#include "engine/platform/SaveStore.h"

#include "ChildProcess.h"
#include "LeakCheckPause.h"
#include "tests/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>

namespace
{

using ChildProcess::Snapshot;

// Owns a scratch root that holds the data directories and, beside them, the child's output file.
// Each Run overwrites output.txt, so afterwards only the returned Result still has the earlier
// text.
class DataDirectoryTests : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!ChildProcess::App())
            GTEST_SKIP() << "CORVANTA_APP is not set";
        root = TestSupport::FreshDirectory("datadir");
        ::chmod(root.c_str(), 0755); // other users may look in (the unprivileged case)
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp has skipped. With an empty root, the path below would be a
        // relative "data" in the working directory.
        if (root.empty())
            return;
        std::error_code ec;
        // A test may have made this directory read-only, and its entries can only be removed once
        // the owner may write again. The error code keeps a test that has no such directory from
        // throwing.
        std::filesystem::permissions(root / "data", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root);
    }

    // Waits for the child to end, so the arguments need a limit such as --frames unless the start
    // is expected to be refused.
    ChildProcess::Result Run(std::vector<std::string> arguments, const std::filesystem::path& data,
                             const ChildProcess::Setup& setup = {})
    {
        arguments.insert(arguments.end(), {"--data-dir", data.string()});
        return ChildProcess::Run(arguments, root / "output.txt", setup);
    }

    // A played game in `data`: a save, its backup, the preferences and the lock file.
    void PlayOnce(const std::filesystem::path& data)
    {
        const auto result = Run({"--headless", "--frames", "5"}, data);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        ASSERT_TRUE(std::filesystem::exists(data / "Sd.json"));
    }

    std::filesystem::path root;
};

TEST_F(DataDirectoryTests, AGameThatCannotSaveSaysWhyAndDoesNotPretendToPlay)
{
    struct Case
    {
        const char* what;
        std::filesystem::path data;
        ChildProcess::Setup setup;
        const char* reason; // in the output
        std::vector<std::string> untouched;
    };
    // A regular file in the middle of a path stops even root from creating a directory below it,
    // so this case needs no change of user.
    std::ofstream(root / "file") << "not a directory";
    std::vector<Case> cases;
    cases.push_back({"a path through a file", root / "file" / "data", {}, "Not a directory", {}});

    // A disk that fills during the game: it starts, every write stops mid-way, and the old save stays whole.
    const std::filesystem::path full = root / "full";
    PlayOnce(full);
    // The save must be longer than the 4096-byte limit used below, or the write would fit and the
    // case would prove nothing.
    ASSERT_GT(std::filesystem::file_size(full / "Sd.json"), 4096u);
    cases.push_back(
        {"a write that fails mid-way", full, {.fileSizeLimit = 4096}, "File too large", {"Sd.json", "Sd.json.bac"}});

    // A directory this user may not write: as root, the game runs as nobody.
    const std::filesystem::path locked = root / "data";
    std::filesystem::create_directories(locked);
    ::chmod(locked.c_str(), 0555);
    // Permission bits do not stop root, so the child has to give root up. For any other user this
    // stays empty and the child runs as the same user.
    std::optional<uid_t> user;
    if (::geteuid() == 0)
    {
        if (const passwd* nobody = ::getpwnam("nobody"))
            user = nobody->pw_uid;
    }
    // False only for root on a system with no "nobody" entry; the case is then left out and the
    // note at the end of the test is printed.
    const bool canDropWrite = ::geteuid() != 0 || user.has_value();
    if (canDropWrite)
        cases.push_back({"no write permission", locked, {.user = user}, "Permission denied", {}});

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto before = Snapshot(c.data);
        const auto result = Run({"--headless", "--frames", "5"}, c.data, c.setup);
        // The child ends with this code before the game starts, when it cannot change user or that
        // user cannot execute the binary. That says nothing about saving, so the case is skipped
        // rather than failed.
        if (result.exitCode == ChildProcess::CannotSwitchUser)
        {
            std::printf("skipped \"%s\": cannot run the game as an unprivileged user here\n", c.what);
            continue;
        }
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find(c.reason), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.data.string()), std::string::npos) << "names the path: " << result.output;
        const auto after = Snapshot(c.data);
        // at() throws on a missing name, so a deleted save fails the test just as a changed one
        // does.
        for (const std::string& name : c.untouched)
            EXPECT_EQ(after.at(name), before.at(name)) << name;
        for (const auto& [name, bytes] : after)
            EXPECT_FALSE(Engine::SaveStore::IsTemporaryName(name)) << name;
    }
    // Refused at start: one line, no game.
    const auto refused = Run({"--headless", "--frames", "5"}, root / "file" / "data");
    EXPECT_EQ(refused.output, "corvanta: cannot save in " + (root / "file" / "data").string() + ": Not a directory\n");
    if (!canDropWrite)
        std::printf("skipped \"no write permission\": running as root without a \"nobody\" user\n");
}

TEST_F(DataDirectoryTests, AScreenshotChangesNoByteOfTheDataDirectory)
{
    const std::filesystem::path played = root / "played";
    PlayOnce(played);
    const std::filesystem::path broken = root / "broken"; // its load restores the backup
    PlayOnce(broken);
    // Cuts the save down to JSON that cannot be parsed, while the backup from PlayOnce stays
    // whole.
    std::ofstream(broken / "Sd.json", std::ios::trunc) << "{\"Data\": {";
    const std::filesystem::path missing = root / "missing";

    for (const auto& data : {played, broken, missing})
    {
        SCOPED_TRACE(data.filename().string());
        const auto before = Snapshot(data);
        // The picture goes beside the data directories, not into them, so it cannot show up as a
        // difference between snapshots.
        const auto result = Run({"--screenshot", (root / "shot.png").string(), "--frames", "30"}, data);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_TRUE(std::filesystem::exists(root / "shot.png"));
        EXPECT_EQ(Snapshot(data), before);
        // A missing directory and an empty one give the same empty snapshot, so whether it was
        // created needs its own check.
        EXPECT_EQ(std::filesystem::exists(data), data != missing);
    }
}

TEST_F(DataDirectoryTests, ASecondCopyOnTheSameDirectoryIsRefusedAndTouchesNothing)
{
    const std::filesystem::path data = root / "data";
    PlayOnce(data);
    // Without a limit the first copy plays in real time: no write of its own for two minutes.
    const pid_t first = ChildProcess::Start({"--headless", "--data-dir", data.string()}, root / "first.txt");
    const std::string holder = std::to_string(first) + "\n";
    // Waits up to 1000 times 20 ms, about 20 seconds. The contents are compared because PlayOnce
    // has already left a lock file, so its mere presence would prove nothing.
    for (int i = 0; i < 1000 && ChildProcess::Slurp(data / "corvanta.lock") != holder; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The holder is named once its claim (proof and clean-up) is complete.
    ASSERT_EQ(ChildProcess::Slurp(data / "corvanta.lock"), holder) << "the first copy never took the directory";

    const auto before = Snapshot(data);
    const auto second = Run({"--headless", "--frames", "5"}, data);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_EQ(second.output, "corvanta: the game is already running on the data directory " + data.string() +
                                 " (process " + std::to_string(first) + ")\n");
    // The snapshot includes the lock file, so the refused copy must also leave the holder's
    // process number in place.
    EXPECT_EQ(Snapshot(data), before);

    ::kill(first, SIGTERM); // ends through the close path and saves
    const auto firstResult = ChildProcess::Wait(first, root / "first.txt");
    // Code 0 shows that the game handled the signal and ended by itself; killed by it, the exit
    // code would be -1.
    EXPECT_EQ(firstResult.exitCode, 0) << firstResult.output;
    EXPECT_EQ(Run({"--headless", "--frames", "5"}, data).exitCode, 0) << "free again once the first has gone";
}

TEST(StartAlertTests, AWindowThatCannotSaveShowsWhyOverTheWindow)
{
    const auto root = std::filesystem::temp_directory_path() / ("corvanta-alert-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::ofstream(root / "file") << "not a directory";
    Corvanta::AppOptions options;
    options.dataDirectory = (root / "file" / "data").string();
    options.frames = 5;
    std::vector<std::string> alerts;
    LeakCheckPause pause;
    // The callback records each alert and marks one raised without a window, so the exact
    // comparison at the end also proves that a window was there.
    const int status = Corvanta::RunWindow(options, [&](SDL_Window* window, const std::string& text)
                                           { alerts.push_back(text + (window ? "" : " (no window)")); });
    std::filesystem::remove_all(root);
    // No alert is excused only when neither display variable is set; with a display, an empty list
    // goes on to fail below.
    if (alerts.empty() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "no display";
    EXPECT_EQ(status, 1);
    EXPECT_EQ(alerts, std::vector<std::string>{"cannot save in " + options.dataDirectory + ": Not a directory"});
}

} // namespace
