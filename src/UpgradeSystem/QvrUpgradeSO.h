#pragma once

#include "src/UpgradeSystem/UpgradeSo.h"

namespace UpgradeSystem
{

// Upgrade assets of the minigame's research; sorts the authored assets only, adds nothing.
class QvrUpgradeSO : public UpgradeSo
{
};

} // namespace UpgradeSystem
