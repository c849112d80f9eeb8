#pragma once

#include <string>

namespace Corvanta::SaveData
{

// Kept so older saves holding rift upgrades load and store them unchanged.
class TemporalRiftUpgradeSaveData
{
public:
    std::string UpgradeGuid;
    double TimeInvested = 0.0;
    bool IsActive = false;
    bool IsEmpowered = false;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("UpgradeGuid", self.UpgradeGuid);
        visit("TimeInvested", self.TimeInvested);
        visit("IsActive", self.IsActive);
        visit("IsEmpowered", self.IsEmpowered);
    }
};

} // namespace Corvanta::SaveData
