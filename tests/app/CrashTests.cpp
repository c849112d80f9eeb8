#include "engine/platform/SaveStore.h"

#include "ChildProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/inotify.h>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

// A write comes with the first store more than 120 s after the last one; stores come every 10 s.
constexpr double StoreWindow = 130.0 + 0.1;

std::optional<double> SavedPlayTime(const std::filesystem::path& file)
{
    const auto save = nlohmann::json::parse(ChildProcess::Slurp(file), nullptr, false);
    if (!save.is_object() || !save.contains("Data") || !save["Data"].contains("PlayTime") ||
        !save["Data"]["PlayTime"].is_number())
        return std::nullopt;
    return save["Data"]["PlayTime"].get<double>();
}

struct Tally
{
    std::mutex mutex;
    int kills = 0;
    int killsAfterAWrite = 0;
    int writesSeen = 0;
    int temporariesLeft = 0; // kills that came inside a write (or the start's writability proof)
};

// One data directory played, killed and started again until the shared budget of kills or time is spent.
void PlayAndKill(const std::filesystem::path& data, unsigned seed, std::atomic<int>& killsLeft, Clock::time_point end,
                 Tally& tally)
{
    std::mt19937 random(seed);
    // Unloaded, a run reaches its first write after about 4 s; kills come within 8 s so that about 50 fit in a
    // minute over the directories. A third of them wait for a write to begin instead, however long a busy machine
    // takes to get there (up to 30 s), so writes are crossed and cut under load too.
    std::uniform_int_distribution<int> killAfterMs(50, 8000);
    std::bernoulli_distribution atTheNextWrite(1.0 / 3);
    const auto log = data.parent_path() / (data.filename().string() + ".txt");
    auto first = ChildProcess::Run({"--headless", "--frames", "1", "--data-dir", data.string()}, log);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    while (killsLeft-- > 0 && Clock::now() < end)
    {
        const std::optional<double> start = SavedPlayTime(data / "Sd.json");
        ASSERT_TRUE(start) << ChildProcess::Slurp(data / "Sd.json");

        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ::inotify_add_watch(watch, data.c_str(), IN_MOVED_TO | IN_CREATE);
        const auto delay = std::chrono::milliseconds(killAfterMs(random));
        // Some kills come the moment the first or second write of the save begins, to land inside it; the others
        // at a random time.
        const bool inTheWrite = atTheNextWrite(random);
        const int inWrite = 1 + static_cast<int>(random() % 2);
        int writesBegun = 0;
        const pid_t game = ChildProcess::Start({"--headless", "--seconds", "100000", "--data-dir", data.string()}, log);
        const auto started = Clock::now();
        const auto killAt = started + (inTheWrite ? std::chrono::milliseconds(30000) : delay);

        // Every write the game finishes is a rename onto the save: count them, and read what each left.
        double last = *start;
        int writes = 0;
        auto readWrites = [&]
        {
            alignas(inotify_event) char buffer[4096];
            int renames = 0;
            ssize_t n;
            while ((n = ::read(watch, buffer, sizeof buffer)) > 0)
                for (char* at = buffer; at < buffer + n;)
                {
                    const auto* event = reinterpret_cast<const inotify_event*>(at);
                    const std::string name = event->len > 0 ? event->name : "";
                    if (event->mask & IN_CREATE)
                        writesBegun += name.rfind("Sd.json.tmp-", 0) == 0;
                    else
                        renames += name == "Sd.json";
                    at += sizeof(inotify_event) + event->len;
                }
            if (renames == 0)
                return;
            writes += renames;
            const std::optional<double> now = SavedPlayTime(data / "Sd.json");
            ASSERT_TRUE(now) << "a save read whole at any moment";
            EXPECT_GE(*now, last);
            EXPECT_LE(*now - last, renames * StoreWindow) << "no play beyond the store window goes unwritten";
            last = *now;
        };
        while (Clock::now() < killAt && !(inTheWrite && writesBegun >= inWrite))
        {
            pollfd ready{watch, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
            if (::poll(&ready, 1, static_cast<int>(std::max<long long>(0, left.count()))) > 0)
                readWrites();
        }
        ::kill(game, SIGKILL);
        const auto killed = ChildProcess::Wait(game, log);
        readWrites();
        ::close(watch);
        ASSERT_EQ(killed.signal, SIGKILL) << "the game ended before the kill: " << killed.output;

        const std::optional<double> written = SavedPlayTime(data / "Sd.json");
        ASSERT_TRUE(written) << "the save after a kill is whole";
        EXPECT_GE(*written, last);

        // The next start loads that save itself: no restore, no new game, nothing kept aside as unreadable.
        const auto next = ChildProcess::Run({"--headless", "--frames", "1", "--data-dir", data.string()}, log);
        ASSERT_EQ(next.exitCode, 0) << next.output;
        for (const char* wrong : {"Load failed", "Backup restored", "Save not found", "nreadable"})
            EXPECT_EQ(next.output.find(wrong), std::string::npos) << "seed " << seed << ": " << next.output;
        const std::optional<double> loaded = SavedPlayTime(data / "Sd.json");
        ASSERT_TRUE(loaded);
        EXPECT_GE(*loaded, *written);
        EXPECT_LE(*loaded, *written + 0.05) << "the start played one frame on the save it found";
        for (const auto& [name, bytes] : ChildProcess::Snapshot(data))
            EXPECT_FALSE(Engine::SaveStore::IsTemporaryName(name)) << name << " left after the next start";

        std::lock_guard<std::mutex> lock(tally.mutex);
        ++tally.kills;
        tally.killsAfterAWrite += writes > 0;
        tally.writesSeen += writes;
        tally.temporariesLeft += next.output.find("left by an interrupted write") != std::string::npos;
    }
}

} // namespace

TEST(CrashTests, KilledAtAnyMomentTheNextStartLoadsTheSaveWithNoProgressLostBeyondTheStoreWindow)
{
    if (!ChildProcess::App())
        GTEST_SKIP() << "CORVANTA_APP is not set";
    const char* given = std::getenv("CORVANTA_CRASH_SEED");
    const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::printf("crash test seed %u (set CORVANTA_CRASH_SEED to repeat it)\n", seed);
    std::fflush(stdout);

    const auto root = std::filesystem::temp_directory_path() / ("corvanta-crash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // Several directories at once, so that many kills fit in a minute while each run lives long enough to write.
    constexpr int Directories = 4;
    std::atomic<int> killsLeft{50};
    const auto end = Clock::now() + std::chrono::seconds(60);
    Tally tally;
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < Directories; ++lane)
    {
        const auto data = root / ("data" + std::to_string(lane));
        std::filesystem::create_directories(data);
        lanes.emplace_back([&, data, lane] { PlayAndKill(data, seed + lane, killsLeft, end, tally); });
    }
    for (std::thread& lane : lanes)
        lane.join();
    std::printf("%d kills, %d after a write (%d writes seen), %d inside a write\n", tally.kills, tally.killsAfterAWrite,
                tally.writesSeen, tally.temporariesLeft);
    EXPECT_GT(tally.kills, 0);
    std::filesystem::remove_all(root);
}
