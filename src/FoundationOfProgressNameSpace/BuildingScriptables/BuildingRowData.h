#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/UnlockNexus/UnlockKeys.h"

namespace FoundationOfProgressNameSpace::BuildingScriptables
{

// How the screen wires one building tier: the unlock key that shows its row and the lore in its info panel. The
// asset is named after the tier class ("StarCradle" ... "InfinityCrucible"), as is the tier's BuildingData.
class BuildingRowData : public Engine::DataAsset
{
public:
    UnlockNexus::UnlockKeys buildingUnlockKey{};
    std::string lore;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Name("buildingUnlockKey", self.buildingUnlockKey, UnlockNexus::UnlockKeyField);
        visit.Text("lore", self.lore);
    }
};

} // namespace FoundationOfProgressNameSpace::BuildingScriptables
