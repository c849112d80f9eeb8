#include "src/RealmOfResearchNamespace/CollapseEngine.h"

#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::SaveData::RorBuilding;
using Refs = RealmOfResearchStaticReferences;

RorBuilding& CollapseEngine::BuildingData()
{
    return Refs::RorBuildings().CollapseEngine;
}

void CollapseEngine::SetBuildingData(const RorBuilding& value)
{
    Refs::RorBuildings().CollapseEngine = value;
}

RorBuilding& CollapseEngine::BuildingCreatedData()
{
    return Refs::RorBuildings().DarkArchitect;
}

void CollapseEngine::SetBuildingCreatedData(const RorBuilding& value)
{
    Refs::RorBuildings().DarkArchitect = value;
}

double CollapseEngine::RequiredCurrency()
{
    return Refs::Currencies().EntropyFragments();
}

void CollapseEngine::SetRequiredCurrency(double value)
{
    Refs::Currencies().SetEntropyFragments(value);
}

bool CollapseEngine::AutoBuy()
{
    return false;
}

} // namespace RealmOfResearchNamespace
