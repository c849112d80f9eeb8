#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/SaveData/CollapseOfTimeSaveData.h"

namespace CollapseOfTimeNamespace
{

// Accessors into the live tree's Collapse of Time record; every call reaches the tree that is live at that moment.
class CollapseOfTimeStaticReferences
{
public:
    static ::Corvanta::SaveData::CollapseOfTimeSaveData& CollapseOfTimeSaveData();
    static std::map<std::string, ::Corvanta::SaveData::CotUpgradeSaveData>& CotUpgrades();

    // The stock reads as at least 1, so the workers' buff is never below log10 2; the setter stores what it gets.
    static double TemporalWorkers();
    static void SetTemporalWorkers(double value);
    // The Nexus's share of the buff; stored clamped to 0..1.
    static float WorkerDistribution();
    static void SetWorkerDistribution(float value);
    // true: full bars form workers; false: full bars roll for the next tier.
    static bool UpgradeVsGrow();
    static void SetUpgradeVsGrow(bool value);
    // The Entropy Nexus tier, counted from 0; stored unchecked.
    static std::int32_t EntropyTierSaveData();
    static void SetEntropyTierSaveData(std::int32_t value);
    static double CurrentEntropyProgress();
    static void SetCurrentEntropyProgress(double value);

    // The research speed, rebuilt by the Nexus after every start; never saved.
    static double researchMultiplier;
    // The number of research cards switched on, set by the realm's driver every frame; never saved.
    static int activeResearches;
};

} // namespace CollapseOfTimeNamespace
