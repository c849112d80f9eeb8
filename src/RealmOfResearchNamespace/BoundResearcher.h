#pragma once

#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/RealmOfResearchNamespace/ResearchTierTable.h"
#include "src/RealmOfResearchNamespace/Researcher.h"

namespace RealmOfResearchNamespace
{

// A research tier bound to its row of ResearchTierTable: every binding member of Researcher reads and writes the
// records and currencies the row names. Each tier class is this template over its own row.
template <ResearcherType Tier> class BoundResearcher : public Researcher
{
public:
    static constexpr const ResearchTierTable::Row& Row = ResearchTierTable::Of(Tier);
    static_assert(Row.type == Tier, "ResearchTierTable lists the tiers in the order of ResearcherType");

    ::Corvanta::SaveData::RorBuilding& BuildingData() override { return Refs::RorBuildings().*Row.count; }
    void SetBuildingData(const ::Corvanta::SaveData::RorBuilding& value) override
    {
        Refs::RorBuildings().*Row.count = value;
    }
    ::Corvanta::SaveData::RorBuilding& BuildingCreatedData() override { return Refs::RorBuildings().*Row.created; }
    void SetBuildingCreatedData(const ::Corvanta::SaveData::RorBuilding& value) override
    {
        Refs::RorBuildings().*Row.created = value;
    }
    double RequiredCurrency() override { return (Refs::Currencies().*Row.required.get)(); }
    void SetRequiredCurrency(double value) override { (Refs::Currencies().*Row.required.set)(value); }
    double ProducedCurrency() override
    {
        if constexpr (!Row.produced.present)
            return Researcher::ProducedCurrency();
        else
            return (Refs::Currencies().*Row.produced.get)();
    }
    void SetProducedCurrency(double value) override
    {
        if constexpr (!Row.produced.present)
            Researcher::SetProducedCurrency(value);
        else
            (Refs::Currencies().*Row.produced.set)(value);
    }
    bool AutoBuy() override { return Row.autoBuy; }

private:
    using Refs = RealmOfResearchStaticReferences;
};

} // namespace RealmOfResearchNamespace
