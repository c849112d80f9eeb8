#pragma once

#include <cstdint>

namespace Engine
{

// The engine's random numbers; seed it to make a run repeatable.
class Random
{
public:
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // An int in [min, max), the upper end excluded; min when max <= min.
    static int Range(int min, int max);
    // A float in [0, 1], both ends included.
    static float Value();
    static void Seed(std::uint32_t seed);
};

} // namespace Engine
