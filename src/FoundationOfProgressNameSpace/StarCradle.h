#pragma once

#include "src/FoundationOfProgressNameSpace/Building.h"

namespace FoundationOfProgressNameSpace
{

// The base tier: it produces Stellar Particles and is created by the Nebula Generators; it is never bought
// automatically.
class StarCradle : public Building
{
public:
    ::Corvanta::SaveData::FopBuilding& FopBuildingData() override;
    void SetFopBuildingData(const ::Corvanta::SaveData::FopBuilding& value) override;
    ::Corvanta::SaveData::FopBuilding& FopBuildingCreatedData() override;
    void SetFopBuildingCreatedData(const ::Corvanta::SaveData::FopBuilding& value) override;
    ::Corvanta::SaveData::FopBuildingStats& FopBuildingStatsData() override;
    void SetFopBuildingStatsData(const ::Corvanta::SaveData::FopBuildingStats& value) override;
    double RequiredCurrency() override;
    void SetRequiredCurrency(double value) override;
    double ProducedCurrency() override;
    void SetProducedCurrency(double value) override;
    bool AutoBuy() override;
};

} // namespace FoundationOfProgressNameSpace
