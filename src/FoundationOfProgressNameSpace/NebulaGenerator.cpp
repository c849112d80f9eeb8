#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& NebulaGenerator::FopBuildingData()
{
    return Refs::FopBuildings().NebulaGenerator;
}

void NebulaGenerator::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().NebulaGenerator = value;
}

FopBuilding& NebulaGenerator::FopBuildingCreatedData()
{
    return Refs::FopBuildings().StarCradle;
}

void NebulaGenerator::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().StarCradle = value;
}

FopBuildingStats& NebulaGenerator::FopBuildingStatsData()
{
    return Refs::Stats().NebulaGeneratorStats;
}

void NebulaGenerator::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().NebulaGeneratorStats = value;
}

double NebulaGenerator::RequiredCurrency()
{
    return Refs::FopCurrencies().StellarParticles;
}

void NebulaGenerator::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().StellarParticles = value;
}

double NebulaGenerator::ProducedCurrency()
{
    return Refs::FopCurrencies().NebulaDust;
}

void NebulaGenerator::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().NebulaDust = value;
}

bool NebulaGenerator::AutoBuy()
{
    return Refs::Ascendancy().AutobuyNebulaGenerator;
}

} // namespace FoundationOfProgressNameSpace
