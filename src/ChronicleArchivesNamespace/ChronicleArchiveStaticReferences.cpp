/*
 * Gives static read and write access to the Chronicle Archives part of the save.
 * ChronicleArchivesSaveData resolves the record through StaticReferences::LiveTree on each call
 * and the other accessors go through it, so no state is kept here. Scalars come back by value and
 * need their setter to change, while the card map and the Quorvane record come back by reference
 * and can be edited in place.
 */
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"

#include <utility>

#include "src/StaticReferences.h"

namespace ChronicleArchivesNamespace
{

using ::Corvanta::SaveData::CardSaveDataClass;
using ::Corvanta::SaveData::ChronicleMinigames::QuorvaneSaveData;

::Corvanta::SaveData::ChronicleArchivesSaveData& ChronicleArchiveStaticReferences::ChronicleArchivesSaveData()
{
    return ::Corvanta::SaveData::StaticReferences::LiveTree().ChronicleArchivesSaveDataData;
}

std::int64_t ChronicleArchiveStaticReferences::Chronicles()
{
    return ChronicleArchivesSaveData().Chronicles;
}
void ChronicleArchiveStaticReferences::SetChronicles(std::int64_t value)
{
    ChronicleArchivesSaveData().Chronicles = value;
}

std::map<std::string, CardSaveDataClass>& ChronicleArchiveStaticReferences::CardSaveData()
{
    return ChronicleArchivesSaveData().CardSaveData;
}
// Replaces the whole map rather than merging: cards missing from value are gone afterwards, and
// references into the old entries must not be used again.
void ChronicleArchiveStaticReferences::SetCardSaveData(std::map<std::string, CardSaveDataClass> value)
{
    ChronicleArchivesSaveData().CardSaveData = std::move(value);
}

QuorvaneSaveData& ChronicleArchiveStaticReferences::QuorvaneSaveData()
{
    return ChronicleArchivesSaveData().Quorvane;
}
// Overwrites the whole Quorvane record in one step; to change a single field, edit it through the
// reference from QuorvaneSaveData().
void ChronicleArchiveStaticReferences::SetQuorvaneSaveData(
    ::Corvanta::SaveData::ChronicleMinigames::QuorvaneSaveData value)
{
    ChronicleArchivesSaveData().Quorvane = std::move(value);
}

std::int64_t ChronicleArchiveStaticReferences::QvrCompletionCount()
{
    return ChronicleArchivesSaveData().QvrCompletionCount;
}
void ChronicleArchiveStaticReferences::SetQvrCompletionCount(std::int64_t value)
{
    ChronicleArchivesSaveData().QvrCompletionCount = value;
}

float ChronicleArchiveStaticReferences::QvrFastestCompletionTime()
{
    return ChronicleArchivesSaveData().QvrFastestCompletionTime;
}
void ChronicleArchiveStaticReferences::SetQvrFastestCompletionTime(float value)
{
    ChronicleArchivesSaveData().QvrFastestCompletionTime = value;
}

float ChronicleArchiveStaticReferences::QvrGeneratorProgress()
{
    return ChronicleArchivesSaveData().QvrGeneratorProgress;
}
void ChronicleArchiveStaticReferences::SetQvrGeneratorProgress(float value)
{
    ChronicleArchivesSaveData().QvrGeneratorProgress = value;
}

} // namespace ChronicleArchivesNamespace
