#pragma once

#include "src/UpgradeSystem/UpgradeSo.h"

namespace UpgradeSystem
{

// Upgrade assets of Collapse of Time research cards; sorts the authored assets only, adds nothing.
class CotUpgradeSO : public UpgradeSo
{
};

} // namespace UpgradeSystem
