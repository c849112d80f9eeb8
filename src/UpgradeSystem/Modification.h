#pragma once

#include "src/UpgradeSystem/ModifierType.h"
#include "src/UpgradeSystem/StatType.h"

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
};

} // namespace UpgradeSystem
