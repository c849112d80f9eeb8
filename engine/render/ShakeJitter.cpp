/*
 * Hashes the time step, character index and run seed into an offset, with no stored state. The
 * first hash gives x and a second hash of it gives y.
 */
#include "engine/render/ShakeJitter.h"

#include <cmath>

namespace Engine
{

namespace
{
std::uint32_t Mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Unit(std::uint32_t h) // [-1, 1]
{
    // Uses the low 16 bits: 0 maps to -1 and 65535 to 1.
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}
} // namespace

ShakeJitter::Offset ShakeJitter::At(float time, int characterIndex, std::uint32_t runSeed, float amplitude)
{
    if (!(amplitude > 0.0f) || !std::isfinite(time))
        return {};
    // Times within one step share an offset: 0.12 s and 0.14 s both fall in step 2.
    const double stepValue = std::floor(static_cast<double>(time) * StepsPerSecond);
    const auto step = static_cast<std::uint32_t>(static_cast<std::int64_t>(stepValue) & 0xFFFFFFFF);
    const std::uint32_t h =
        Mix(step * 0x9E3779B9u ^ Mix(static_cast<std::uint32_t>(characterIndex) + 0x632BE5ABu) ^ runSeed);
    const std::uint32_t h2 = Mix(h + 0x85EBCA6Bu);
    return {Unit(h) * amplitude, Unit(h2) * amplitude};
}

} // namespace Engine
