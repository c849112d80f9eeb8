#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::InfinityCrucible>;

// Bought with Eternium Sparks; produces the Temporal Shards an Ascendancy converts, and creates Eternity Beacons.
class InfinityCrucible : public BoundBuilding<Corvanta::SaveData::BuildingType::InfinityCrucible>
{
};

} // namespace FoundationOfProgressNameSpace
