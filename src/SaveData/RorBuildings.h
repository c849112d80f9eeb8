/*
 * Saves the five researcher tiers as named members, all empty in a fresh record but for a single
 * Void Scribe.
 */
#pragma once

#include "src/SaveData/RorBuilding.h"

namespace Corvanta::SaveData
{

class RorBuildings
{
public:
    // The Void Scribe is never bought, so its first one is granted here and counted as created.
    RorBuildings() { VoidScribe.NumberCreated = 1.0; }

    RorBuilding VoidScribe;
    RorBuilding FractureLoom;
    RorBuilding DarkArchitect;
    RorBuilding CollapseEngine;
    RorBuilding SingularityVault;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("VoidScribe", self.VoidScribe);
        visit("FractureLoom", self.FractureLoom);
        visit("DarkArchitect", self.DarkArchitect);
        visit("CollapseEngine", self.CollapseEngine);
        visit("SingularityVault", self.SingularityVault);
    }
};

} // namespace Corvanta::SaveData
