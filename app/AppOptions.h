#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Corvanta
{

// The command line of the desktop client.
struct AppOptions
{
    std::string dataDirectory; // empty: the default data directory
    bool headless = false;
    long long frames = -1; // < 0: no frame limit
    double seconds = -1;   // < 0: no time limit
    std::string screenshot;
    std::string scene;   // empty: scene index 0
    int windowWidth = 0; // 0: the client's default size
    int windowHeight = 0;
    bool help = false;
    bool version = false;

    bool HasLimit() const { return frames >= 0 || seconds >= 0; }

    // Flags take their value as the next argument or after '='. On a mistake: nullopt and a
    // one-line reason in error.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage();
    // The names --scene takes, comma-separated.
    static std::string SceneList();
};

} // namespace Corvanta
