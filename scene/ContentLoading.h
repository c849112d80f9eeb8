#pragma once

namespace Corvanta
{

// Loads the authored data assets from content/ into Engine::DataAssets, once per process,
// before the first scene is built. False (with the faults logged) when the content is broken:
// the game does not start then.
bool LoadContent();

} // namespace Corvanta
