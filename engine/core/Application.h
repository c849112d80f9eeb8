#pragma once

// The frame loop. The caller (window, headless runner or test) feeds input, then calls Step:
//   starts, updates, timers, routines, late updates, end-of-frame routines, destroys, scene load,
// and finally input ages by one frame. Close ends the run the way a closing window does.

namespace Engine
{

class Application
{
public:
    static void Step(double deltaSeconds);
    // Focus lost (if focused), quit for every component, then everything disabled and destroyed.
    static void Close();

    static void SetFocus(bool hasFocus); // tells every component when it changes
    static bool IsFocused();
    static void RequestQuit(); // the loop sees QuitRequested() and closes
    // A quit because something failed (broken content found while building a scene): the process exits with it.
    static void RequestQuit(int exitCode);
    static int ExitCode();
    static bool QuitRequested();
    static bool IsInFrame();
    static bool IsClosed();

    // Back to a fresh engine (tests): the scene is disabled and destroyed, time, input, screen
    // and quit state reset. Static game state (events, data assets) is left to its owners.
    static void Reset();
};

} // namespace Engine
