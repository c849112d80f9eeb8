#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::NovaSpire>;

// Bought with Forge Essence; produces Nova Cores and creates Celestial Foundries.
class NovaSpire : public BoundBuilding<Corvanta::SaveData::BuildingType::NovaSpire>
{
};

} // namespace FoundationOfProgressNameSpace
