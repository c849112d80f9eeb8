#pragma once

#include <string>
#include <vector>

namespace Corvanta
{

// Registers every scene builder with Engine::SceneManager. Index 0 is the game; each screen
// adds one line in SceneRegistry.cpp.
void RegisterAllScenes();
// The names RegisterAllScenes gives the scenes, in index order.
std::vector<std::string> SceneNames();

} // namespace Corvanta
