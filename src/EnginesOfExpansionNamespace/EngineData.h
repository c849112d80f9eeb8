#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace EnginesOfExpansionNamespace
{

// One engine's authored values (content/engines/engines.json), named after the engine class. The scene hands them to
// the engine it builds; each engine reads only the fields it has.
class EngineData : public Engine::DataAsset
{
public:
    std::vector<std::string> tags;
    // The levelled engines' price curve in Resurgence Energy.
    double baseCost = 0.0;
    double costExponent = 0.0;
    // The charge engines' one-time price in Chronotons.
    double cost = 0.0;
    double baseDuration = 0.0;
    double baseProduction = 0.0;
    double costMultiplier = 1.0;
    double progressPerSecond = 1.0;
    double baseCharge = 0.0;
    double baseBuff = 0.0;
    bool useRealTime = true;
    double chargeRate = 1.0;
    float pendulumSpeed = 1.0f;
};

} // namespace EnginesOfExpansionNamespace
