#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& GalacticNexus::FopBuildingData()
{
    return Refs::FopBuildings().GalacticNexus;
}

void GalacticNexus::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().GalacticNexus = value;
}

FopBuilding& GalacticNexus::FopBuildingCreatedData()
{
    return Refs::FopBuildings().NovaSpire;
}

void GalacticNexus::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().NovaSpire = value;
}

FopBuildingStats& GalacticNexus::FopBuildingStatsData()
{
    return Refs::Stats().GalacticNexusStats;
}

void GalacticNexus::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().GalacticNexusStats = value;
}

double GalacticNexus::RequiredCurrency()
{
    return Refs::FopCurrencies().NovaCores;
}

void GalacticNexus::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().NovaCores = value;
}

double GalacticNexus::ProducedCurrency()
{
    return Refs::FopCurrencies().QuantumSeeds;
}

void GalacticNexus::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().QuantumSeeds = value;
}

bool GalacticNexus::AutoBuy()
{
    return Refs::Ascendancy().AutobuyGalacticNexus;
}

} // namespace FoundationOfProgressNameSpace
