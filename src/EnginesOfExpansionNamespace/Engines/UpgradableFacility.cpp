/*
 * Gives an engine its stat table and ties its registration to being enabled, so upgrades can find
 * it by tag and change its stats.
 */
#include "src/EnginesOfExpansionNamespace/Engines/UpgradableFacility.h"

namespace EnginesOfExpansionNamespace::Engines
{

using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

std::vector<std::string> UpgradableFacility::GetTags() const
{
    return FacilityTags();
}

UpgradableStat* UpgradableFacility::GetStat(StatType statType)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, statType);
}

void UpgradableFacility::OnEnable()
{
    // The stats are built before registering, so an upgrade that arrives afterwards finds them
    // through GetStat.
    SetUpSpecificVariables();
    Register();
}

void UpgradableFacility::OnDisable()
{
    Unregister();
}

void UpgradableFacility::SetUpStat(StatType statType, double baseValue)
{
    // Overwrites an existing entry, which is how enabling again drops earlier modifiers.
    UpgradableStats.insert_or_assign(statType, UpgradableStat(baseValue));
}

double UpgradableFacility::StatOr(StatType statType, double fallback)
{
    UpgradableStat* stat = GetStat(statType);
    return stat ? stat->CachedValue() : fallback;
}

} // namespace EnginesOfExpansionNamespace::Engines
