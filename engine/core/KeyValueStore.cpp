/*
 * Stores typed preferences in memory and carries them to and from a JSON file. Setters and
 * deletions change only the map and mark it dirty; nothing reaches the disk until Save runs, and
 * Load replaces whatever the map held. The file has one section per value type, which lets Load
 * restore the type each key was set with. Save writes a temporary file and renames it over the
 * real one, so a failed write leaves the previous preferences in place.
 */
#include "engine/core/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <variant>

namespace Engine
{

namespace
{
using Value = std::variant<int, float, std::string>;
std::map<std::string, Value> values;
bool dirty = false;

// The file is flat; anything nested deeper than this is not ours.
constexpr int MaximumDepth = 8;

// No conversion between types: a key set as int 5 and read as a float gives the caller's default,
// the same as a missing key.
template <class T> T Get(const std::string& key, T defaultValue)
{
    auto it = values.find(key);
    if (it == values.end())
    {
        return defaultValue;
    }
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

void Set(const std::string& key, Value value)
{
    // A key holds one value of one type, so setting it as another type replaces the old value.
    values[key] = std::move(value);
    dirty = true;
}
} // namespace

void KeyValueStore::SetInt(const std::string& key, int value)
{
    Set(key, value);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue)
{
    return Get(key, defaultValue);
}

void KeyValueStore::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue)
{
    return Get(key, defaultValue);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue)
{
    return Get(key, defaultValue);
}

bool KeyValueStore::HasKey(const std::string& key)
{
    return values.contains(key);
}

void KeyValueStore::DeleteKey(const std::string& key)
{
    // The erase stands on the left so that it always runs; with dirty first, short-circuiting
    // would skip the deletion whenever changes were already pending.
    dirty = values.erase(key) > 0 || dirty;
}

void KeyValueStore::DeleteAll()
{
    // Checked before clearing; emptying a store that is already empty leaves nothing to save.
    dirty = dirty || !values.empty();
    values.clear();
}

std::filesystem::path KeyValueStore::FilePath()
{
    return Paths::DataDirectory() / "preferences.json";
}

bool KeyValueStore::HasUnsavedChanges()
{
    return dirty;
}

bool KeyValueStore::Save()
{
    // Made objects explicitly, because a default json value is null and an empty section would be
    // written as null instead of {}.
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [key, value] : values)
    {
        if (const int* i = std::get_if<int>(&value))
        {
            ints[key] = *i;
        }
        else if (const float* f = std::get_if<float>(&value))
        {
            floats[key] = *f;
        }
        else
        {
            strings[key] = std::get<std::string>(value);
        }
    }
    nlohmann::json root = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    if (!Paths::EnsureDataDirectory())
    {
        return false;
    }
    std::filesystem::path path = FilePath();
    // A name of this process's own, so no other process's write can tear it.
    static int writes = 0;
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The replace handler substitutes invalid UTF-8 in strings; the default one would throw
        // out of Save.
        out << root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
        out.flush();
        // Tested after the flush, so a failure to hand buffered data to the system is noticed
        // before the old file is replaced. The enclosing block closes the stream before the
        // rename.
        if (!out)
        {
            Log::Error("Cannot write preferences to " + path.string());
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
    {
        Log::Error("Cannot replace " + path.string() + ": " + error.message());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    // Reached only after the rename succeeded; the failing paths leave dirty as it was, so the
    // caller can try Save again.
    dirty = false;
    return true;
}

bool KeyValueStore::Load()
{
    std::filesystem::path path = FilePath();
    values.clear();
    dirty = false;
    std::error_code error;
    // A missing file, as on a first run, counts as success with an empty store.
    if (!std::filesystem::exists(path, error))
    {
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof())
    {
        Log::Error("Cannot read preferences from " + path.string());
        return false;
    }
    try
    {
        nlohmann::json root = nlohmann::json::parse(text.str(),
                                                    [](int depth, nlohmann::json::parse_event_t, nlohmann::json&)
                                                    {
                                                        // Throwing stops the parse at once, and the handler
                                                        // below treats the file like any other damaged one.
                                                        if (depth > MaximumDepth)
                                                        {
                                                            throw std::runtime_error("nested too deeply");
                                                        }
                                                        return true;
                                                    });
        for (const char* section : {"ints", "floats", "strings"})
        {
            if (!root.is_object() || !root.contains(section) || !root[section].is_object())
            {
                continue;
            }
            for (const auto& [key, v] : root[section].items())
            {
                // The section's first letter selects the accepted type. A whole number 3 under
                // floats loads as 3.0, but 2.5 under ints is skipped. Should a key appear in two
                // sections, the later section wins.
                if (v.is_number_integer() && section[0] == 'i')
                {
                    values[key] = v.get<int>();
                }
                else if (v.is_number() && section[0] == 'f')
                {
                    values[key] = v.get<float>();
                }
                else if (v.is_string() && section[0] == 's')
                {
                    values[key] = v.get<std::string>();
                }
            }
        }
    }
    catch (const std::exception& e)
    {
        // Drops entries read before the failure, so a damaged file never loads in part. Load still
        // returns true; false is kept for a file that cannot be read.
        values.clear();
        Log::Warning("Preferences file " + path.string() + " is damaged and was ignored: " + e.what());
    }
    return true;
}

void KeyValueStore::Reset()
{
    // Only memory is cleared: unsaved changes are lost, and the file stays as it is.
    values.clear();
    dirty = false;
}

} // namespace Engine
