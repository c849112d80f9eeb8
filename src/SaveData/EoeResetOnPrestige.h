/*
 * Saves the levels, progress, charges and buff times of the Engines of Expansion machines in one
 * flat record. Every member starts at zero or false, so assigning a fresh record clears them all
 * at once: machines locked, levels at zero and no buff active.
 */
#pragma once

namespace Corvanta::SaveData
{

class EoeResetOnPrestige
{
public:
    double TimeCoreLevel = 0.0;
    double TimeCoreProgress = 0.0;
    double ChronotonDrillLevel = 0.0;
    double Chronotons = 0.0;
    double ChronotonDrillProgress = 0.0;
    bool EnergyAmplifierUnlocked = false;
    // The flag and the remaining time are stored separately and nothing here ties them together,
    // so code that changes one must see to the other.
    bool EnergyAmplifierBuffActive = false;
    double EnergyAmplifierBuffRemainingTime = 0.0;
    double EnergyAmplifierCharge = 0.0;
    // The misspelling is the stored member name; existing saves depend on it.
    bool TemnporalAcceleratorUnlocked = false;
    double TemporalAcceleratorCharge = 0.0;
    bool ResonanceChamberUnlocked = false;
    bool ResonanceChamberBuffActive = false;
    double ResonanceBuffRemainingTime = 0.0;
    double ResonanceCharge = 0.0;
    // Zero in a fresh record, not a neutral 1: used as a plain factor it would turn a product into
    // zero.
    double ResonanceMultiplier = 0.0;

    // A member missing from this list never reaches the visitor, so a new one needs a line here as
    // well as its declaration.
    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("TimeCoreLevel", self.TimeCoreLevel);
        visit("TimeCoreProgress", self.TimeCoreProgress);
        visit("ChronotonDrillLevel", self.ChronotonDrillLevel);
        visit("Chronotons", self.Chronotons);
        visit("ChronotonDrillProgress", self.ChronotonDrillProgress);
        visit("EnergyAmplifierUnlocked", self.EnergyAmplifierUnlocked);
        visit("EnergyAmplifierBuffActive", self.EnergyAmplifierBuffActive);
        visit("EnergyAmplifierBuffRemainingTime", self.EnergyAmplifierBuffRemainingTime);
        visit("EnergyAmplifierCharge", self.EnergyAmplifierCharge);
        visit("TemnporalAcceleratorUnlocked", self.TemnporalAcceleratorUnlocked);
        visit("TemporalAcceleratorCharge", self.TemporalAcceleratorCharge);
        visit("ResonanceChamberUnlocked", self.ResonanceChamberUnlocked);
        visit("ResonanceChamberBuffActive", self.ResonanceChamberBuffActive);
        visit("ResonanceBuffRemainingTime", self.ResonanceBuffRemainingTime);
        visit("ResonanceCharge", self.ResonanceCharge);
        visit("ResonanceMultiplier", self.ResonanceMultiplier);
    }
};

} // namespace Corvanta::SaveData
