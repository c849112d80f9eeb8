#pragma once

#include "src/UpgradeSystem/UpgradeSo.h"

namespace UpgradeSystem
{

// Upgrade assets of the Realm of Research; sorts the authored assets only, adds nothing.
class RorUpgradeSO : public UpgradeSo
{
};

} // namespace UpgradeSystem
