#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& InfinityCrucible::FopBuildingData()
{
    return Refs::FopBuildings().InfinityCrucible;
}

void InfinityCrucible::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().InfinityCrucible = value;
}

FopBuilding& InfinityCrucible::FopBuildingCreatedData()
{
    return Refs::FopBuildings().EternityBeacon;
}

void InfinityCrucible::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().EternityBeacon = value;
}

FopBuildingStats& InfinityCrucible::FopBuildingStatsData()
{
    return Refs::Stats().InfinityCrucibleStats;
}

void InfinityCrucible::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().InfinityCrucibleStats = value;
}

double InfinityCrucible::RequiredCurrency()
{
    return Refs::FopCurrencies().EterniumSparks;
}

void InfinityCrucible::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().EterniumSparks = value;
}

double InfinityCrucible::ProducedCurrency()
{
    return Refs::FopCurrencies().TemporalShards;
}

void InfinityCrucible::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().TemporalShards = value;
}

bool InfinityCrucible::AutoBuy()
{
    return Refs::Ascendancy().AutobuyInfinityCrucible;
}

} // namespace FoundationOfProgressNameSpace
