/*
 * Wraps a minigame building's counts in a record of its own, so they are visited one level down,
 * under PurchaseData.
 */
#pragma once

#include "src/SaveData/ChronicleMinigames/QuorvaneBuildingPurchaseData.h"

namespace Corvanta::SaveData::ChronicleMinigames
{

class QuorvaneBuildingSaveData
{
public:
    QuorvaneBuildingPurchaseData PurchaseData;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("PurchaseData", self.PurchaseData);
    }
};

} // namespace Corvanta::SaveData::ChronicleMinigames
