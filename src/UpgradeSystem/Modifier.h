#pragma once

namespace UpgradeSystem
{

class UpgradeSo;

// One upgrade's contribution to one stat: the amount added (additive list) or the factor
// (multiplicative list), and the level it was computed from.
class Modifier
{
public:
    double value = 0.0;
    int level = 0;
    // The asset that produced the record; not owned. Finds the record again and names the upgrade
    // in breakdown texts.
    const UpgradeSo* sourceUpgrade = nullptr;
};

} // namespace UpgradeSystem
