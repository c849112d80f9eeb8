#pragma once

#include "engine/platform/SaveSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

// Named JSON values kept in files of one directory, each file an object of key -> value, with an in-memory cache per
// file. Every write to disk goes through a temporary file that is flushed to storage and renamed over the old
// one, so a crash or a full disk leaves the previous file (or backup) whole. Nothing here throws.
class SaveStore
{
public:
    // Files live in the player's data directory.
    SaveStore();
    explicit SaveStore(std::filesystem::path directory);
    ~SaveStore();
    SaveStore(SaveStore&&) noexcept;
    SaveStore& operator=(SaveStore&&) noexcept;

    const std::filesystem::path& Directory() const { return directory; }
    std::filesystem::path PathOf(std::string_view fileName) const;
    static std::string BackupName(std::string_view fileName);

    // Reads the file into the cache, replacing what the cache held for it. A missing or unreadable file leaves an
    // empty cache for it (loads then fail, naming the reason) and returns false.
    bool CacheFile(const std::string& fileName, std::string* error = nullptr);

    // The value stored under `key`; false (and `out` untouched) when the file, the key or a readable file is
    // missing.
    bool Load(const std::string& key, nlohmann::json& out, const SaveSettings& settings, std::string* error = nullptr);

    // Stores the value under `key`, replacing the previous one (in the cache, or in the file for File settings).
    bool Save(const std::string& key, const nlohmann::json& value, const SaveSettings& settings,
              std::string* error = nullptr);

    bool HasKey(const std::string& key, const SaveSettings& settings);

    // Writes the cache of the file to disk (an empty object when nothing was cached).
    bool StoreCachedFile(const std::string& fileName, std::string* error = nullptr,
                         size_t bufferSize = SaveSettings{}.BufferSize);

    bool FileExists(std::string_view fileName) const;
    // Removes the file from disk; its cache is kept. True when no file is left.
    bool DeleteFile(std::string_view fileName, std::string* error = nullptr);

    // Copies the file to "<file>.bac". The old backup is replaced only once the copy is complete on disk.
    bool CreateBackup(const std::string& fileName, std::string* error = nullptr);
    // Puts a copy of the backup in place of the file (the backup stays); false when there is no backup or it
    // could not be copied. The cache is not touched: cache the file again to read it.
    bool RestoreBackup(const std::string& fileName, std::string* error = nullptr);

    // Whole-file helpers, also used by the preference and profile files.
    static bool ReadFile(const std::filesystem::path& path, std::string& out, std::string* error = nullptr,
                         size_t bufferSize = SaveSettings{}.BufferSize);
    static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    std::string* error = nullptr, size_t bufferSize = SaveSettings{}.BufferSize);

private:
    struct Cache;

    std::filesystem::path directory;
    std::unique_ptr<Cache> cache;
};

} // namespace Engine
