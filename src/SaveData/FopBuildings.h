/*
 * Saves the eight Foundation tiers as named members. A fresh record is not all zero: the
 * constructor grants one Star Cradle, so the replacement made at a Resurgence leaves a building to
 * start from.
 */
#pragma once

#include "src/SaveData/FopBuilding.h"

namespace Corvanta::SaveData
{

class FopBuildings
{
public:
    // Counted as created, not purchased: NumberOwned is 1 while NumberPurchased stays 0.
    FopBuildings() { StarCradle.NumberCreated = 1.0; }

    FopBuilding StarCradle;
    FopBuilding NebulaGenerator;
    FopBuilding CelestialFoundry;
    FopBuilding NovaSpire;
    FopBuilding GalacticNexus;
    FopBuilding SingularityLoom;
    FopBuilding EternityBeacon;
    FopBuilding InfinityCrucible;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("StarCradle", self.StarCradle);
        visit("NebulaGenerator", self.NebulaGenerator);
        visit("CelestialFoundry", self.CelestialFoundry);
        visit("NovaSpire", self.NovaSpire);
        visit("GalacticNexus", self.GalacticNexus);
        visit("SingularityLoom", self.SingularityLoom);
        visit("EternityBeacon", self.EternityBeacon);
        visit("InfinityCrucible", self.InfinityCrucible);
    }
};

} // namespace Corvanta::SaveData
