#include "src/FoundationOfProgressNameSpace/StarCradle.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& StarCradle::FopBuildingData()
{
    return Refs::FopBuildings().StarCradle;
}

void StarCradle::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().StarCradle = value;
}

FopBuilding& StarCradle::FopBuildingCreatedData()
{
    return Refs::FopBuildings().StarCradle;
}

void StarCradle::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().StarCradle = value;
}

FopBuildingStats& StarCradle::FopBuildingStatsData()
{
    return Refs::Stats().StarCradleStats;
}

void StarCradle::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().StarCradleStats = value;
}

double StarCradle::RequiredCurrency()
{
    return Refs::FopCurrencies().StellarParticles;
}

void StarCradle::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().StellarParticles = value;
}

double StarCradle::ProducedCurrency()
{
    return Refs::FopCurrencies().StellarParticles;
}

void StarCradle::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().StellarParticles = value;
}

bool StarCradle::AutoBuy()
{
    return false;
}

} // namespace FoundationOfProgressNameSpace
