/*
 * Runs the client named by CORVANTA_APP three times on one data directory and checks its log and
 * the files it leaves. The runs depend on each other: the first makes the save and its backup, and
 * the test damages these files before each later run.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{

// Runs the client headless for `seconds` of game time on the data directory; returns what it logged.
std::string RunGame(const std::filesystem::path& dataDir, int seconds)
{
    // CORVANTA_APP must be set, because a null pointer can't be joined to a string; the test skips
    // before it gets here.
    const std::string command = std::string("\"") + std::getenv("CORVANTA_APP") + "\" --headless --seconds " +
                                std::to_string(seconds) + " --data-dir \"" + dataDir.string() + "\" 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    // The buffer has no terminating zero, so the count that was read sets how much is appended. A
    // count of 0 ends the loop.
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    // pclose waits for the client and gives its exit status; a bad one fails the test, yet the
    // output is still returned.
    EXPECT_EQ(::pclose(pipe), 0) << output;
    return output;
}

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(OracleRunTests, AHeadlessRunLeavesASaveAndABackupThatLaterRunsFallBackOn)
{
    if (!std::getenv("CORVANTA_APP"))
        GTEST_SKIP() << "CORVANTA_APP is not set";
    const auto dir = std::filesystem::temp_directory_path() / ("corvanta-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);

    const std::string first = RunGame(dir, 130);
    EXPECT_NE(first.find("Save not found; new game @ "), std::string::npos) << first;
    // With exceptions turned off, unreadable JSON gives a discarded value, which fails is_object
    // below.
    const auto save = nlohmann::json::parse(Slurp(dir / "Sd.json"), nullptr, false);
    ASSERT_TRUE(save.is_object() && save.contains("Data")) << Slurp(dir / "Sd.json");
    // One second of slack against the 130 asked for.
    EXPECT_GE(save["Data"]["PlayTime"].get<double>(), 129.0);
    EXPECT_TRUE(save["Data"].contains("TemporalRiftSaveData"));
    const auto backup = nlohmann::json::parse(Slurp(dir / "Sd.json.bac"), nullptr, false);
    ASSERT_TRUE(backup.is_object() && backup.contains("Data"));

    // Cut-off JSON in the save alone: the backup is intact, so no new game may start.
    std::ofstream(dir / "Sd.json", std::ios::trunc) << "{\"Data\": {";
    const std::string second = RunGame(dir, 1);
    EXPECT_NE(second.find("Warning [Oracle]: Backup restored; re-loading.\n"), std::string::npos) << second;
    EXPECT_EQ(second.find("Save not found"), std::string::npos) << second;

    // With both files unreadable, the log must show the restore attempt and then the new game.
    std::ofstream(dir / "Sd.json", std::ios::trunc) << "junk";
    std::ofstream(dir / "Sd.json.bac", std::ios::trunc) << "junk";
    const std::string third = RunGame(dir, 1);
    EXPECT_NE(third.find("Warning [Oracle]: Backup restored; re-loading.\n"), std::string::npos) << third;
    EXPECT_NE(third.find("Warning [Oracle]: Save not found; new game @ "), std::string::npos) << third;

    std::filesystem::remove_all(dir);
}
