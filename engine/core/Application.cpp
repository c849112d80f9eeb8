/*
 * Runs a frame as a fixed series of passes over the active scene and keeps the process-wide focus,
 * quit and closed flags. Requesting a quit only records it; the caller reads the flag and calls
 * Close. A pending scene load waits until the passes are over, since they share one scene
 * reference.
 */
#include "engine/core/Application.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace Engine
{

namespace
{
bool inFrame = false;
bool focused = true;
bool quitRequested = false;
int exitCode = 0;
bool closed = false;

// The destructor clears the flag even when a pass throws.
struct FrameScope
{
    FrameScope() { inFrame = true; }
    ~FrameScope() { inFrame = false; }
};
} // namespace

void Application::Step(double deltaSeconds)
{
    // A Step called from inside a frame does nothing, so passes do not nest.
    if (inFrame)
    {
        return;
    }
    {
        FrameScope frame;
        Time::BeginFrame(deltaSeconds);
        Scene& scene = SceneManager::ActiveScene();
        scene.RunStarts();
        scene.RunUpdates();
        scene.RunTimers();
        scene.RunRoutines(false);
        scene.RunLateUpdates();
        scene.RunRoutines(true);
        scene.RunDestroys();
    }
    SceneManager::ProcessPendingLoad();
    Input::EndFrame();
}

void Application::Close()
{
    if (closed)
    {
        return;
    }
    // Set before the broadcasts, so a callback that calls Close again returns at once.
    closed = true;
    Scene& scene = SceneManager::ActiveScene();
    if (focused)
    {
        focused = false;
        scene.BroadcastFocus(false);
    }
    scene.BroadcastQuit();
    SceneManager::UnloadActive();
}

void Application::SetFocus(bool hasFocus)
{
    if (focused == hasFocus)
    {
        return;
    }
    focused = hasFocus;
    SceneManager::ActiveScene().BroadcastFocus(hasFocus);
}

bool Application::IsFocused()
{
    return focused;
}

void Application::RequestQuit()
{
    // The exit code is left alone: after RequestQuit(3), a plain RequestQuit() still leaves it at
    // 3.
    quitRequested = true;
}

void Application::RequestQuit(int code)
{
    quitRequested = true;
    exitCode = code;
}

int Application::ExitCode()
{
    return exitCode;
}

bool Application::QuitRequested()
{
    return quitRequested;
}

bool Application::IsInFrame()
{
    return inFrame;
}

bool Application::IsClosed()
{
    return closed;
}

void Application::Reset()
{
    // Unloading comes before the flags are cleared, so a quit requested during teardown does not
    // carry over.
    SceneManager::UnloadActive();
    SceneManager::ClearRegistrations();
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    focused = true;
    quitRequested = false;
    exitCode = 0;
    closed = false;
}

} // namespace Engine
