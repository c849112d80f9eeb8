/*
 * Reads and writes the rifts' own record and the other realms' stocks as plain static calls,
 * holding no state of its own. The rifts' values go through Record, which looks up the live tree
 * on each call; the stocks go through the accessors of the realm that owns them. Clamping happens
 * on writing, and getters return what is stored. Chronicles are the one stock kept as a whole
 * number, so their setter passes through ToWholeCount first.
 */
#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/StaticReferences.h"

namespace TemporalRiftNamespace
{

namespace
{

using ::ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using ::CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;
using ::Corvanta::SaveData::StaticReferences;
using ::EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;
using ::FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using ::RealmOfResearchNamespace::RealmOfResearchStaticReferences;

::Corvanta::SaveData::TemporalRiftSaveData& Record()
{
    // The result points into the tree that is live now, so callers should fetch it again instead
    // of keeping it across a change of tree.
    return StaticReferences::LiveTree().TemporalRiftSaveData;
}

} // namespace

::Corvanta::SaveData::TemporalRiftSaveData& TemporalRiftsStaticReferences::TemporalRiftSaveData()
{
    return Record();
}
// The map is returned by mutable reference: edits land directly in the live record, without any of
// the clamps the numeric setters apply.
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
// Spending more than is held leaves 0: with 5 in stock, a caller that stores 5 - 8 writes 0, not
// -3.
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
// A step that carries the time below zero is stored as 0: 0.01 less 0.02 leaves 0.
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

// The stocks of the other realms go through those realms' own accessors, with the rifts' clamps on top.
double TemporalRiftsStaticReferences::StellarParticles()
{
    return FoundationOfProductionStaticReferences::FopCurrencies().StellarParticles;
}
// This writes the currency field directly, with no setter of that realm in between, so the clamp
// here is the only one on this path.
void TemporalRiftsStaticReferences::SetStellarParticles(double value)
{
    FoundationOfProductionStaticReferences::FopCurrencies().StellarParticles = std::max(value, 0.0);
}
double TemporalRiftsStaticReferences::EntropyFragments()
{
    return RealmOfResearchStaticReferences::Currencies().EntropyFragments();
}
void TemporalRiftsStaticReferences::SetEntropyFragments(double value)
{
    // std::max returns its first argument when the comparison is false, so not-a-number passes
    // through to the research setter, which has its own rule for it.
    RealmOfResearchStaticReferences::Currencies().SetEntropyFragments(std::max(value, 0.0));
}
double TemporalRiftsStaticReferences::Chronotons()
{
    return EnginesOfExpansionStaticReferences::Chronotons();
}
void TemporalRiftsStaticReferences::SetChronotons(double value)
{
    EnginesOfExpansionStaticReferences::SetChronotons(std::max(value, 0.0));
}
double TemporalRiftsStaticReferences::TemporalWorkers()
{
    // The record's value, not the Collapse's at-least-1 reading.
    return CollapseOfTimeStaticReferences::CollapseOfTimeSaveData().TemporalWorkers;
}
// Reading takes the raw record, but writing goes through the Collapse's setter, which is handed 0
// or more.
void TemporalRiftsStaticReferences::SetTemporalWorkers(double value)
{
    CollapseOfTimeStaticReferences::SetTemporalWorkers(std::max(value, 0.0));
}
// Above 2^53 a double cannot hold every whole number: a count of 9007199254740993 reads as
// 9007199254740992.
double TemporalRiftsStaticReferences::Chronicles()
{
    return static_cast<double>(ChronicleArchiveStaticReferences::Chronicles());
}
void TemporalRiftsStaticReferences::SetChronicles(double value)
{
    // The value is cut first and clamped second: 2.9 stores 2, -0.5 becomes 0 by the cut, and -3.2
    // becomes -3 and then 0.
    ChronicleArchiveStaticReferences::SetChronicles(std::max<std::int64_t>(ToWholeCount(value), 0));
}

std::int64_t TemporalRiftsStaticReferences::ToWholeCount(double value)
{
    // Not-a-number fails both range tests below, so without this line it would reach the cast,
    // which is undefined for it.
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double past the range; the lowest value, -2^63, is exact.
    constexpr double Limit = 9223372036854775808.0;
    // The test includes the limit because 2^63 itself does not fit; the next double below it, 2^63
    // - 1024, does.
    if (value >= Limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -Limit)
        return std::numeric_limits<std::int64_t>::min();
    // Only values within range get here, and the cast drops the fraction: 3.7 gives 3 and -3.7
    // gives -3.
    return static_cast<std::int64_t>(value);
}

} // namespace TemporalRiftNamespace
