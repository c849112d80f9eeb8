#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "src/Utilities/ContentFields.h"

namespace FoundationOfProgressNameSpace::Prestige
{

// The authored price and text of one Resurgence Energy entry. The asset is named after the reset manager's field
// that holds the entry ("additionalBuildings", "autoBuyNebulaGenerator" ... "autoBuyInfinityCrucible").
class ResurgenceUnlockData : public Engine::DataAsset
{
public:
    double cost = 0.0;
    std::string upgradeText;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Number("cost", self.cost, Corvanta::Utilities::AtLeast(0.0));
        visit.Text("upgradeText", self.upgradeText);
    }
};

} // namespace FoundationOfProgressNameSpace::Prestige
