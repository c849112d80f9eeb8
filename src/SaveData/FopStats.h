/*
 * Saves one lifetime record per Foundation building, in tier order. It sits beside the Ascendancy
 * record in FoundationOfProgressSaveData, not within it, so replacing records at a Resurgence or
 * an Ascendancy leaves the totals alone.
 */
#pragma once

#include "src/SaveData/FopBuildingStats.h"

namespace Corvanta::SaveData
{

class FopStats
{
public:
    FopBuildingStats StarCradleStats;
    FopBuildingStats NebulaGeneratorStats;
    FopBuildingStats CelestialFoundryStats;
    FopBuildingStats NovaSpireStats;
    FopBuildingStats GalacticNexusStats;
    FopBuildingStats SingularityLoomStats;
    FopBuildingStats EternityBeaconStats;
    FopBuildingStats InfinityCrucibleStats;

    // The stored names end in Stats, unlike the plain building names that FopBuildings uses for
    // the same tiers.
    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("StarCradleStats", self.StarCradleStats);
        visit("NebulaGeneratorStats", self.NebulaGeneratorStats);
        visit("CelestialFoundryStats", self.CelestialFoundryStats);
        visit("NovaSpireStats", self.NovaSpireStats);
        visit("GalacticNexusStats", self.GalacticNexusStats);
        visit("SingularityLoomStats", self.SingularityLoomStats);
        visit("EternityBeaconStats", self.EternityBeaconStats);
        visit("InfinityCrucibleStats", self.InfinityCrucibleStats);
    }
};

} // namespace Corvanta::SaveData
