#pragma once

#include <SDL2/SDL_render.h>

#include <vector>

namespace Engine
{

// SDL's software renderer draws an axis-aligned textured quad as a blit, but reads the wrong
// source rect unless the quad's two triangles share the top-left to bottom-right diagonal
// (a bottom-left to top-right split shows a single texel stretched). Quads whose texture
// coordinates and colours are linear across the rect look the same split either way, so
// those are rewritten into the order that draws right everywhere.
class QuadOrder
{
public:
    static void Normalise(std::vector<SDL_Vertex>& vertices);
};

} // namespace Engine
