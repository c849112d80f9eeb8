#pragma once

#include <map>
#include <string>

#include "engine/core/DataAsset.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace FoundationOfProgressNameSpace::BuildingScriptables
{

// The authored values of one Foundation building tier: its price list, its base rates and its names. The three
// stats upgrades reach are rebuilt from the base values whenever the asset wakes.
class BuildingData : public Engine::DataAsset
{
public:
    std::string buildingName;
    double costExponent = 1.1;
    double baseCost = 1.0;
    double baseProduction = 0.0;
    double baseCreation = 0.0;
    // A tier that creates the tier below can also be bought: it has a buy button, a cost line and purchase totals.
    bool creates = true;
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
    std::string producedCurrencyName;
    std::string requiredCurrencyName;
    std::string producedBuildingName;
    std::string pluralProducedCurrencyName;
    std::string pluralRequiredCurrencyName;
    std::string pluralProducedBuildingName;
    int sortOrder = 0;

    void Awake() override { SetupSoStats(); }

    void SetupSoStats();
    // Marks every stat for recomputation on its next read.
    void CacheStats();
    void ApplyBaseStats();

    // The stat of that type, or nullptr when the asset has none.
    UpgradeSystem::UpgradableStat* Stat(UpgradeSystem::StatType type);

    const std::string& ProducedCurrencyString(bool plural) const;
    const std::string& RequiredCurrencyString(bool plural) const;
    const std::string& ProducedBuildingString(bool plural) const;
};

} // namespace FoundationOfProgressNameSpace::BuildingScriptables
