/*
 * Saves one researcher's purchased and created totals, apart from the current counts in
 * RorBuilding.
 */
#pragma once

namespace Corvanta::SaveData
{

class RorBuildingStats
{
public:
    double TotalPurchased = 0.0;
    double TotalCreated = 0.0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("TotalPurchased", self.TotalPurchased);
        visit("TotalCreated", self.TotalCreated);
    }
};

} // namespace Corvanta::SaveData
