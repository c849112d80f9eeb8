/*
 * Emits the base class code that the header's extern template promises.
 */
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"

namespace FoundationOfProgressNameSpace
{

template class BoundBuilding<Corvanta::SaveData::BuildingType::NovaSpire>;

} // namespace FoundationOfProgressNameSpace
