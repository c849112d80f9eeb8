#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& EternityBeacon::FopBuildingData()
{
    return Refs::FopBuildings().EternityBeacon;
}

void EternityBeacon::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().EternityBeacon = value;
}

FopBuilding& EternityBeacon::FopBuildingCreatedData()
{
    return Refs::FopBuildings().SingularityLoom;
}

void EternityBeacon::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().SingularityLoom = value;
}

FopBuildingStats& EternityBeacon::FopBuildingStatsData()
{
    return Refs::Stats().EternityBeaconStats;
}

void EternityBeacon::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().EternityBeaconStats = value;
}

double EternityBeacon::RequiredCurrency()
{
    return Refs::FopCurrencies().TranscendentFilaments;
}

void EternityBeacon::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().TranscendentFilaments = value;
}

double EternityBeacon::ProducedCurrency()
{
    return Refs::FopCurrencies().EterniumSparks;
}

void EternityBeacon::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().EterniumSparks = value;
}

bool EternityBeacon::AutoBuy()
{
    return Refs::Ascendancy().AutobuyEternityBeacon;
}

} // namespace FoundationOfProgressNameSpace
