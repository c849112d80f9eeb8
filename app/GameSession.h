#pragma once

#include "app/AppOptions.h"

#include <functional>
#include <string>

namespace Corvanta
{

// What every way of running the game shares, windowed or headless.
class GameSession
{
public:
    // Before the first frame: the data directory (locked for this process and proven writable; read-only with
    // --screenshot), preferences, scene builders, content, then the first scene (--scene, else index 0). 0 on
    // success, else the exit code to end with (a line on standard error says why; `alert` also hears it when the
    // data directory cannot be used).
    static int Start(const AppOptions& options, const std::function<void(const std::string&)>& alert = {});
    // The run is over: a quit was requested, or --frames / --seconds is reached.
    static bool ShouldStop(const AppOptions& options);
    // The same close path as a window closing: focus lost, quit, disable, destroy; then the
    // preferences are written.
    static int Finish(); // the exit code: 0, what a failing quit asked for, or 1 when the last save write failed
};

} // namespace Corvanta
