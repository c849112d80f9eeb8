#pragma once

// Where files live: the player's data directory (saves, preferences) and the root that holds the
// authored content/ and assets/ directories.

#include <filesystem>

namespace Engine
{

class Paths
{
public:
    // --data-dir when given, else $XDG_DATA_HOME/corvanta, else ~/.local/share/corvanta.
    static std::filesystem::path DataDirectory();
    static void SetDataDirectory(std::filesystem::path directory);
    static std::filesystem::path DefaultDataDirectory();
    // Creates the data directory when missing; false (and logged) when that fails.
    static bool EnsureDataDirectory();

    // The source tree by default (CORVANTA_DATA_ROOT), or the CORVANTA_DATA_ROOT environment variable.
    static std::filesystem::path ContentRoot();
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path ContentDirectory() { return ContentRoot() / "content"; }
    static std::filesystem::path AssetsDirectory() { return ContentRoot() / "assets"; }

    static void Reset();
};

} // namespace Engine
