#include "src/RealmOfResearchNamespace/SingularityVault.h"

#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::SaveData::RorBuilding;
using Refs = RealmOfResearchStaticReferences;

RorBuilding& SingularityVault::BuildingData()
{
    return Refs::RorBuildings().SingularityVault;
}

void SingularityVault::SetBuildingData(const RorBuilding& value)
{
    Refs::RorBuildings().SingularityVault = value;
}

RorBuilding& SingularityVault::BuildingCreatedData()
{
    return Refs::RorBuildings().CollapseEngine;
}

void SingularityVault::SetBuildingCreatedData(const RorBuilding& value)
{
    Refs::RorBuildings().CollapseEngine = value;
}

double SingularityVault::RequiredCurrency()
{
    return Refs::Currencies().EntropyFragments();
}

void SingularityVault::SetRequiredCurrency(double value)
{
    Refs::Currencies().SetEntropyFragments(value);
}

bool SingularityVault::AutoBuy()
{
    return false;
}

} // namespace RealmOfResearchNamespace
