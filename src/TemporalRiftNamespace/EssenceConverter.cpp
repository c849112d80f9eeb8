/*
 * Gives a converter row a usable record from construction and reads its two stats on demand. The
 * record pointer starts at the row's own member, so it is valid before
 * EssenceSynthesis::SetupSaveData points it at the saved entry.
 */
#include "src/TemporalRiftNamespace/EssenceConverter.h"

namespace TemporalRiftNamespace
{

using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

EssenceConverter::EssenceConverter() : EssenceSaveData(&ownRecord)
{
}

std::vector<std::string> EssenceConverter::GetTags() const
{
    return tags;
}

UpgradableStat* EssenceConverter::GetStat(StatType statType)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, statType);
}

float EssenceConverter::Duration()
{
    UpgradableStat* stat = GetStat(StatType::EssenceConverterDuration);
    const float duration = stat ? static_cast<float>(stat->CachedValue()) : 0.0f;
    // A missing stat reads as 0 and so also gives 1 s.
    return duration <= 0.0f ? 1.0f : duration;
}

double EssenceConverter::GainMultiplier()
{
    UpgradableStat* stat = GetStat(StatType::EssenceConverterGainMultiplier);
    return stat ? stat->CachedValue() : 0.0;
}

void EssenceConverter::OnEnable()
{
    Register();
}

void EssenceConverter::OnDisable()
{
    Unregister();
}

} // namespace TemporalRiftNamespace
