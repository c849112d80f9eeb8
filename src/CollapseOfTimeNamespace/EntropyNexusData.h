#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "src/CollapseOfTimeNamespace/EntropyTier.h"

namespace CollapseOfTimeNamespace
{

// The Entropy Nexus's authored tier table, lowest tier first; the last tier is the maxed one.
class EntropyNexusData : public Engine::DataAsset
{
public:
    std::vector<EntropyTier> entropyTiers;
};

} // namespace CollapseOfTimeNamespace
