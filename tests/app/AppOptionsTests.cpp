/*
 * Checks the command line at two levels: AppOptions::Parse called directly, and the built program
 * run through a shell with its exit status and output examined. The program's path comes from
 * CORVANTA_APP, and the tests that run it are skipped when it is unset. The last test compares the
 * flags in the README table with those in the usage text, so neither can gain or lose a flag
 * alone.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using Corvanta::AppOptions;

namespace
{

std::optional<AppOptions> Parse(std::vector<std::string> args, std::string* errorOut = nullptr)
{
    std::string error;
    auto options = AppOptions::Parse(args, error);
    if (errorOut)
    {
        *errorOut = error;
    }
    return options;
}

TEST(AppOptionsTests, EveryFlagIsRead)
{
    // Mixes both spellings, a value as the next word and a value after an equals sign, so both are
    // covered.
    auto o = Parse({"--data-dir", "/tmp/d", "--headless", "--frames", "600", "--seconds=2.5", "--screenshot", "a.png",
                    "--scene", "gallery", "--window-size=1280x720"});
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->dataDirectory, "/tmp/d");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 600);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->scene, "gallery");
    EXPECT_EQ(o->windowWidth, 1280);
    EXPECT_EQ(o->windowHeight, 720);
    EXPECT_TRUE(Parse({"--help"})->help);
    EXPECT_TRUE(Parse({"--version"})->version);
    EXPECT_FALSE(Parse({})->HasLimit());
}

TEST(AppOptionsTests, MistakesAreRefusedWithAReason)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--seconds", "nan"},
        {"--seconds", "-2"},
        {"--data-dir", ""},
        {"stray"},
        {"--headless=yes"},
        {"--seconds", "1e300"}, // more than the clock can count
        {"--window-size", "1280"},
        {"--window-size", "0x720"},
        {"--window-size", "1280x"},
        {"--window-size", "1280x720x3"},
        {"--window-size", "99999x720"},
    };
    for (const auto& args : bad)
    {
        std::string error;
        EXPECT_FALSE(Parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
        // The reason has to fit on one line, which the unknown-flag run below also checks in the
        // program's own output.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// The status is -1 when no program path is set, the pipe cannot be opened or the shell does not
// exit normally.
struct AppRun
{
    int status = -1;
    std::string output;
};

AppRun RunApp(const std::string& arguments)
{
    const char* app = std::getenv("CORVANTA_APP");
    AppRun run;
    if (!app)
    {
        return run;
    }
    // Only the program path is quoted here; the arguments reach the shell as written, so callers
    // quote directories themselves. Error output is folded into the pipe because the tests search
    // it for messages.
    std::string command = std::string("'") + app + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer;
    // Reads to the end before pclose, so the child cannot block on a full pipe. A line longer than
    // 511 characters arrives in pieces and is joined again.
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe))
    {
        run.output += buffer.data();
    }
    int raw = pipe ? pclose(pipe) : -1;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Names a directory by process id and removes it before and after each test. It is not created
// here, so a run starts without it.
class AppRunTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("CORVANTA_APP"))
        {
            GTEST_SKIP() << "CORVANTA_APP is not set";
        }
        directory = std::filesystem::temp_directory_path() / ("corvanta-app-" + std::to_string(getpid()));
        std::filesystem::remove_all(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    std::filesystem::path directory;
};

TEST_F(AppRunTests, AHeadlessRunEndsWithExitCodeZero)
{
    AppRun run = RunApp("--headless --frames 120 --data-dir '" + directory.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // This run starts on the directory the first one left.
    run = RunApp("--headless --seconds 0.5 --data-dir '" + directory.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(AppRunTests, AnUnknownFlagIsOneLineAndExitCodeTwo)
{
    AppRun run = RunApp("--headless --bogus");
    EXPECT_EQ(run.status, 2);
    ASSERT_FALSE(run.output.empty());
    // The first newline is also the last character, which proves the output is exactly one line.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_NE(run.output.find("--bogus"), std::string::npos);

    run = RunApp("--headless --frames 1 --scene no-such-scene --data-dir '" + directory.string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("no-such-scene (the scenes: game, gallery)"), std::string::npos) << run.output;

    run = RunApp("--headless --seconds 1e300 --data-dir '" + (directory / "long").string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("too long to run"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(directory / "long")) << "refused before anything is touched";
}

TEST_F(AppRunTests, HelpAndVersionExitZero)
{
    AppRun help = RunApp("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    EXPECT_NE(help.output.find("\nScenes: game, gallery\n"), std::string::npos) << help.output;
    AppRun version = RunApp("--version");
    EXPECT_EQ(version.status, 0);
    // With position 0, rfind can match only at the start, so this is a prefix test.
    EXPECT_EQ(version.output.rfind("corvanta ", 0), 0u);
}

} // namespace

namespace
{

// The flags named in a text: every "--word" that starts a line of --help, or that a README table row names in its
// first column.
std::set<std::string> FlagsIn(const std::string& text, bool tableRows)
{
    std::set<std::string> flags;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::string part = line;
        if (tableRows)
        {
            if (!line.starts_with("| `"))
                continue;
            // The search starts at 1 to pass the opening bar: from "| `--a` | see --b |" only the
            // first cell is kept, so --b is not counted.
            part = line.substr(0, line.find('|', 1));
        }
        else if (!line.starts_with("  --"))
        {
            continue;
        }
        for (std::size_t at = part.find("--"); at != std::string::npos; at = part.find("--", at + 2))
        {
            std::size_t end = at + 2;
            while (end < part.size() && (std::isalnum(static_cast<unsigned char>(part[end])) || part[end] == '-'))
                ++end;
            flags.insert(part.substr(at, end - at));
            // A help line gives only its first flag, since its description may mention others; a
            // table cell may hold several.
            if (!tableRows)
                break;
        }
    }
    return flags;
}

} // namespace

TEST(AppOptionsTests, TheReadmeFlagTableAndHelpListTheSameFlags)
{
    std::ifstream in(std::filesystem::path(CORVANTA_DATA_ROOT) / "README.md");
    ASSERT_TRUE(in);
    std::ostringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    const std::size_t table = text.find("| flag | meaning |");
    ASSERT_NE(table, std::string::npos);
    // The table ends at the first blank line; if none follows, the count is larger than what is
    // left and substr stops at the end of the text.
    const std::string rows = text.substr(table, text.find("\n\n", table) - table);

    const std::set<std::string> help = FlagsIn(AppOptions::Usage(), false);
    EXPECT_EQ(FlagsIn(rows, true), help);
    // Two empty sets would compare equal, so this makes sure that flags were found at all.
    EXPECT_TRUE(help.contains("--data-dir") && help.contains("--version")) << AppOptions::Usage();
}
