#pragma once

#include "src/SaveData/EnginesOfExpansionSaveData.h"

namespace EnginesOfExpansionNamespace
{

// Accessors into the live tree's Engines of Expansion record; every call reaches the tree that is live at that moment.
// Only the Chronotons setter clamps; every other setter stores its value unchanged.
class EnginesOfExpansionStaticReferences
{
public:
    static ::Corvanta::SaveData::EnginesOfExpansionSaveData& EnginesOfExpansionSaveDataData();
    static ::Corvanta::SaveData::EoeResetOnPrestige& EoeResetOnPrestigeData();
    static void SetEoeResetOnPrestigeData(const ::Corvanta::SaveData::EoeResetOnPrestige& value);

    static bool EnergyAmplifierAutoActivate();
    static void SetEnergyAmplifierAutoActivate(bool value);
    static ::Corvanta::SaveData::AutoButtonCycleState AutoButtonCycleState();
    static void SetAutoButtonCycleState(::Corvanta::SaveData::AutoButtonCycleState value);
    // true aims the Temporal Accelerator at the Time Core, false at the Chronoton Drill.
    static bool TemporalAcceleratorTarget();
    static void SetTemporalAcceleratorTarget(bool value);
    static bool PerfectResonanceScore();
    static void SetPerfectResonanceScore(bool value);

    static bool EnergyAmplifierUnlocked();
    static void SetEnergyAmplifierUnlocked(bool value);
    static bool EnergyAmplifierBuffActive();
    static void SetEnergyAmplifierBuffActive(bool value);
    static double EnergyAmplifierBuffRemainingTime();
    static void SetEnergyAmplifierBuffRemainingTime(double value);
    static double EnergyAmplifierCharge();
    static void SetEnergyAmplifierCharge(double value);
    // Stored under the record's misspelled member TemnporalAcceleratorUnlocked.
    static bool TemporalAcceleratorUnlocked();
    static void SetTemporalAcceleratorUnlocked(bool value);
    static double TemporalAcceleratorCharge();
    static void SetTemporalAcceleratorCharge(double value);
    static bool ResonanceChamberUnlocked();
    static void SetResonanceChamberUnlocked(bool value);
    static bool ResonanceChamberBuffActive();
    static void SetResonanceChamberBuffActive(bool value);
    static double ResonanceBuffRemainingTime();
    static void SetResonanceBuffRemainingTime(double value);
    static double ResonanceCharge();
    static void SetResonanceCharge(double value);
    static double ResonanceMultiplier();
    static void SetResonanceMultiplier(double value);
    static double TimeCoreLevel();
    static void SetTimeCoreLevel(double value);
    static double TimeCoreProgress();
    static void SetTimeCoreProgress(double value);
    static double ChronotonDrillLevel();
    static void SetChronotonDrillLevel(double value);
    static double ChronotonDrillProgress();
    static void SetChronotonDrillProgress(double value);

    // The setter never stores a negative stock.
    static double Chronotons();
    static void SetChronotons(double value);
};

} // namespace EnginesOfExpansionNamespace
