#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/Utilities/ContentFields.h"

namespace EnginesOfExpansionNamespace
{

// One engine's authored values (content/engines/engines.json), named after the engine class. The scene hands them to
// the engine it builds. The two levelled engines carry a price curve in Resurgence Energy and their cycle values;
// the three charge engines a one-time price in Chronotons and their charge and buff values.
class EngineData : public Engine::DataAsset
{
public:
    std::vector<std::string> tags;
    double baseCost = 0.0;
    double costExponent = 0.0;
    double cost = 0.0;
    double baseDuration = 0.0;
    double baseProduction = 0.0;
    double costMultiplier = 1.0;
    double progressPerSecond = 1.0;
    double baseCharge = 0.0;
    double baseBuff = 0.0;
    bool useRealTime = true;
    double chargeRate = 1.0;
    double pendulumSpeed = 1.0;

    bool Levelled() const { return Name() == "TimeCore" || Name() == "ChronotonDrill"; }
    // The two charge engines whose buff counts down.
    bool HasBuffTimer() const { return Name() == "EnergyAmplifier" || Name() == "ResonanceChamber"; }

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using namespace Corvanta::Utilities;
        visit.Texts("tags", self.tags, "must not be empty");
        if (self.Levelled())
        {
            visit.Number("baseCost", self.baseCost, Above(0.0));
            // A ratio of 1 or below breaks the price list: it divides by zero or never grows.
            visit.Number("costExponent", self.costExponent, Above(1.0));
            visit.Number("baseDuration", self.baseDuration, Above(0.0));
            visit.Number("baseProduction", self.baseProduction, AtLeast(0.0));
            visit.Number("costMultiplier", self.costMultiplier, Above(0.0));
            visit.Number("progressPerSecond", self.progressPerSecond, Above(0.0));
            return;
        }
        visit.Number("cost", self.cost, Above(0.0));
        visit.Number("baseCharge", self.baseCharge, Above(0.0));
        visit.Number("baseDuration", self.baseDuration, Above(0.0));
        visit.Number("baseBuff", self.baseBuff, AtLeast(0.0));
        if (self.HasBuffTimer())
            visit.Flag("useRealTime", self.useRealTime);
        if (self.Name() == "ResonanceChamber")
            visit.Number("pendulumSpeed", self.pendulumSpeed, Above(0.0));
        if (self.Name() == "TemporalAccelerator")
            visit.Number("chargeRate", self.chargeRate, Above(0.0));
    }
};

} // namespace EnginesOfExpansionNamespace
