#pragma once

#include "src/UpgradeSystem/ModifierType.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/Utilities/ContentFields.h"

namespace UpgradeSystem
{

// The change one upgrade level makes to one stat: an addend per level (Additive) or a factor per
// level (Multiplicative).
class Modification
{
public:
    StatType statType = StatType::FopProduction;
    ModifierType modifierType = ModifierType::Additive;
    double baseValue = 0.0;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Enum("statType", self.statType, StatTypeNames, true);
        visit.Enum("modifierType", self.modifierType, ModifierTypeNames, true);
        visit.Number("baseValue", self.baseValue);
    }
};

} // namespace UpgradeSystem
