#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::SingularityLoom>;

// Bought with Quantum Seeds; produces Transcendent Filaments and creates Galactic Nexuses.
class SingularityLoom : public BoundBuilding<Corvanta::SaveData::BuildingType::SingularityLoom>
{
};

} // namespace FoundationOfProgressNameSpace
