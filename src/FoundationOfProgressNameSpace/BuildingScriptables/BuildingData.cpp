/*
 * Holds a tier's three upgradable stats and picks singular or plural names for its texts.
 * SetupSoStats builds the stats from the authored base values, and Stat has nothing to find until
 * that has run; ApplyBaseStats later refreshes the base values in place.
 */
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"

namespace FoundationOfProgressNameSpace::BuildingScriptables
{

using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

void BuildingData::SetupSoStats()
{
    // emplace leaves an existing key untouched, so without this clear a second setup would keep
    // the old stats.
    UpgradableStats.clear();
    // A cost multiplier below 1 is the good direction, so its breakdown colours are flipped.
    UpgradableStats.emplace(StatType::FopCostMultiplier, UpgradableStat(1.0, false, true));
    UpgradableStats.emplace(StatType::FopCreation, UpgradableStat(baseCreation));
    UpgradableStats.emplace(StatType::FopProduction, UpgradableStat(baseProduction));
}

void BuildingData::CacheStats()
{
    for (auto& [type, stat] : UpgradableStats)
        stat.CacheStat();
}

// Keeps the stat objects and overwrites only their base values, whereas SetupSoStats replaces the
// objects. Stats not in the map are skipped.
void BuildingData::ApplyBaseStats()
{
    if (UpgradableStat* stat = Stat(StatType::FopCostMultiplier))
        stat->baseValue = 1.0;
    if (UpgradableStat* stat = Stat(StatType::FopCreation))
        stat->baseValue = baseCreation;
    if (UpgradableStat* stat = Stat(StatType::FopProduction))
        stat->baseValue = baseProduction;
}

UpgradableStat* BuildingData::Stat(StatType type)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, type);
}

const std::string& BuildingData::ProducedCurrencyString(bool plural) const
{
    return plural ? pluralProducedCurrencyName : producedCurrencyName;
}

const std::string& BuildingData::RequiredCurrencyString(bool plural) const
{
    return plural ? pluralRequiredCurrencyName : requiredCurrencyName;
}

const std::string& BuildingData::ProducedBuildingString(bool plural) const
{
    return plural ? pluralProducedBuildingName : producedBuildingName;
}

} // namespace FoundationOfProgressNameSpace::BuildingScriptables
