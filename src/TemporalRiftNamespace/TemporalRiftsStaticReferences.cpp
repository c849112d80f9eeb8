#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/StaticReferences.h"

namespace TemporalRiftNamespace
{

namespace
{

using ::Corvanta::SaveData::StaticReferences;

::Corvanta::SaveData::TemporalRiftSaveData& Record()
{
    return StaticReferences::LiveTree().TemporalRiftSaveData;
}

} // namespace

::Corvanta::SaveData::TemporalRiftSaveData& TemporalRiftsStaticReferences::TemporalRiftSaveData()
{
    return Record();
}
std::map<EssenceType, EssenceSaveData>& TemporalRiftsStaticReferences::SavedEssenceConverters()
{
    return Record().SavedEssenceConverters;
}
std::map<std::string, ::Corvanta::SaveData::TemporalRiftUpgradeSaveData>&
TemporalRiftsStaticReferences::TemporalRiftUpgrades()
{
    return Record().TemporalRiftUpgrades;
}

double TemporalRiftsStaticReferences::EternumEssence()
{
    return Record().EternumEssence;
}
void TemporalRiftsStaticReferences::SetEternumEssence(double value)
{
    Record().EternumEssence = std::max(value, 0.0);
}
double TemporalRiftsStaticReferences::StabilizedMatrixFragments()
{
    return Record().StabilizedMatrixFragments;
}
void TemporalRiftsStaticReferences::SetStabilizedMatrixFragments(double value)
{
    Record().StabilizedMatrixFragments = std::max(value, 0.0);
}
bool TemporalRiftsStaticReferences::Recalibrating()
{
    return Record().Recalibrating;
}
void TemporalRiftsStaticReferences::SetRecalibrating(bool value)
{
    Record().Recalibrating = value;
}
float TemporalRiftsStaticReferences::RecalibrationTime()
{
    return Record().RecalibrationTime;
}
void TemporalRiftsStaticReferences::SetRecalibrationTime(float value)
{
    Record().RecalibrationTime = std::max(value, 0.0f);
}
float TemporalRiftsStaticReferences::CurrentRecalibrationTimeTotal()
{
    return Record().CurrentRecalibrationTimeTotal;
}
void TemporalRiftsStaticReferences::SetCurrentRecalibrationTimeTotal(float value)
{
    Record().CurrentRecalibrationTimeTotal = std::max(value, 0.0f);
}
double TemporalRiftsStaticReferences::MatrixFragmentsStabilizing()
{
    return Record().MatrixFragmentsStabilizing;
}
void TemporalRiftsStaticReferences::SetMatrixFragmentsStabilizing(double value)
{
    Record().MatrixFragmentsStabilizing = std::max(value, 0.0);
}

double TemporalRiftsStaticReferences::StellarParticles()
{
    return StaticReferences::FoundationOfProgressSaveDataData()
        .Ascendancy.Prestige.ResurgenceResets.Currencies.StellarParticles;
}
void TemporalRiftsStaticReferences::SetStellarParticles(double value)
{
    StaticReferences::FoundationOfProgressSaveDataData()
        .Ascendancy.Prestige.ResurgenceResets.Currencies.StellarParticles = std::max(value, 0.0);
}
double TemporalRiftsStaticReferences::EntropyFragments()
{
    return StaticReferences::LiveTree().RealmOfResearchSaveDataData.Currencies.EntropyFragments();
}
void TemporalRiftsStaticReferences::SetEntropyFragments(double value)
{
    StaticReferences::LiveTree().RealmOfResearchSaveDataData.Currencies.SetEntropyFragments(std::max(value, 0.0));
}
double TemporalRiftsStaticReferences::Chronotons()
{
    return StaticReferences::LiveTree().EnginesOfExpansionSaveDataData.ResetOnPrestige.Chronotons;
}
void TemporalRiftsStaticReferences::SetChronotons(double value)
{
    StaticReferences::LiveTree().EnginesOfExpansionSaveDataData.ResetOnPrestige.Chronotons = std::max(value, 0.0);
}
double TemporalRiftsStaticReferences::TemporalWorkers()
{
    return StaticReferences::LiveTree().CollapseOfTimeSaveDataData.TemporalWorkers;
}
void TemporalRiftsStaticReferences::SetTemporalWorkers(double value)
{
    StaticReferences::LiveTree().CollapseOfTimeSaveDataData.TemporalWorkers = std::max(value, 0.0);
}
double TemporalRiftsStaticReferences::Chronicles()
{
    return static_cast<double>(StaticReferences::LiveTree().ChronicleArchivesSaveDataData.Chronicles);
}
void TemporalRiftsStaticReferences::SetChronicles(double value)
{
    StaticReferences::LiveTree().ChronicleArchivesSaveDataData.Chronicles =
        std::max<std::int64_t>(ToWholeCount(value), 0);
}

std::int64_t TemporalRiftsStaticReferences::ToWholeCount(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double past the range; the lowest value, -2^63, is exact.
    constexpr double Limit = 9223372036854775808.0;
    if (value >= Limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -Limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

} // namespace TemporalRiftNamespace
