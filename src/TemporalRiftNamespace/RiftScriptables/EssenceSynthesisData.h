#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace TemporalRiftNamespace::RiftScriptables
{

// The synthesis' authored stats and recalibration parameters (content/rifts/synthesis.json); a parameter left out
// keeps the component's own value.
class EssenceSynthesisData : public Engine::DataAsset
{
public:
    std::vector<std::string> tags;
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
    double recalibrationX = 10000.0;
    double recalibrationY = 0.5;
    double recalibrationZ = 100.0;
    double recalibrationBaseTime = 180.0;
    double recalibrationTimePerFragment = 15.0;
    double recalibrationMinTime = 180.0;
    double recalibrationMaxTime = 600.0;
};

} // namespace TemporalRiftNamespace::RiftScriptables
