/*
 * Resolves the data and content directories from a chain of fallbacks: a path set by the program
 * first, then environment variables, then a built-in default. The two overrides are plain shared
 * state, and an empty path means "not set", which is how Reset restores the defaults. Nothing is
 * cached, so a changed environment variable shows up in the next lookup.
 */
#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

#ifndef CORVANTA_DATA_ROOT
#define CORVANTA_DATA_ROOT "."
#endif

namespace Engine
{

namespace
{
std::filesystem::path dataDirectory;
std::filesystem::path contentRoot;

const char* NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the lookup moves on to the next
    // fallback.
    return value && *value ? value : nullptr;
}
} // namespace

std::filesystem::path Paths::DefaultDataDirectory()
{
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"))
    {
        return std::filesystem::path(xdg) / "corvanta";
    }
    if (const char* home = NonEmptyEnv("HOME"))
    {
        return std::filesystem::path(home) / ".local" / "share" / "corvanta";
    }
    return std::filesystem::path(".local") / "share" / "corvanta";
}

std::filesystem::path Paths::DataDirectory()
{
    return dataDirectory.empty() ? DefaultDataDirectory() : dataDirectory;
}

void Paths::SetDataDirectory(std::filesystem::path directory)
{
    dataDirectory = std::move(directory);
}

bool Paths::EnsureDataDirectory()
{
    std::error_code error;
    // The error_code overload reports failure without throwing, and a directory that already
    // exists is not an error.
    std::filesystem::create_directories(DataDirectory(), error);
    if (error)
    {
        Log::Error("Cannot create the data directory " + DataDirectory().string() + ": " + error.message());
        return false;
    }
    return true;
}

std::filesystem::path Paths::ContentRoot()
{
    if (!contentRoot.empty())
    {
        return contentRoot;
    }
    if (const char* root = NonEmptyEnv("CORVANTA_DATA_ROOT"))
    {
        return root;
    }
    return CORVANTA_DATA_ROOT;
}

void Paths::SetContentRoot(std::filesystem::path root)
{
    contentRoot = std::move(root);
}

void Paths::Reset()
{
    dataDirectory.clear();
    contentRoot.clear();
}

} // namespace Engine
