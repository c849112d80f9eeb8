#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::NebulaGenerator>;

// Bought with Stellar Particles; produces Nebula Dust and creates Star Cradles.
class NebulaGenerator : public BoundBuilding<Corvanta::SaveData::BuildingType::NebulaGenerator>
{
};

} // namespace FoundationOfProgressNameSpace
