#pragma once

#include "app/AppOptions.h"

#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace Corvanta
{

// Tells the player in the window why the game cannot start (by default a message box over it).
using StartAlert = std::function<void(SDL_Window* window, const std::string& text)>;

// Opens the game window and runs until it closes, a quit is requested or --frames / --seconds
// is reached; with --screenshot it renders the last frame to that file. It calls
// GameSession::Start (after setting Engine::Screen from the window), GameSession::ShouldStop
// per frame and GameSession::Finish itself. Returns the process exit code. A screenshot shows no alert.
// The window presents a frame only when its draw list changed, while a text shakes, and when the
// window was exposed or resized; the frame loop runs at the display's rate either way.
struct WindowStats
{
    std::vector<long long> presentedFrames; // the frame counts at which a frame was presented
    std::vector<long long> exposedFrames;   // those among them the window system asked for (expose, resize)
    long long frames = 0;                   // the frames the loop ran
};
int RunWindow(const AppOptions& options, const StartAlert& alert = {}, WindowStats* stats = nullptr);

} // namespace Corvanta
