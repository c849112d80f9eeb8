/*
 * Explicitly instantiates the building template for StarCradle, which the header declares extern.
 */
#include "src/FoundationOfProgressNameSpace/StarCradle.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::StarCradle>;

} // namespace FoundationOfProgressNameSpace
