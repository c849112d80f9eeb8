/*
 * Explicitly instantiates the building template for SingularityLoom, matching the header's extern
 * declaration.
 */
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::SingularityLoom>;

} // namespace FoundationOfProgressNameSpace
