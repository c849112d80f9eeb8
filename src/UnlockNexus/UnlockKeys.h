#pragma once

namespace UnlockNexus
{

// Stored as their numbers (the keys of the saved unlock flags), so every value is fixed.
// UnlockManager exposes this as UnlockManager::UnlockKeys.
enum class UnlockKeys : int
{
    FoundationOfResearch = 0,
    FopPrestige = 1,
    FopAscend = 2,
    CelestialFoundry = 3,
    NovaSpire = 4,
    GalacticNexus = 5,
    SingularityLoom = 6,
    EternityBeacon = 7,
    InfinityCrucible = 8,
    DarkArchitect = 9,
    CollapseEngine = 10,
    SingularityVault = 11,
    ChronoAperture = 12,
    OfflineTime = 13,
    Introduction = 14,
    Tutorial1 = 15,
    Tutorial2 = 16,
    AutoPrestige = 17,
    EnginesOfExpansion = 18,
    EnergyAmplifier = 19,
    TemporalAccelerator = 20,
    ResonanceChamber = 21,
    CollapseOfTime = 22,
    ChronicleArchives = 23,
    TemporalRifts = 24,
    Tutorial3 = 25,
    Tutorial4 = 26,
    Lore2 = 27,
    Lore2P2 = 28,
    Lore3 = 29,
    Lore4 = 30,
    Lore5 = 31,
    Lore6 = 32,
    Lore7 = 33,
    Lore7Trigger = 34,
};

} // namespace UnlockNexus
