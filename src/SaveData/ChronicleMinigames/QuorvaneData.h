/*
 * Saves the state of one minigame infinity: its buildings by string key, its running amounts and
 * the tinker state. The defaults are what each new infinity starts from, because the record is
 * replaced rather than cleared member by member.
 */
#pragma once

#include <map>
#include <string>

#include "src/SaveData/ChronicleMinigames/QuorvaneBuildingSaveData.h"

namespace Corvanta::SaveData::ChronicleMinigames
{

// One infinity of a minigame run; replaced whole at every infinity.
class QuorvaneData
{
public:
    // Starts empty. Reading a missing key with operator[] would add a zeroed entry, so use find to
    // look without changing the save.
    std::map<std::string, QuorvaneBuildingSaveData> Buildings;
    double Cash = 0.0;
    double Science = 0.0;
    double Bots = 0.0;
    double PanelsDecayed = 0.0;
    float TinkerProgress = 0.0f;
    bool TinkerActive = false;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("Buildings", self.Buildings);
        visit("Cash", self.Cash);
        visit("Science", self.Science);
        visit("Bots", self.Bots);
        visit("PanelsDecayed", self.PanelsDecayed);
        visit("TinkerProgress", self.TinkerProgress);
        visit("TinkerActive", self.TinkerActive);
    }
};

} // namespace Corvanta::SaveData::ChronicleMinigames
