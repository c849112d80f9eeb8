#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::CelestialFoundry>;

// Bought with Nebula Dust; produces Forge Essence and creates Nebula Generators.
class CelestialFoundry : public BoundBuilding<Corvanta::SaveData::BuildingType::CelestialFoundry>
{
};

} // namespace FoundationOfProgressNameSpace
