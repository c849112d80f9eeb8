#include "engine/platform/SaveStore.h"

#include "engine/core/Paths.h"
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{

namespace
{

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

} // namespace

struct SaveStore::Cache
{
    struct Entry
    {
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
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        SetError(error, ErrnoText("Cannot create", temporary));
        return false;
    }
    const size_t chunk = bufferSize > 0 ? bufferSize : 8192;
    size_t written = 0;
    bool ok = true;
    while (written < bytes.size())
    {
        const size_t part = std::min(chunk, bytes.size() - written);
        const ssize_t n = ::write(fd, bytes.data() + written, part);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            SetError(error, ErrnoText("Cannot write", temporary));
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
    {
        SetError(error, ErrnoText("Cannot flush", temporary));
        ok = false;
    }
    if (::close(fd) != 0 && ok)
    {
        SetError(error, ErrnoText("Cannot close", temporary));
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
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

bool SaveStore::DeleteFile(std::string_view fileName, std::string* error)
{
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

} // namespace Engine
