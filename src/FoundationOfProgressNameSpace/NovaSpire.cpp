#include "src/FoundationOfProgressNameSpace/NovaSpire.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& NovaSpire::FopBuildingData()
{
    return Refs::FopBuildings().NovaSpire;
}

void NovaSpire::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().NovaSpire = value;
}

FopBuilding& NovaSpire::FopBuildingCreatedData()
{
    return Refs::FopBuildings().CelestialFoundry;
}

void NovaSpire::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().CelestialFoundry = value;
}

FopBuildingStats& NovaSpire::FopBuildingStatsData()
{
    return Refs::Stats().NovaSpireStats;
}

void NovaSpire::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().NovaSpireStats = value;
}

double NovaSpire::RequiredCurrency()
{
    return Refs::FopCurrencies().ForgeEssence;
}

void NovaSpire::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().ForgeEssence = value;
}

double NovaSpire::ProducedCurrency()
{
    return Refs::FopCurrencies().NovaCores;
}

void NovaSpire::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().NovaCores = value;
}

bool NovaSpire::AutoBuy()
{
    return Refs::Ascendancy().AutobuyNovaSpire;
}

} // namespace FoundationOfProgressNameSpace
