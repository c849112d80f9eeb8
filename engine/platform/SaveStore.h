#pragma once

#include "engine/platform/SaveSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// Named JSON values kept in files of one directory, each file an object of key -> value, with an in-memory cache per
// file. Every write to disk goes through a temporary file of its own name that is flushed to storage and renamed
// over the old one, so a crash or a full disk leaves the previous file (or backup) whole. Nothing here throws.
class SaveStore
{
public:
    // How many unreadable copies of one file are kept aside.
    static constexpr int KeptUnreadableFiles = 3;

    struct KeptFile
    {
        std::string Name;                 // the file that now holds the unreadable bytes; empty when none was made
        bool AlreadyKept = false;         // the same bytes were kept before, under Name
        std::vector<std::string> Removed; // older kept files removed to stay within KeptUnreadableFiles
    };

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

    // Moves a file that could not be read out of the way, as "<asName>.unreadable-YYYYMMDDTHHMMSSZ" (UTC; the next
    // free second when that name is taken), unless a kept file already holds the same bytes; then removes the
    // oldest kept files beyond KeptUnreadableFiles, never the one just kept. False (and nothing moved) on failure.
    bool KeepUnreadable(const std::string& fileName, const std::string& asName, KeptFile& kept,
                        std::string* error = nullptr);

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

    // The name of a temporary file a write uses, or an older writer's fixed "<file>.tmp".
    static bool IsTemporaryName(std::string_view fileName);
    // Removes the temporary files that writers killed mid-write left in the directory; returns their names. Only
    // safe while no other process writes there (under the directory's lock).
    static std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& directory);
    // Creates the directory when missing and writes, syncs and removes a file in it. False with the reason.
    static bool ProveWritable(const std::filesystem::path& directory, std::string* error = nullptr);

    // While on, every store works on disk as seen at that moment but keeps each change in memory: files
    // "written", restored, backed up or deleted read back as changed in this process, and no byte on disk changes.
    static void SetReadOnly(bool readOnly);
    static bool IsReadOnly();

private:
    struct Cache;

    std::filesystem::path directory;
    std::unique_ptr<Cache> cache;
};

} // namespace Engine
