/*
 * Draws every number from one generator, seeded from the system on first use, so Seed restarts the
 * sequence that all callers share.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine
{

namespace
{
std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
} // namespace

float Random::Value()
{
    // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, steps);
    return static_cast<float>(d(Generator())) / static_cast<float>(steps);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Range(int min, int max)
{
    if (max <= min)
    {
        return min;
    }
    // This distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Generator());
}

void Random::Seed(std::uint32_t seed)
{
    Generator().seed(seed);
}

} // namespace Engine
