/*
 * Saves one minigame run around the infinity in progress. The nested QuorvaneData is replaced at
 * every infinity, while the members beside it last until the run completes and the whole record
 * gives way to a fresh one.
 */
#pragma once

#include <cstdint>

#include "src/SaveData/ChronicleMinigames/QuorvaneData.h"

namespace Corvanta::SaveData::ChronicleMinigames
{

// The current minigame run; replaced whole at every completed run.
class QuorvaneSaveData
{
public:
    float CurrentRuntime = 0.0f;
    ::Corvanta::SaveData::ChronicleMinigames::QuorvaneData QuorvaneData;
    std::int32_t InfinityPoints = 0;
    float BotDistribution = 0.5f;
    // The foldout states go with the run as well: each new run starts with workers open and
    // science closed.
    bool WorkerFoldout = true;
    bool ScienceFoldout = false;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("CurrentRuntime", self.CurrentRuntime);
        visit("QuorvaneData", self.QuorvaneData);
        visit("InfinityPoints", self.InfinityPoints);
        visit("BotDistribution", self.BotDistribution);
        visit("WorkerFoldout", self.WorkerFoldout);
        visit("ScienceFoldout", self.ScienceFoldout);
    }
};

} // namespace Corvanta::SaveData::ChronicleMinigames
