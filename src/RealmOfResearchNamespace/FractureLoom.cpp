#include "src/RealmOfResearchNamespace/FractureLoom.h"

#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::SaveData::RorBuilding;
using Refs = RealmOfResearchStaticReferences;

RorBuilding& FractureLoom::BuildingData()
{
    return Refs::RorBuildings().FractureLoom;
}

void FractureLoom::SetBuildingData(const RorBuilding& value)
{
    Refs::RorBuildings().FractureLoom = value;
}

RorBuilding& FractureLoom::BuildingCreatedData()
{
    return Refs::RorBuildings().VoidScribe;
}

void FractureLoom::SetBuildingCreatedData(const RorBuilding& value)
{
    Refs::RorBuildings().VoidScribe = value;
}

double FractureLoom::RequiredCurrency()
{
    return Refs::Currencies().EntropyFragments();
}

void FractureLoom::SetRequiredCurrency(double value)
{
    Refs::Currencies().SetEntropyFragments(value);
}

bool FractureLoom::AutoBuy()
{
    return false;
}

} // namespace RealmOfResearchNamespace
