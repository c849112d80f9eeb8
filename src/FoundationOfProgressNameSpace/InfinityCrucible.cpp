/*
 * Instantiates the base template here once, as the header suppresses it for includers.
 */
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::InfinityCrucible>;

} // namespace FoundationOfProgressNameSpace
