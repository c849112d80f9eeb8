#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/Utilities/ContentFields.h"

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

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using namespace Corvanta::Utilities;
        visit.Texts("tags", self.tags, "must not be empty");
        // The essence divisor, its exponent and the strain divisor: 0 would divide by zero or pay nothing.
        visit.Number("recalibrationX", self.recalibrationX, Above(0.0, true));
        visit.Number("recalibrationY", self.recalibrationY, Above(0.0, true));
        visit.Number("recalibrationZ", self.recalibrationZ, Above(0.0, true));
        visit.Number("recalibrationBaseTime", self.recalibrationBaseTime, AtLeast(0.0, true));
        visit.Number("recalibrationTimePerFragment", self.recalibrationTimePerFragment, AtLeast(0.0, true));
        visit.Number("recalibrationMinTime", self.recalibrationMinTime, AtLeast(0.0, true));
        visit.Number("recalibrationMaxTime", self.recalibrationMaxTime, AtLeast(0.0, true));
    }
};

} // namespace TemporalRiftNamespace::RiftScriptables
