#pragma once

#include <string>
#include <vector>

#include "src/UpgradeSystem/CurrencyType.h"
#include "src/UpgradeSystem/EffectGroup.h"
#include "engine/core/DataAsset.h"

namespace UpgradeSystem
{

// An authored upgrade: what a level costs and which stats of which entities it changes. The level
// bought is kept by guid in the save tree, never in the asset.
class UpgradeSo : public Engine::DataAsset
{
public:
    std::string guid;
    std::string upgradeName;
    std::string description;
    CurrencyType costCurrencyType = CurrencyType::EntropyFragments;
    double baseCost = 10.0;
    double costMultiplier = 1.15;
    // Highest level buying can reach; any negative value means unlimited.
    int maxPurchases = -1;
    std::vector<EffectGroup> effectGroups;
    // Mirrors the unlock entry that lists the asset; nothing reads it.
    bool isUnlocked = false;
};

} // namespace UpgradeSystem
