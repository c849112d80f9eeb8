#pragma once

#include "engine/core/DataAsset.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"

#include <map>
#include <string>
#include <vector>

namespace TimeManagement
{

// The clock's authored stats and tags (content/timeline.json); the scene hands them to the TimeManager it builds.
class TimelineStatsData : public Engine::DataAsset
{
public:
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
    std::vector<std::string> tags{"Timeline"};
};

} // namespace TimeManagement
