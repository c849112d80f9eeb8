/*
 * Provides the explicit instantiation of BoundBuilding that the EternityBeacon header declares
 * extern.
 */
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::EternityBeacon>;

} // namespace FoundationOfProgressNameSpace
