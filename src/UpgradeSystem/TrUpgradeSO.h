#pragma once

#include "src/UpgradeSystem/UpgradeSo.h"

namespace UpgradeSystem
{

// Upgrade assets of the Temporal Rifts; sorts the authored assets only, adds nothing.
class TrUpgradeSO : public UpgradeSo
{
};

} // namespace UpgradeSystem
