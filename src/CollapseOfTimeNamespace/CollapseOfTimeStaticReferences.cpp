#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"

#include "src/StaticReferences.h"

namespace CollapseOfTimeNamespace
{

namespace
{
::Corvanta::SaveData::CollapseOfTimeSaveData& Record()
{
    return ::Corvanta::SaveData::StaticReferences::LiveTree().CollapseOfTimeSaveDataData;
}
} // namespace

std::int32_t CollapseOfTimeStaticReferences::EntropyTierSaveData()
{
    return Record().EntropyTier;
}
void CollapseOfTimeStaticReferences::SetEntropyTierSaveData(std::int32_t value)
{
    Record().EntropyTier = value;
}

} // namespace CollapseOfTimeNamespace
