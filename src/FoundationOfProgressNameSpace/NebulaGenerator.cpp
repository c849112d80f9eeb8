/*
 * Provides the base template's code, which the header's extern declaration leaves to one place.
 */
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::NebulaGenerator>;

} // namespace FoundationOfProgressNameSpace
