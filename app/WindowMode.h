#pragma once

#include "app/AppOptions.h"

namespace Corvanta
{

// Opens the game window and runs until it closes, a quit is requested or --frames / --seconds
// is reached; with --screenshot it renders the last frame to that file. It calls
// GameSession::Start (after setting Engine::Screen from the window), GameSession::ShouldStop
// per frame and GameSession::Finish itself. Returns the process exit code.
int RunWindow(const AppOptions& options);

} // namespace Corvanta
