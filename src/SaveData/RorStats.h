/*
 * Groups five building records of one type and hands each to a visitor under its own stored name,
 * so a single member list serves both writing a save and reading it back.
 */
#pragma once

#include "src/SaveData/RorBuildingStats.h"

namespace Corvanta::SaveData
{

class RorStats
{
public:
    RorBuildingStats VoidScribe;
    RorBuildingStats FractureLoom;
    RorBuildingStats DarkArchitect;
    RorBuildingStats CollapseEngine;
    RorBuildingStats SingularityVault;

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
