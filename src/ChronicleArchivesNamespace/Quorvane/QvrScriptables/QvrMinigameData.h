#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace ChronicleArchivesNamespace::Quorvane::QvrScriptables
{

// The minigame's authored values beside its five buildings (content/minigame/minigame.json): the driver's and the
// bot manager's tags and stats, the reveal lines, the tinker's duration and which research upgrades the minigame
// resets at each infinity and buys automatically. The scene hands them to the components it builds.
class QvrMinigameData : public Engine::DataAsset
{
public:
    std::vector<std::string> productionManagerTags{"QvrPM"};
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> productionManagerStats;
    std::vector<std::string> botManagerTags{"QvrBM"};
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> botManagerStats;
    std::vector<std::string> secretReveals;
    float tinkerDuration = 10.0f;
    // Guids of loaded upgrades paid in Science, in the order their cards are shown.
    std::vector<std::string> QvrUpgrades;
    // Guids among QvrUpgrades, in the order they are bought automatically.
    std::vector<std::string> autoPurchasedUpgrades;
};

} // namespace ChronicleArchivesNamespace::Quorvane::QvrScriptables
