#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

// An exclusive lock on a directory for the life of this process (or of this object): one lock file in it, locked
// with flock. The kernel drops the lock when the process ends however it ends, so a killed game never blocks the
// next start, and a lock file left behind means nothing by itself.
class DirectoryLock
{
public:
    enum class Outcome
    {
        Held,          // this process holds the directory
        HeldByAnother, // another live process holds it; nothing was changed
        Failed,        // the directory or its lock file could not be made or opened
    };

    // Creates the directory when missing, then takes the lock without waiting.
    static DirectoryLock Take(const std::filesystem::path& directory, std::string_view lockFileName);

    DirectoryLock() = default;
    ~DirectoryLock();
    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&& other) noexcept;

    // Writes this process's id into the held lock file, for a second copy to name.
    void RecordHolder();

    Outcome Result() const { return outcome; }
    bool Held() const { return outcome == Outcome::Held; }
    // Why it failed (Failed), one line.
    const std::string& Problem() const { return problem; }
    // The process that holds the directory (HeldByAnother), 0 when it cannot be told.
    long Holder() const { return holder; }

private:
    int fd = -1;
    Outcome outcome = Outcome::Failed;
    std::string problem;
    long holder = 0;
};

} // namespace Engine
