#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using Refs = FoundationOfProductionStaticReferences;

FopBuilding& SingularityLoom::FopBuildingData()
{
    return Refs::FopBuildings().SingularityLoom;
}

void SingularityLoom::SetFopBuildingData(const FopBuilding& value)
{
    Refs::FopBuildings().SingularityLoom = value;
}

FopBuilding& SingularityLoom::FopBuildingCreatedData()
{
    return Refs::FopBuildings().GalacticNexus;
}

void SingularityLoom::SetFopBuildingCreatedData(const FopBuilding& value)
{
    Refs::FopBuildings().GalacticNexus = value;
}

FopBuildingStats& SingularityLoom::FopBuildingStatsData()
{
    return Refs::Stats().SingularityLoomStats;
}

void SingularityLoom::SetFopBuildingStatsData(const FopBuildingStats& value)
{
    Refs::Stats().SingularityLoomStats = value;
}

double SingularityLoom::RequiredCurrency()
{
    return Refs::FopCurrencies().QuantumSeeds;
}

void SingularityLoom::SetRequiredCurrency(double value)
{
    Refs::FopCurrencies().QuantumSeeds = value;
}

double SingularityLoom::ProducedCurrency()
{
    return Refs::FopCurrencies().TranscendentFilaments;
}

void SingularityLoom::SetProducedCurrency(double value)
{
    Refs::FopCurrencies().TranscendentFilaments = value;
}

bool SingularityLoom::AutoBuy()
{
    return Refs::Ascendancy().AutobuySingularityLoom;
}

} // namespace FoundationOfProgressNameSpace
