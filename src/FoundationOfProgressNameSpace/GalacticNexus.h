#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::GalacticNexus>;

// Bought with Nova Cores; produces Quantum Seeds and creates Nova Spires.
class GalacticNexus : public BoundBuilding<Corvanta::SaveData::BuildingType::GalacticNexus>
{
};

} // namespace FoundationOfProgressNameSpace
