/*
 * Counts the buildings of one tier by origin and, apart from that, keeps two running amounts.
 * NumberOwned uses only the first pair: 1 created and 4 purchased give 5, whatever Produced and
 * Created hold.
 */
#pragma once

namespace Corvanta::SaveData
{

// One Foundation building tier since the last Resurgence.
class FopBuilding
{
public:
    double NumberCreated = 0.0;
    double NumberPurchased = 0.0;
    double Produced = 0.0;
    double Created = 0.0;

    double NumberOwned() const { return NumberCreated + NumberPurchased; }

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("NumberCreated", self.NumberCreated);
        visit("NumberPurchased", self.NumberPurchased);
        visit("Produced", self.Produced);
        visit("Created", self.Created);
    }
};

} // namespace Corvanta::SaveData
