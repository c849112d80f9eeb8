/*
 * Saves the Ascendancy layer of the Foundation. Resets are nested: a Resurgence replaces the
 * ResurgenceResets inside Prestige, an Ascendancy replaces Prestige itself, and the shards and
 * upgrades declared here lie outside both.
 */
#pragma once

#include "src/SaveData/FopPrestige.h"

namespace Corvanta::SaveData
{

class FopAscendancy
{
public:
    FopPrestige Prestige;
    double ContinuumShards = 0.0;
    double ProductionExponent = 0.0;
    double RealmOfResearchMultiplier = 0.0;
    // The autobuy flags run from the second tier up; the Star Cradle has none.
    bool AutobuyNebulaGenerator = false;
    bool AutobuyCelestialFoundry = false;
    bool AutobuyNovaSpire = false;
    bool AutobuyGalacticNexus = false;
    bool AutobuySingularityLoom = false;
    bool AutobuyEternityBeacon = false;
    bool AutobuyInfinityCrucible = false;
    bool AdditionalBuildings = false;

    // True only when all seven autobuy flags and AdditionalBuildings are set. ProductionExponent
    // and RealmOfResearchMultiplier are amounts, not flags, and have no say, so this can hold
    // while both are still zero. A new flag counts only once it is added to this chain.
    bool AllOwned() const
    {
        return AutobuyNebulaGenerator && AutobuyCelestialFoundry && AutobuyNovaSpire && AutobuyGalacticNexus &&
               AutobuySingularityLoom && AutobuyEternityBeacon && AutobuyInfinityCrucible && AdditionalBuildings;
    }

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("Prestige", self.Prestige);
        visit("ContinuumShards", self.ContinuumShards);
        visit("ProductionExponent", self.ProductionExponent);
        visit("RealmOfResearchMultiplier", self.RealmOfResearchMultiplier);
        visit("AutobuyNebulaGenerator", self.AutobuyNebulaGenerator);
        visit("AutobuyCelestialFoundry", self.AutobuyCelestialFoundry);
        visit("AutobuyNovaSpire", self.AutobuyNovaSpire);
        visit("AutobuyGalacticNexus", self.AutobuyGalacticNexus);
        visit("AutobuySingularityLoom", self.AutobuySingularityLoom);
        visit("AutobuyEternityBeacon", self.AutobuyEternityBeacon);
        visit("AutobuyInfinityCrucible", self.AutobuyInfinityCrucible);
        visit("AdditionalBuildings", self.AdditionalBuildings);
    }
};

} // namespace Corvanta::SaveData
