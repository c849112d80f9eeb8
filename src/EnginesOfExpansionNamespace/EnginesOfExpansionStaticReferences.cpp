/*
 * Reads and writes the engines' saved state without keeping a copy: each accessor fetches the live
 * tree again and touches one member of it. The state sits at two depths. Settings such as the
 * auto-activate flag and the accelerator's target are members of the outer record, while unlocks,
 * charges, buffs, levels and the chronoton stock are in its nested ResetOnPrestige record, reached
 * through the Engines helper.
 */
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"

#include "src/StaticReferences.h"

#include <algorithm>

namespace EnginesOfExpansionNamespace
{

namespace
{
::Corvanta::SaveData::EoeResetOnPrestige& Engines()
{
    // Gives a reference into the current tree. Callers use it at once and do not hold it, since a
    // stored reference would keep pointing at the old place if the live tree were replaced.
    return ::Corvanta::SaveData::StaticReferences::LiveTree().EnginesOfExpansionSaveDataData.ResetOnPrestige;
}
} // namespace

using Self = EnginesOfExpansionStaticReferences;

::Corvanta::SaveData::EnginesOfExpansionSaveData& Self::EnginesOfExpansionSaveDataData()
{
    // The reference is mutable, so a write made through it bypasses the setters below, including
    // the lower bound in SetChronotons.
    return ::Corvanta::SaveData::StaticReferences::LiveTree().EnginesOfExpansionSaveDataData;
}
::Corvanta::SaveData::EoeResetOnPrestige& Self::EoeResetOnPrestigeData()
{
    return Engines();
}
// Overwrites the whole nested record in one assignment: unlocks, charges, buffs, levels, progress
// and chronotons change together, and the outer settings stay as they are. The stock is copied as
// given, without the clamp of SetChronotons.
void Self::SetEoeResetOnPrestigeData(const ::Corvanta::SaveData::EoeResetOnPrestige& value)
{
    Engines() = value;
}
// This and the next three pairs go through the outer record, so assigning a fresh nested record
// does not clear them.
bool Self::EnergyAmplifierAutoActivate()
{
    return EnginesOfExpansionSaveDataData().EnergyAmplifierAutoActivate;
}
void Self::SetEnergyAmplifierAutoActivate(bool value)
{
    EnginesOfExpansionSaveDataData().EnergyAmplifierAutoActivate = value;
}
::Corvanta::SaveData::AutoButtonCycleState Self::AutoButtonCycleState()
{
    return EnginesOfExpansionSaveDataData().AutoButtonCycleState;
}
void Self::SetAutoButtonCycleState(::Corvanta::SaveData::AutoButtonCycleState value)
{
    EnginesOfExpansionSaveDataData().AutoButtonCycleState = value;
}
bool Self::TemporalAcceleratorTarget()
{
    return EnginesOfExpansionSaveDataData().TemporalAcceleratorTarget;
}
void Self::SetTemporalAcceleratorTarget(bool value)
{
    EnginesOfExpansionSaveDataData().TemporalAcceleratorTarget = value;
}
bool Self::PerfectResonanceScore()
{
    return EnginesOfExpansionSaveDataData().PerfectResonanceScore;
}
void Self::SetPerfectResonanceScore(bool value)
{
    EnginesOfExpansionSaveDataData().PerfectResonanceScore = value;
}
// From here on the values belong to the nested record and are replaced by
// SetEoeResetOnPrestigeData.
bool Self::EnergyAmplifierUnlocked()
{
    return Engines().EnergyAmplifierUnlocked;
}
void Self::SetEnergyAmplifierUnlocked(bool value)
{
    Engines().EnergyAmplifierUnlocked = value;
}
bool Self::EnergyAmplifierBuffActive()
{
    return Engines().EnergyAmplifierBuffActive;
}
// Sets the flag alone. The remaining time is a separate value, so code that starts or ends a buff
// has to update both.
void Self::SetEnergyAmplifierBuffActive(bool value)
{
    Engines().EnergyAmplifierBuffActive = value;
}
double Self::EnergyAmplifierBuffRemainingTime()
{
    return Engines().EnergyAmplifierBuffRemainingTime;
}
void Self::SetEnergyAmplifierBuffRemainingTime(double value)
{
    Engines().EnergyAmplifierBuffRemainingTime = value;
}
double Self::EnergyAmplifierCharge()
{
    return Engines().EnergyAmplifierCharge;
}
void Self::SetEnergyAmplifierCharge(double value)
{
    Engines().EnergyAmplifierCharge = value;
}
bool Self::TemporalAcceleratorUnlocked()
{
    return Engines().TemnporalAcceleratorUnlocked;
}
void Self::SetTemporalAcceleratorUnlocked(bool value)
{
    Engines().TemnporalAcceleratorUnlocked = value;
}
double Self::TemporalAcceleratorCharge()
{
    return Engines().TemporalAcceleratorCharge;
}
void Self::SetTemporalAcceleratorCharge(double value)
{
    Engines().TemporalAcceleratorCharge = value;
}
bool Self::ResonanceChamberUnlocked()
{
    return Engines().ResonanceChamberUnlocked;
}
void Self::SetResonanceChamberUnlocked(bool value)
{
    Engines().ResonanceChamberUnlocked = value;
}
bool Self::ResonanceChamberBuffActive()
{
    return Engines().ResonanceChamberBuffActive;
}
// As with the Amplifier, the flag and the remaining time are stored independently of each other.
void Self::SetResonanceChamberBuffActive(bool value)
{
    Engines().ResonanceChamberBuffActive = value;
}
double Self::ResonanceBuffRemainingTime()
{
    return Engines().ResonanceBuffRemainingTime;
}
void Self::SetResonanceBuffRemainingTime(double value)
{
    Engines().ResonanceBuffRemainingTime = value;
}
double Self::ResonanceCharge()
{
    return Engines().ResonanceCharge;
}
void Self::SetResonanceCharge(double value)
{
    Engines().ResonanceCharge = value;
}
double Self::ResonanceMultiplier()
{
    return Engines().ResonanceMultiplier;
}
void Self::SetResonanceMultiplier(double value)
{
    Engines().ResonanceMultiplier = value;
}
double Self::TimeCoreLevel()
{
    return Engines().TimeCoreLevel;
}
// Levels are doubles and are stored as given, with no rounding to whole numbers here.
void Self::SetTimeCoreLevel(double value)
{
    Engines().TimeCoreLevel = value;
}
double Self::TimeCoreProgress()
{
    return Engines().TimeCoreProgress;
}
void Self::SetTimeCoreProgress(double value)
{
    Engines().TimeCoreProgress = value;
}
double Self::ChronotonDrillLevel()
{
    return Engines().ChronotonDrillLevel;
}
void Self::SetChronotonDrillLevel(double value)
{
    Engines().ChronotonDrillLevel = value;
}
double Self::ChronotonDrillProgress()
{
    return Engines().ChronotonDrillProgress;
}
void Self::SetChronotonDrillProgress(double value)
{
    Engines().ChronotonDrillProgress = value;
}
double Self::Chronotons()
{
    return Engines().Chronotons;
}
// Raises a negative result to zero: with 3 chronotons and 5 taken off, the caller passes -2 and 0
// is stored. Zero and positive values pass through unchanged.
void Self::SetChronotons(double value)
{
    Engines().Chronotons = std::max(value, 0.0);
}

} // namespace EnginesOfExpansionNamespace
