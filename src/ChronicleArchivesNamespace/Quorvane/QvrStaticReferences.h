#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/SaveData/ChronicleMinigames/QuorvaneSaveData.h"

namespace ChronicleArchivesNamespace::Quorvane
{

// Accessors into the minigame record that the live tree holds; every call reaches the record live at that moment,
// also after a completed run or an infinity replaced it.
class QvrStaticReferences
{
public:
    // Stays 1: the bots an infinity needs are 4.2e19 over it.
    static inline double InfinityDivisor = 1.0;

    // The three stocks never store a negative amount.
    static double Cash();
    static void SetCash(double value);
    static double Science();
    static void SetScience(double value);
    static double Bots();
    static void SetBots(double value);
    static double PanelsDecayed();
    static void SetPanelsDecayed(double value);
    static float TinkerProgress();
    static void SetTinkerProgress(float value);
    static bool TinkerActive();
    static void SetTinkerActive(bool value);
    static std::map<std::string, ::Corvanta::SaveData::ChronicleMinigames::QuorvaneBuildingSaveData>&
    AllBuildingsSaveData();
    static ::Corvanta::SaveData::ChronicleMinigames::QuorvaneData& OnInfinityDataToReset();
    static void SetOnInfinityDataToReset(::Corvanta::SaveData::ChronicleMinigames::QuorvaneData value);
    static float CurrentRuntime();
    static void SetCurrentRuntime(float value);
    static std::int32_t InfinityPoints();
    static void SetInfinityPoints(std::int32_t value);
    // Held to [0, 1]: the share of bots that research.
    static float BotDistribution();
    static void SetBotDistribution(float value);
    static bool WorkerFoldoutPreference();
    static void SetWorkerFoldoutPreference(bool value);
    static bool ScienceFoldoutPreference();
    static void SetScienceFoldoutPreference(bool value);
    static double RequiredBotsForInfinity();
};

} // namespace ChronicleArchivesNamespace::Quorvane
