/*
 * Saves the Collapse of Time: its upgrades by string key, its workers and how they are directed,
 * and the entropy tier with the progress made. A fresh record has no workers and no upgrade
 * entries, and is set to grow workers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/SaveData/CotUpgradeSaveData.h"

namespace Corvanta::SaveData
{

class CollapseOfTimeSaveData
{
public:
    std::map<std::string, CotUpgradeSaveData> CotUpgrades;
    double TemporalWorkers = 0.0;
    float WorkerDistribution = 0.9f;
    // true grows workers, false tries tier upgrades.
    bool UpgradeVsGrow = true;
    // Tier and progress are separate values; nothing here carries progress over into the tier.
    std::int32_t EntropyTier = 0;
    double CurrentEntropyProgress = 0.0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("CotUpgrades", self.CotUpgrades);
        visit("TemporalWorkers", self.TemporalWorkers);
        visit("WorkerDistribution", self.WorkerDistribution);
        visit("UpgradeVsGrow", self.UpgradeVsGrow);
        visit("EntropyTier", self.EntropyTier);
        visit("CurrentEntropyProgress", self.CurrentEntropyProgress);
    }
};

} // namespace Corvanta::SaveData
