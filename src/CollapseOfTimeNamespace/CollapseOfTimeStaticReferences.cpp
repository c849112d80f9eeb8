/*
 * Reads and writes the realm's saved values by fetching the record from the live tree on each
 * call, so no tree is cached here. Only the worker stock, on reading, and the distribution, on
 * writing, are corrected; the other values pass through as they are. The two static fields live
 * outside the tree and start at zero with the program.
 */
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"

#include <algorithm>

#include "src/StaticReferences.h"

namespace CollapseOfTimeNamespace
{

using ::Corvanta::SaveData::StaticReferences;

double CollapseOfTimeStaticReferences::researchMultiplier = 0.0;
int CollapseOfTimeStaticReferences::activeResearches = 0;

::Corvanta::SaveData::CollapseOfTimeSaveData& CollapseOfTimeStaticReferences::CollapseOfTimeSaveData()
{
    return StaticReferences::LiveTree().CollapseOfTimeSaveDataData;
}

std::map<std::string, ::Corvanta::SaveData::CotUpgradeSaveData>& CollapseOfTimeStaticReferences::CotUpgrades()
{
    return CollapseOfTimeSaveData().CotUpgrades;
}

double CollapseOfTimeStaticReferences::TemporalWorkers()
{
    // A stored 0 reads as 1, while 250 reads as 250; the stored value itself is not touched.
    return std::max(1.0, CollapseOfTimeSaveData().TemporalWorkers);
}
void CollapseOfTimeStaticReferences::SetTemporalWorkers(double value)
{
    CollapseOfTimeSaveData().TemporalWorkers = value;
}

float CollapseOfTimeStaticReferences::WorkerDistribution()
{
    return CollapseOfTimeSaveData().WorkerDistribution;
}
void CollapseOfTimeStaticReferences::SetWorkerDistribution(float value)
{
    // A value of 1.3 is stored as 1, so neither share of the buff can turn negative.
    CollapseOfTimeSaveData().WorkerDistribution = std::clamp(value, 0.0f, 1.0f);
}

bool CollapseOfTimeStaticReferences::UpgradeVsGrow()
{
    return CollapseOfTimeSaveData().UpgradeVsGrow;
}
void CollapseOfTimeStaticReferences::SetUpgradeVsGrow(bool value)
{
    CollapseOfTimeSaveData().UpgradeVsGrow = value;
}

std::int32_t CollapseOfTimeStaticReferences::EntropyTierSaveData()
{
    return CollapseOfTimeSaveData().EntropyTier;
}
void CollapseOfTimeStaticReferences::SetEntropyTierSaveData(std::int32_t value)
{
    CollapseOfTimeSaveData().EntropyTier = value;
}

double CollapseOfTimeStaticReferences::CurrentEntropyProgress()
{
    return CollapseOfTimeSaveData().CurrentEntropyProgress;
}
void CollapseOfTimeStaticReferences::SetCurrentEntropyProgress(double value)
{
    CollapseOfTimeSaveData().CurrentEntropyProgress = value;
}

} // namespace CollapseOfTimeNamespace
