#pragma once

#include <map>

#include "engine/core/DataAsset.h"
#include "src/GameServices/AchievementKeys.h"
#include "src/UnlockNexus/AchievementData.h"

namespace Game_Services
{

// The authored achievements, one per key.
class AchievementsData : public Engine::DataAsset
{
public:
    std::map<AchievementKeys, UnlockNexus::AchievementData> Achievements;
};

} // namespace Game_Services
