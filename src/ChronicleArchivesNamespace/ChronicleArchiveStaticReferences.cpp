#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"

#include "src/StaticReferences.h"

namespace ChronicleArchivesNamespace
{

namespace
{
::Corvanta::SaveData::ChronicleArchivesSaveData& Record()
{
    return ::Corvanta::SaveData::StaticReferences::LiveTree().ChronicleArchivesSaveDataData;
}
} // namespace

std::int64_t ChronicleArchiveStaticReferences::QvrCompletionCount()
{
    return Record().QvrCompletionCount;
}
void ChronicleArchiveStaticReferences::SetQvrCompletionCount(std::int64_t value)
{
    Record().QvrCompletionCount = value;
}

} // namespace ChronicleArchivesNamespace
