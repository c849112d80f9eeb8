#pragma once

namespace EnginesOfExpansionNamespace
{

// Accessors into the live tree's Engines of Expansion record; every call reaches the tree that is live at that moment.
class EnginesOfExpansionStaticReferences
{
public:
    // The setter never stores a negative stock.
    static double Chronotons();
    static void SetChronotons(double value);
    static bool EnergyAmplifierUnlocked();
    static void SetEnergyAmplifierUnlocked(bool value);
    // Stored under the record's misspelled member TemnporalAcceleratorUnlocked.
    static bool TemporalAcceleratorUnlocked();
    static void SetTemporalAcceleratorUnlocked(bool value);
    static bool PerfectResonanceScore();
    static void SetPerfectResonanceScore(bool value);
};

} // namespace EnginesOfExpansionNamespace
