/*
 * Draws a new random weight on each call, narrowing the stored double bounds to float for the
 * range.
 */
#include "src/Utilities/WeightedSpawnSO.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Corvanta::Utilities
{

float WeightedSpawnSO::GetWeight() const
{
    return Engine::Random::Range(static_cast<float>(MinWeight), static_cast<float>(MaxWeight));
}

void WeightedSpawnSO::SetWeight(float min, float max)
{
    MinWeight = min;
    MaxWeight = max;
}

} // namespace Corvanta::Utilities
