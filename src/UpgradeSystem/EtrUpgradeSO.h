#pragma once

#include "src/UpgradeSystem/UpgradeSo.h"

namespace UpgradeSystem
{

// A further kind of upgrade asset; sorts the authored assets only, adds nothing.
class EtrUpgradeSO : public UpgradeSo
{
};

} // namespace UpgradeSystem
