#pragma once

#include <string>

#include "src/Utilities/ContentFields.h"

namespace CollapseOfTimeNamespace
{

// One row of the Entropy Nexus's authored tier table.
class EntropyTier
{
public:
    std::string Name;
    // The chance per full bar, before the Nexus speed scales it, of reaching the next tier; negative on the last
    // tier, which is maxed.
    double UpgradeChance = 0.0;
    // The progress one full bar needs; progress grows by the Nexus speed per scaled second.
    double FillTime = 1.0;
    // The Temporal Workers one full bar forms while the Nexus grows.
    double WorkersToProduce = 0.0;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using namespace Corvanta::Utilities;
        visit.Text("name", self.Name);
        visit.Number("UpgradeChance", self.UpgradeChance);
        // A fill of no length completes an infinite number of times and none is counted.
        visit.Number("FillTime", self.FillTime, Above(0.0));
        visit.Number("WorkersToProduce", self.WorkersToProduce, AtLeast(0.0));
    }
};

} // namespace CollapseOfTimeNamespace
