#include "src/RealmOfResearchNamespace/VoidScribe.h"

#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::SaveData::RorBuilding;
using Refs = RealmOfResearchStaticReferences;

RorBuilding& VoidScribe::BuildingData()
{
    return Refs::RorBuildings().VoidScribe;
}

void VoidScribe::SetBuildingData(const RorBuilding& value)
{
    Refs::RorBuildings().VoidScribe = value;
}

RorBuilding& VoidScribe::BuildingCreatedData()
{
    return Refs::RorBuildings().VoidScribe;
}

void VoidScribe::SetBuildingCreatedData(const RorBuilding& value)
{
    Refs::RorBuildings().VoidScribe = value;
}

double VoidScribe::RequiredCurrency()
{
    return Refs::Currencies().EntropyFragments();
}

void VoidScribe::SetRequiredCurrency(double value)
{
    Refs::Currencies().SetEntropyFragments(value);
}

double VoidScribe::ProducedCurrency()
{
    return Refs::Currencies().EntropyFragments();
}

void VoidScribe::SetProducedCurrency(double value)
{
    Refs::Currencies().SetEntropyFragments(value);
}

bool VoidScribe::AutoBuy()
{
    return false;
}

} // namespace RealmOfResearchNamespace
