#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::StarCradle>;

// The base tier: it produces Stellar Particles and is created by the Nebula Generators; it is never bought
// automatically.
class StarCradle : public BoundBuilding<Corvanta::SaveData::BuildingType::StarCradle>
{
};

} // namespace FoundationOfProgressNameSpace
