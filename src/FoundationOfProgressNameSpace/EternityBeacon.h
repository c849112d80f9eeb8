#pragma once

#include "src/FoundationOfProgressNameSpace/BoundBuilding.h"

namespace FoundationOfProgressNameSpace
{

extern template class BoundBuilding<Corvanta::SaveData::BuildingType::EternityBeacon>;

// Bought with Transcendent Filaments; produces Eternium Sparks and creates Singularity Looms.
class EternityBeacon : public BoundBuilding<Corvanta::SaveData::BuildingType::EternityBeacon>
{
};

} // namespace FoundationOfProgressNameSpace
