/*
 * Persists key -> value JSON objects by separating an in-memory cache per file from whole-file
 * reads and writes. CacheFile fills a cache entry, Load and Save work on it, and StoreCachedFile
 * serialises it back; File settings run the same path through a short-lived store. Backups and
 * restores copy raw bytes with ReadFile and WriteFileAtomically, and KeepUnreadable renames a bad
 * file aside. A process-wide read-only overlay, consulted by reads, writes, deletions and
 * existence checks, stands in for the disk while it is on. Failures come back as false plus an
 * optional text.
 */
#include "engine/platform/SaveStore.h"

#include "engine/core/Paths.h"
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{

namespace
{

// Reads errno, so it must be called before another system call can overwrite the failure's code;
// error paths therefore build the text before closing the descriptor.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// Makes the rename itself durable; failure here only weakens the guarantee, so it is not reported.
void SyncDirectory(const std::filesystem::path& directory)
{
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

// Changes made while the store is read-only: path -> bytes, or nullopt for a file deleted.
struct ReadOnlyDisk
{
    bool on = false;
    // Three states matter: no entry falls through to the real disk, an entry with bytes replaces
    // the file's content, and an entry without bytes hides a file that may still exist there.
    std::map<std::string, std::optional<std::string>> files;
};

ReadOnlyDisk& TheReadOnlyDisk()
{
    static ReadOnlyDisk disk;
    return disk;
}

// Normalising makes "saves/./a.json" and "saves/a.json" share one entry. It is purely textual, so
// a relative and an absolute spelling of the same file stay separate.
std::string DiskKey(const std::filesystem::path& path)
{
    return path.lexically_normal().string();
}

// The change this process made to the file while read-only, if any.
const std::optional<std::string>* ReadOnlyChange(const std::filesystem::path& path)
{
    const ReadOnlyDisk& disk = TheReadOnlyDisk();
    if (!disk.on)
        return nullptr;
    const auto found = disk.files.find(DiskKey(path));
    return found == disk.files.end() ? nullptr : &found->second;
}

constexpr std::string_view TemporaryMark = ".tmp";

// "<path>.tmp-<process>-<count>", created exclusively so no two writers ever share one.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary)
{
    // The process id separates processes and the shared counter separates writers inside one. If a
    // leftover file already has the name, O_EXCL turns that into EEXIST and the next count is
    // tried. Placing the temporary beside its target keeps the later rename within one directory.
    static std::atomic<unsigned long> count{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = path;
        temporary += std::string(TemporaryMark) + "-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::string_view UnreadableMark = ".unreadable-";

// Fixed-width UTC fields from year down to second make string order equal time order. The result
// has 16 characters, eight digits, T, six digits and Z, which is the shape KeptFiles checks.
std::string UnreadableStamp(std::time_t seconds)
{
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The kept files of `asName` in the directory, oldest first (the stamps sort as they read).
std::vector<std::string> KeptFiles(const std::filesystem::path& directory, const std::string& asName)
{
    std::vector<std::string> names;
    const std::string prefix = asName + std::string(UnreadableMark);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        // The length is checked first, so the indexing after it stays in range: for "save.json"
        // the prefix has 21 characters, a match has 37, and the T sits at index 29.
        if (name.size() != prefix.size() + 16 || !name.starts_with(prefix) || name.back() != 'Z' ||
            name[prefix.size() + 8] != 'T')
            continue;
        const std::string_view stamp = std::string_view(name).substr(prefix.size());
        if (AllDigits(stamp.substr(0, 8)) && AllDigits(stamp.substr(9, 6)))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

struct SaveStore::Cache
{
    struct Entry
    {
        // Starts as an object because a default json value is null, which would be stored as the
        // text null and then rejected by CacheFile for not being an object.
        nlohmann::json Values = nlohmann::json::object();
        std::string Problem; // why the file could not be read into Values, if it could not
    };
    std::map<std::string, Entry> Files;
};

SaveStore::SaveStore() : SaveStore(Paths::DataDirectory())
{
}

SaveStore::SaveStore(std::filesystem::path directory)
    : directory(std::move(directory)), cache(std::make_unique<Cache>())
{
}

// Defaulted here, where Cache is complete, because unique_ptr cannot delete an incomplete type. A
// moved-from store has a null cache and must be assigned again before it loads, saves or caches.
SaveStore::~SaveStore() = default;
SaveStore::SaveStore(SaveStore&&) noexcept = default;
SaveStore& SaveStore::operator=(SaveStore&&) noexcept = default;

std::filesystem::path SaveStore::PathOf(std::string_view fileName) const
{
    return directory / std::filesystem::path(fileName);
}

std::string SaveStore::BackupName(std::string_view fileName)
{
    return std::string(fileName) + ".bac";
}

bool SaveStore::ReadFile(const std::filesystem::path& path, std::string& out, std::string* error, size_t bufferSize)
{
    if (const auto* change = ReadOnlyChange(path))
    {
        if (!*change)
        {
            SetError(error, "File not found: " + path.string());
            return false;
        }
        out = **change;
        return true;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        SetError(error, errno == ENOENT ? "File not found: " + path.string() : ErrnoText("Cannot open", path));
        return false;
    }
    std::string bytes;
    std::string chunk(bufferSize > 0 ? bufferSize : 8192, '\0');
    for (;;)
    {
        // A read may return fewer bytes than asked, so only the n received are appended, and only
        // zero marks the end of the file.
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            SetError(error, ErrnoText("Cannot read", path));
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(chunk.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    out = std::move(bytes);
    return true;
}

bool SaveStore::WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                                    size_t bufferSize)
{
    if (TheReadOnlyDisk().on)
    {
        TheReadOnlyDisk().files[DiskKey(path)] = std::string(bytes);
        return true;
    }
    std::error_code ec;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty())
    {
        std::filesystem::create_directories(parent, ec);
        if (ec)
        {
            SetError(error, "Cannot create " + parent.string() + ": " + ec.message());
            return false;
        }
    }
    // Errors name the file, not its temporary, whose name changes with every attempt.
    std::filesystem::path temporary;
    const int fd = CreateTemporary(path, temporary);
    if (fd < 0)
    {
        SetError(error, ErrnoText("Cannot write", path));
        return false;
    }
    const size_t chunk = bufferSize > 0 ? bufferSize : 8192;
    size_t written = 0;
    bool ok = true;
    // Advances by what was actually accepted, which may be less than requested. With 20000 bytes
    // and a chunk of 8192, full writes take 8192, 8192 and 3616.
    while (written < bytes.size())
    {
        const size_t part = std::min(chunk, bytes.size() - written);
        const ssize_t n = ::write(fd, bytes.data() + written, part);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            SetError(error, ErrnoText("Cannot write", path));
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    // The data must reach storage before the rename; otherwise a crash could leave the final name
    // pointing at a file with missing content.
    if (ok && ::fsync(fd) != 0)
    {
        SetError(error, ErrnoText("Cannot flush", path));
        ok = false;
    }
    // Closes even after an earlier failure, but reports its own error only when ok still holds, so
    // the first cause is kept.
    if (::close(fd) != 0 && ok)
    {
        SetError(error, ErrnoText("Cannot close", path));
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        SetError(error, ErrnoText("Cannot replace", path));
        ok = false;
    }
    if (!ok)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(parent);
    return true;
}

bool SaveStore::CacheFile(const std::string& fileName, std::string* error)
{
    // Built separately and stored on success and failure alike, so a failed read also discards the
    // values cached earlier; Problem then explains later misses.
    Cache::Entry entry;
    std::string bytes;
    std::string problem;
    bool ok = ReadFile(PathOf(fileName), bytes, &problem);
    if (ok)
    {
        nlohmann::json parsed;
        if (!Json::TryParse(bytes, parsed, &problem))
        {
            problem = fileName + " is unreadable: " + problem;
            ok = false;
        }
        else if (!parsed.is_object())
        {
            // Valid JSON such as [1] or 5 is refused as well, because Save indexes Values by
            // string key and the library throws when that is done on an array or a number.
            problem = fileName + " is unreadable: not a JSON object";
            ok = false;
        }
        else
        {
            entry.Values = std::move(parsed);
        }
    }
    if (!ok)
    {
        entry.Problem = problem;
        SetError(error, problem);
    }
    cache->Files[fileName] = std::move(entry);
    return ok;
}

bool SaveStore::Load(const std::string& key, nlohmann::json& out, const SaveSettings& settings, std::string* error)
{
    if (settings.Location == SaveLocation::File)
    {
        // A separate store reads the file, so this store's cache is neither consulted nor changed;
        // the inner call uses Cache and so recurses just once.
        SaveStore reader(directory);
        if (!reader.CacheFile(settings.FileName, error))
            return false;
        return reader.Load(key, out, SaveSettings{settings.FileName, SaveLocation::Cache, settings.BufferSize}, error);
    }
    const auto file = cache->Files.find(settings.FileName);
    if (file == cache->Files.end())
    {
        SetError(error, "File not cached: " + settings.FileName);
        return false;
    }
    const auto value = file->second.Values.find(key);
    if (value == file->second.Values.end())
    {
        SetError(error, file->second.Problem.empty() ? "Key not found: " + key : file->second.Problem);
        return false;
    }
    out = *value;
    return true;
}

bool SaveStore::HasKey(const std::string& key, const SaveSettings& settings)
{
    nlohmann::json ignored;
    return Load(key, ignored, settings);
}

bool SaveStore::Save(const std::string& key, const nlohmann::json& value, const SaveSettings& settings,
                     std::string* error)
{
    if (settings.Location == SaveLocation::File)
    {
        // Read-modify-write keeps the other keys of the file; an unreadable file is replaced.
        SaveStore writer(directory);
        writer.CacheFile(settings.FileName);
        if (!writer.Save(key, value, SaveSettings{settings.FileName, SaveLocation::Cache, settings.BufferSize}, error))
            return false;
        return writer.StoreCachedFile(settings.FileName, error, settings.BufferSize);
    }
    // Indexing creates an empty entry for a file that was not cached, without reading the disk.
    // Call CacheFile first when the file's other keys must survive the next StoreCachedFile, which
    // writes just what the entry holds.
    Cache::Entry& entry = cache->Files[settings.FileName];
    entry.Values[key] = value;
    entry.Problem.clear();
    return true;
}

bool SaveStore::StoreCachedFile(const std::string& fileName, std::string* error, size_t bufferSize)
{
    const auto file = cache->Files.find(fileName);
    const std::string text = file == cache->Files.end() ? std::string("{}") : Json::Dump(file->second.Values, 2);
    return WriteFileAtomically(PathOf(fileName), text, error, bufferSize);
}

bool SaveStore::FileExists(std::string_view fileName) const
{
    if (const auto* change = ReadOnlyChange(PathOf(fileName)))
        return change->has_value();
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

bool SaveStore::DeleteFile(std::string_view fileName, std::string* error)
{
    if (TheReadOnlyDisk().on)
    {
        // Records the deletion rather than erasing the entry; without it, reads would fall through
        // to the file still on disk.
        TheReadOnlyDisk().files[DiskKey(PathOf(fileName))] = std::nullopt;
        return true;
    }
    std::error_code ec;
    std::filesystem::remove(PathOf(fileName), ec);
    if (ec)
    {
        SetError(error, "Cannot delete " + PathOf(fileName).string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool SaveStore::CreateBackup(const std::string& fileName, std::string* error)
{
    std::string bytes;
    // A failed read returns before anything is written, so a missing source leaves the last backup
    // as it was.
    if (!ReadFile(PathOf(fileName), bytes, error))
        return false;
    return WriteFileAtomically(PathOf(BackupName(fileName)), bytes, error);
}

bool SaveStore::RestoreBackup(const std::string& fileName, std::string* error)
{
    std::string bytes;
    if (!ReadFile(PathOf(BackupName(fileName)), bytes, error))
        return false;
    return WriteFileAtomically(PathOf(fileName), bytes, error);
}

bool SaveStore::KeepUnreadable(const std::string& fileName, const std::string& asName, KeptFile& kept,
                               std::string* error)
{
    kept = KeptFile{};
    // Nothing on disk changes while read-only, so nothing is lost either.
    if (TheReadOnlyDisk().on)
        return true;
    // Bytes that cannot even be read are still moved aside; they just cannot be matched with a kept copy.
    std::string bytes;
    const bool readable = ReadFile(PathOf(fileName), bytes);
    std::vector<std::string> existing = KeptFiles(directory, asName);
    if (readable)
    {
        // A match ends the call with the original still in place, so the same bad bytes met again
        // and again do not fill the kept slots and push out distinct copies.
        for (const std::string& name : existing)
        {
            std::string keptBytes;
            if (ReadFile(PathOf(name), keptBytes) && keptBytes == bytes)
            {
                kept.Name = name;
                kept.AlreadyKept = true;
                return true;
            }
        }
    }
    std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::string name;
    std::error_code ec;
    // The rename below would silently replace an existing file, so a free name is found first by
    // moving the stamp on a second: if 070809 is taken, 070810 is tried. After 1001 taken names it
    // gives up.
    for (int attempt = 0;; ++attempt, ++seconds)
    {
        name = asName + std::string(UnreadableMark) + UnreadableStamp(seconds);
        if (!std::filesystem::exists(std::filesystem::symlink_status(PathOf(name), ec)))
            break;
        if (attempt == 1000)
        {
            SetError(error, "Cannot find a free name to keep " + PathOf(fileName).string() + " aside");
            return false;
        }
    }
    if (::rename(PathOf(fileName).c_str(), PathOf(name).c_str()) != 0)
    {
        SetError(error, ErrnoText("Cannot keep aside", PathOf(fileName)));
        return false;
    }
    SyncDirectory(directory);
    kept.Name = name;

    // Listed again so the count includes the new file: with a limit of 3 and 4 found, surplus is 1
    // and the oldest goes.
    existing = KeptFiles(directory, asName);
    auto surplus = static_cast<std::ptrdiff_t>(existing.size()) - KeptUnreadableFiles;
    for (auto it = existing.begin(); surplus > 0 && it != existing.end(); ++it)
    {
        // The new file can sort first when the clock was set back, so it is skipped by name
        // whatever its position.
        if (*it == name)
            continue;
        if (std::filesystem::remove(PathOf(*it), ec))
            kept.Removed.push_back(*it);
        --surplus;
    }
    return true;
}

bool SaveStore::IsTemporaryName(std::string_view fileName)
{
    if (fileName.ends_with(TemporaryMark))
        return fileName.size() > TemporaryMark.size();
    // "<file>.tmp-<process>-<count>"
    const size_t mark = fileName.rfind(std::string(TemporaryMark) + "-");
    if (mark == std::string_view::npos || mark == 0)
        return false;
    // For "a.json.tmp-12-3" the mark is at 6, so the numbers start at 6 + 4 + 1 = 11 and read
    // "12-3"; both halves must be digits.
    const std::string_view numbers = fileName.substr(mark + TemporaryMark.size() + 1);
    const size_t dash = numbers.find('-');
    return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) && AllDigits(numbers.substr(dash + 1));
}

std::vector<std::string> SaveStore::RemoveStaleTemporaries(const std::filesystem::path& directory)
{
    std::vector<std::string> removed;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        // Kept apart from ec, which controls the loop, so trouble with one entry does not end the
        // walk.
        std::error_code statusError;
        if (IsTemporaryName(name) && it->symlink_status(statusError).type() == std::filesystem::file_type::regular &&
            std::filesystem::remove(it->path(), statusError))
            removed.push_back(name);
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

bool SaveStore::ProveWritable(const std::filesystem::path& directory, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec)
    {
        SetError(error, ec.message());
        return false;
    }
    std::filesystem::path temporary;
    // Goes through the same naming as real writes, so a probe left by a killed process is
    // recognised by IsTemporaryName and can be swept up later.
    const int fd = CreateTemporary(directory / "write-test", temporary);
    if (fd < 0)
    {
        SetError(error, std::strerror(errno));
        return false;
    }
    static constexpr std::string_view probe = "This file proves the directory can be written; it is removed at once.\n";
    // Remembers the first errno, because close and unlink still run after a failure and may
    // overwrite it.
    int failure = 0;
    size_t written = 0;
    while (!failure && written < probe.size())
    {
        const ssize_t n = ::write(fd, probe.data() + written, probe.size() - written);
        if (n >= 0)
            written += static_cast<size_t>(n);
        else if (errno != EINTR)
            failure = errno;
    }
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (::unlink(temporary.c_str()) != 0 && !failure)
        failure = errno;
    if (failure)
    {
        SetError(error, std::strerror(failure));
        return false;
    }
    return true;
}

void SaveStore::SetReadOnly(bool readOnly)
{
    TheReadOnlyDisk().on = readOnly;
    // Cleared in both directions: turning the mode on starts from the disk as it is, turning it
    // off drops the changes held in memory. Calling it with true again also discards them.
    TheReadOnlyDisk().files.clear();
}

bool SaveStore::IsReadOnly()
{
    return TheReadOnlyDisk().on;
}

} // namespace Engine
