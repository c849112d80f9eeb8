#pragma once

namespace Corvanta
{

// Registers every scene builder with Engine::SceneManager. Index 0 is the game; each screen
// adds one line in SceneRegistry.cpp.
void RegisterAllScenes();

} // namespace Corvanta
