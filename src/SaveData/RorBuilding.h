/*
 * Saves one researcher tier's count by origin. NumberOwned adds both parts on demand: 1 created
 * and 2 purchased give 3.
 */
#pragma once

namespace Corvanta::SaveData
{

class RorBuilding
{
public:
    double NumberCreated = 0.0;
    double NumberPurchased = 0.0;

    double NumberOwned() const { return NumberCreated + NumberPurchased; }

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("NumberCreated", self.NumberCreated);
        visit("NumberPurchased", self.NumberPurchased);
    }
};

} // namespace Corvanta::SaveData
