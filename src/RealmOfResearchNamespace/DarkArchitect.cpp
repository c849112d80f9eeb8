#include "src/RealmOfResearchNamespace/DarkArchitect.h"

#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::SaveData::RorBuilding;
using Refs = RealmOfResearchStaticReferences;

RorBuilding& DarkArchitect::BuildingData()
{
    return Refs::RorBuildings().DarkArchitect;
}

void DarkArchitect::SetBuildingData(const RorBuilding& value)
{
    Refs::RorBuildings().DarkArchitect = value;
}

RorBuilding& DarkArchitect::BuildingCreatedData()
{
    return Refs::RorBuildings().FractureLoom;
}

void DarkArchitect::SetBuildingCreatedData(const RorBuilding& value)
{
    Refs::RorBuildings().FractureLoom = value;
}

double DarkArchitect::RequiredCurrency()
{
    return Refs::Currencies().EntropyFragments();
}

void DarkArchitect::SetRequiredCurrency(double value)
{
    Refs::Currencies().SetEntropyFragments(value);
}

bool DarkArchitect::AutoBuy()
{
    return false;
}

} // namespace RealmOfResearchNamespace
