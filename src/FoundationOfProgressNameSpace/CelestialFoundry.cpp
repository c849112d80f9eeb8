/*
 * Emits the BoundBuilding code for this tier, which its header declares extern.
 */
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::CelestialFoundry>;

} // namespace FoundationOfProgressNameSpace
