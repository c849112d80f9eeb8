/*
 * Saves the time put into one upgrade and its active flag; CollapseOfTimeSaveData holds these by
 * string key.
 */
#pragma once

namespace Corvanta::SaveData
{

class CotUpgradeSaveData
{
public:
    double TimeInvested = 0.0;
    bool IsActive = false;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("TimeInvested", self.TimeInvested);
        visit("IsActive", self.IsActive);
    }
};

} // namespace Corvanta::SaveData
