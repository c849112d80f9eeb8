#pragma once

#include "src/RealmOfResearchNamespace/Researcher.h"

namespace RealmOfResearchNamespace
{

// The producing tier: it makes Entropy Fragments and grows only by being created; it is never bought.
class VoidScribe : public Researcher
{
public:
    ::Corvanta::SaveData::RorBuilding& BuildingData() override;
    void SetBuildingData(const ::Corvanta::SaveData::RorBuilding& value) override;
    ::Corvanta::SaveData::RorBuilding& BuildingCreatedData() override;
    void SetBuildingCreatedData(const ::Corvanta::SaveData::RorBuilding& value) override;
    double RequiredCurrency() override;
    void SetRequiredCurrency(double value) override;
    double ProducedCurrency() override;
    void SetProducedCurrency(double value) override;
    bool AutoBuy() override;
};

} // namespace RealmOfResearchNamespace
