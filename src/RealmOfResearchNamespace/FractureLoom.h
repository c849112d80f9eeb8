#pragma once

#include "src/RealmOfResearchNamespace/Researcher.h"

namespace RealmOfResearchNamespace
{

// Creates Void Scribes; bought with Entropy Fragments, never automatically.
class FractureLoom : public Researcher
{
public:
    ::Corvanta::SaveData::RorBuilding& BuildingData() override;
    void SetBuildingData(const ::Corvanta::SaveData::RorBuilding& value) override;
    ::Corvanta::SaveData::RorBuilding& BuildingCreatedData() override;
    void SetBuildingCreatedData(const ::Corvanta::SaveData::RorBuilding& value) override;
    double RequiredCurrency() override;
    void SetRequiredCurrency(double value) override;
    bool AutoBuy() override;
};

} // namespace RealmOfResearchNamespace
