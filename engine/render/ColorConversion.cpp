/*
 * Turns float colours into SDL's 8-bit channels.
 */
#include "engine/render/ColorConversion.h"

#include <cmath>

namespace Engine
{

Uint8 ColorConversion::ToByte(float channel)
{
    // Negated so that NaN fails it too; 0.5 ends up as lround(127.5) = 128.
    if (!(channel > 0.0f))
        return 0;
    if (channel >= 1.0f)
        return 255;
    return static_cast<Uint8>(std::lround(channel * 255.0f));
}

SDL_Color ColorConversion::ToSdl(const Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Engine
