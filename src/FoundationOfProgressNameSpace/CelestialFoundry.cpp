#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& CelestialFoundry::FopBuildingData()
{
    return Refs::FopBuildings().CelestialFoundry;
}

void CelestialFoundry::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().CelestialFoundry = value;
}

FopBuilding& CelestialFoundry::FopBuildingCreatedData()
{
    return Refs::FopBuildings().NebulaGenerator;
}

void CelestialFoundry::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().NebulaGenerator = value;
}

FopBuildingStats& CelestialFoundry::FopBuildingStatsData()
{
    return Refs::Stats().CelestialFoundryStats;
}

void CelestialFoundry::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().CelestialFoundryStats = value;
}

double CelestialFoundry::RequiredCurrency()
{
    return Refs::FopCurrencies().NebulaDust;
}

void CelestialFoundry::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().NebulaDust = value;
}

double CelestialFoundry::ProducedCurrency()
{
    return Refs::FopCurrencies().ForgeEssence;
}

void CelestialFoundry::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().ForgeEssence = value;
}

bool CelestialFoundry::AutoBuy()
{
    return Refs::Ascendancy().AutobuyCelestialFoundry;
}

} // namespace FoundationOfProgressNameSpace
