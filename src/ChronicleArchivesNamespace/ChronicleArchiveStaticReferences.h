#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/SaveData/ChronicleArchivesSaveData.h"

namespace ChronicleArchivesNamespace
{

// Accessors into the live tree's Chronicle Archives record; every call reaches the tree that is live at that moment.
// None of them clamps: a spender of Chronicles tests the stock first.
class ChronicleArchiveStaticReferences
{
public:
    static ::Corvanta::SaveData::ChronicleArchivesSaveData& ChronicleArchivesSaveData();
    static std::int64_t Chronicles();
    static void SetChronicles(std::int64_t value);
    static std::map<std::string, ::Corvanta::SaveData::CardSaveDataClass>& CardSaveData();
    static void SetCardSaveData(std::map<std::string, ::Corvanta::SaveData::CardSaveDataClass> value);
    static ::Corvanta::SaveData::ChronicleMinigames::QuorvaneSaveData& QuorvaneSaveData();
    static void SetQuorvaneSaveData(::Corvanta::SaveData::ChronicleMinigames::QuorvaneSaveData value);
    static std::int64_t QvrCompletionCount();
    static void SetQvrCompletionCount(std::int64_t value);
    static float QvrFastestCompletionTime();
    static void SetQvrFastestCompletionTime(float value);
    static float QvrGeneratorProgress();
    static void SetQvrGeneratorProgress(float value);
};

} // namespace ChronicleArchivesNamespace
