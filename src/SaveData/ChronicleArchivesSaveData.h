/*
 * Saves the chronicle count, a record per card key, the current minigame run and the figures kept
 * about finished runs. Fields hands each member to a visitor with its stored name; Self may be
 * const or not, so one list can serve both writing and reading.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "src/SaveData/CardSaveDataClass.h"
#include "src/SaveData/ChronicleMinigames/QuorvaneSaveData.h"

namespace Corvanta::SaveData
{

class ChronicleArchivesSaveData
{
public:
    std::int64_t Chronicles = 0;
    std::map<std::string, CardSaveDataClass> CardSaveData;
    // Replaced whole at every completed run, so whatever must outlast a run belongs beside it, not
    // inside.
    ChronicleMinigames::QuorvaneSaveData Quorvane;
    std::int64_t QvrCompletionCount = 0;
    // No run finished yet: any first run is faster.
    float QvrFastestCompletionTime = std::numeric_limits<float>::max();
    float QvrGeneratorProgress = 0.0f;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("Chronicles", self.Chronicles);
        visit("CardSaveData", self.CardSaveData);
        visit("Quorvane", self.Quorvane);
        visit("QvrCompletionCount", self.QvrCompletionCount);
        visit("QvrFastestCompletionTime", self.QvrFastestCompletionTime);
        visit("QvrGeneratorProgress", self.QvrGeneratorProgress);
    }
};

} // namespace Corvanta::SaveData
