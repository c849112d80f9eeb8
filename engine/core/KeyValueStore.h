#pragma once

// Small player preferences by key (ints, floats, strings), kept in memory and written as JSON to
// "preferences.json" in the data directory by Save. Reading a key as another type gives the default.

#include <filesystem>
#include <string>

namespace Engine
{

class KeyValueStore
{
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes to a temporary file and renames it over the old one. False (and logged) on failure.
    static bool Save();
    // Replaces the memory copy with the file's; a missing file is an empty store, a damaged one
    // is logged and ignored. False only when the file exists but could not be read.
    static bool Load();
    static bool HasUnsavedChanges();
    static std::filesystem::path FilePath();
    static void Reset(); // empties memory, touches no file
};

} // namespace Engine
