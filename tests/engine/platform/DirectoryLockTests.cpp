/*
 * Checks that a directory lock admits one holder at a time, names that holder by process id and
 * comes free when the holder lets go or dies. Take returns an object that carries the outcome, so
 * a refusal is read from it and not thrown. The tests that read a holder's id have the holder call
 * RecordHolder first.
 */
#include "engine/platform/DirectoryLock.h"
#include "tests/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using Engine::DirectoryLock;

namespace
{

class DirectoryLockTests : public testing::Test
{
protected:
    void SetUp() override { dir = TestSupport::FreshDirectory("lock", false); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

} // namespace

TEST_F(DirectoryLockTests, OneHolderAtATimeAndTheOtherIsNamed)
{
    DirectoryLock first = DirectoryLock::Take(dir / "data", "game.lock");
    ASSERT_TRUE(first.Held()) << first.Problem();
    first.RecordHolder();
    const auto lockFile = dir / "data" / "game.lock";
    // Taken after RecordHolder, so the holder's own write is already in the stamp and a later
    // change could only come from the refused attempt.
    const auto stamp = std::filesystem::last_write_time(lockFile);

    // A second open of the lock file is refused even in this process, and changes nothing.
    DirectoryLock second = DirectoryLock::Take(dir / "data", "game.lock");
    EXPECT_EQ(second.Result(), DirectoryLock::Outcome::HeldByAnother);
    EXPECT_EQ(second.Holder(), ::getpid());
    EXPECT_EQ(std::filesystem::last_write_time(lockFile), stamp);

    // Assigning an empty lock over the held one releases it, which the next Take depends on.
    first = DirectoryLock();
    EXPECT_TRUE(DirectoryLock::Take(dir / "data", "game.lock").Held());
}

TEST_F(DirectoryLockTests, AKilledHolderLeavesTheDirectoryFree)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        DirectoryLock lock = DirectoryLock::Take(dir, "game.lock");
        lock.RecordHolder();
        const char held = lock.Held() ? 'y' : 'n';
        // The byte tells the parent that the lock is taken and the id recorded, so the parent's
        // blocking read replaces a timed wait. The child then pauses with the lock held until it
        // is killed, and no destructor runs.
        [[maybe_unused]] const auto n = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(DirectoryLock::Take(dir, "game.lock").Holder(), child);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The child has been reaped by now, so its hold ended with the process.
    EXPECT_TRUE(DirectoryLock::Take(dir, "game.lock").Held());
}

TEST_F(DirectoryLockTests, ADirectoryThatCannotBeMadeIsAFailureWithItsReason)
{
    std::filesystem::create_directories(dir);
    // A regular file stands where a parent directory is needed, so creating the path below it must
    // fail.
    std::ofstream(dir / "file") << "x";
    const DirectoryLock lock = DirectoryLock::Take(dir / "file" / "data", "game.lock");
    EXPECT_EQ(lock.Result(), DirectoryLock::Outcome::Failed);
    EXPECT_EQ(lock.Problem(), "Not a directory");
}
