#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Corvanta::Utilities
{

// A spawn entry that yields a random weight between its two bounds.
class WeightedSpawnSO : public Engine::DataAsset
{
public:
    using DataAsset::DataAsset;

    int obj = 0;
    Engine::Ref<Engine::Transform> objectToSpawn;
    double MinWeight = 0;
    double MaxWeight = 0;

    float GetWeight() const;
    void SetWeight(float min, float max);
};

} // namespace Corvanta::Utilities
