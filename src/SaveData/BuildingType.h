/*
 * Numbers the eight Foundation buildings from the bottom tier up, in the same order as
 * ForUpgradeManager's allBuildings.
 */
#pragma once

namespace Corvanta::SaveData
{

enum class BuildingType : int
{
    StarCradle = 0,
    NebulaGenerator = 1,
    CelestialFoundry = 2,
    NovaSpire = 3,
    GalacticNexus = 4,
    SingularityLoom = 5,
    EternityBeacon = 6,
    InfinityCrucible = 7,
};

} // namespace Corvanta::SaveData
