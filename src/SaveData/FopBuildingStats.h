#pragma once

namespace Corvanta::SaveData
{

// Lifetime totals of one Foundation building; never reset.
class FopBuildingStats
{
public:
    double TotalPurchased = 0.0;
    double TotalProduction = 0.0;
    double TotalCreated = 0.0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("TotalPurchased", self.TotalPurchased);
        visit("TotalProduction", self.TotalProduction);
        visit("TotalCreated", self.TotalCreated);
    }
};

} // namespace Corvanta::SaveData
