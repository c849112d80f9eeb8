#pragma once

#include <cstdint>

namespace Engine
{

// The jitter of shaking text: each character jumps to a new offset several times a second.
// It depends only on the time, the character and the run, so one frame always looks the same
// (screenshots repeat).
class ShakeJitter
{
public:
    static constexpr float StepsPerSecond = 20.0f;

    struct Offset
    {
        float x = 0, y = 0;
    };

    // Both components lie in [-amplitude, amplitude].
    static Offset At(float time, int characterIndex, std::uint32_t runSeed, float amplitude);
};

} // namespace Engine
