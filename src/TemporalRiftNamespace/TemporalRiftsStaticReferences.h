#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/SaveData/TemporalRiftSaveData.h"

namespace TemporalRiftNamespace
{

// Accessors into the live tree's Temporal Rifts record and into the five stocks of other realms that the rifts
// spend; every call reaches the tree that is live at that moment. Numeric setters never store a negative value.
class TemporalRiftsStaticReferences
{
public:
    static ::Corvanta::SaveData::TemporalRiftSaveData& TemporalRiftSaveData();
    static std::map<EssenceType, EssenceSaveData>& SavedEssenceConverters();
    static std::map<std::string, ::Corvanta::SaveData::TemporalRiftUpgradeSaveData>& TemporalRiftUpgrades();

    static double EternumEssence();
    static void SetEternumEssence(double value);
    static double StabilizedMatrixFragments();
    static void SetStabilizedMatrixFragments(double value);
    static bool Recalibrating();
    static void SetRecalibrating(bool value);
    static float RecalibrationTime();
    static void SetRecalibrationTime(float value);
    static float CurrentRecalibrationTimeTotal();
    static void SetCurrentRecalibrationTimeTotal(float value);
    static double MatrixFragmentsStabilizing();
    static void SetMatrixFragmentsStabilizing(double value);

    // The stocks of the other realms, as the rifts read and spend them.
    static double StellarParticles();
    static void SetStellarParticles(double value);
    // Through the research record's own setter, which stores the largest double for infinity or not-a-number.
    static double EntropyFragments();
    static void SetEntropyFragments(double value);
    static double Chronotons();
    static void SetChronotons(double value);
    // The stored count as it is: half a worker reads 0.5 here.
    static double TemporalWorkers();
    static void SetTemporalWorkers(double value);
    // The whole count widened to a double; the setter cuts toward zero through ToWholeCount.
    static double Chronicles();
    static void SetChronicles(double value);

    // A double cut toward zero to a 64-bit count, never undefined: beyond the range it takes the nearest end, and
    // not-a-number gives 0.
    static std::int64_t ToWholeCount(double value);
};

} // namespace TemporalRiftNamespace
