/*
 * Supplies the explicit instantiation that the header's extern template declaration relies on.
 */
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::GalacticNexus>;

} // namespace FoundationOfProgressNameSpace
