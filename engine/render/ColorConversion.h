#pragma once

#include "engine/ui/DrawList.h"

#include <SDL2/SDL_pixels.h>

namespace Engine
{

class ColorConversion
{
public:
    // Channels are clamped to [0, 1] and rounded; NaN reads as 0.
    static Uint8 ToByte(float channel);
    static SDL_Color ToSdl(const Color& color);
};

} // namespace Engine
