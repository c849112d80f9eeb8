/*
 * Saves one minigame building's count in two parts, bought and created. Count adds them on demand,
 * so 3 purchased and 2 created give 5.
 */
#pragma once

namespace Corvanta::SaveData::ChronicleMinigames
{

class QuorvaneBuildingPurchaseData
{
public:
    double Purchased = 0.0;
    double Created = 0.0;

    double Count() const { return Purchased + Created; }

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("Purchased", self.Purchased);
        visit("Created", self.Created);
    }
};

} // namespace Corvanta::SaveData::ChronicleMinigames
