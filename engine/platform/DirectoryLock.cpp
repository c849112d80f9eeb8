/*
 * Takes a directory for one process by locking a file in it with flock, without waiting. Take
 * reports its result in the returned object, which owns the descriptor while the lock is held.
 * RecordHolder then writes the process id that another copy's Take reads back. Closing the
 * descriptor gives the lock up, so moves must leave one owner.
 */
#include "engine/platform/DirectoryLock.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Engine
{

DirectoryLock DirectoryLock::Take(const std::filesystem::path& directory, std::string_view lockFileName)
{
    // Starts as Failed, so the early returns need only fill in the problem.
    DirectoryLock lock;
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec)
    {
        lock.problem = ec.message();
        return lock;
    }
    const std::filesystem::path path = directory / std::filesystem::path(lockFileName);
    // No O_TRUNC: a second copy opening the file must not change it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        lock.problem = std::strerror(errno);
        return lock;
    }
    int status;
    // A signal can interrupt the call; that is no answer about the lock, so it is tried again.
    while ((status = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR)
    {
    }
    if (status != 0)
    {
        // Saved at once, since later calls may overwrite errno.
        const int failure = errno;
        if (failure == EWOULDBLOCK)
        {
            lock.outcome = Outcome::HeldByAnother;
            char text[32] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            long pid = 0;
            // Parsing stops at the newline. An empty or unreadable file leaves holder at 0.
            if (n > 0 && std::from_chars(text, text + n, pid).ec == std::errc() && pid > 0)
                lock.holder = pid;
        }
        else
        {
            lock.problem = std::strerror(failure);
        }
        ::close(fd);
        return lock;
    }
    // From here the object owns the descriptor, and its destructor closes it.
    lock.fd = fd;
    lock.outcome = Outcome::Held;
    return lock;
}

void DirectoryLock::RecordHolder()
{
    if (fd < 0)
        return;
    // Only a help for the message a second copy shows: a failure here changes nothing.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave digits of a longer old one behind it.
    if (::ftruncate(fd, 0) == 0)
    {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
}

DirectoryLock::~DirectoryLock()
{
    if (fd >= 0)
        ::close(fd);
}

// The source is left with -1, so its destructor cannot close the descriptor and drop the lock.
DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), outcome(other.outcome), problem(std::move(other.problem)), holder(other.holder)
{
}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept
{
    if (this != &other)
    {
        // A lock this object already held is given up before the other's is taken over.
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(other.fd, -1);
        outcome = other.outcome;
        problem = std::move(other.problem);
        holder = other.holder;
    }
    return *this;
}

} // namespace Engine
