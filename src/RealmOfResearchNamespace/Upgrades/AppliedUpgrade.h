#pragma once

#include <string>

namespace RealmOfResearchNamespace::Upgrades
{

// A research upgrade record's level and the value one level is worth.
class AppliedUpgrade
{
public:
    std::string UpgradeName;
    double UpgradeValue = 0.0;
    int Level = 0;

    double TotalValue() const { return UpgradeValue * Level; }
};

} // namespace RealmOfResearchNamespace::Upgrades
