/*
 * Implements Building's storage accessors once for all tiers. The tier argument selects a table
 * row at compile time, and the row holds pointers to members; each call fetches the current record
 * from FoundationOfProductionStaticReferences and applies the row's pointer to it. The object
 * therefore keeps no amounts of its own, and a change made through an accessor is visible to
 * everyone who reads that record.
 */
#pragma once

#include "src/FoundationOfProgressNameSpace/Building.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationTierTable.h"

namespace FoundationOfProgressNameSpace
{

// A Foundation tier bound to its row of FoundationTierTable: every binding member of Building reads and writes
// the records and currencies the row names. Each tier class is this template over its own row.
template <Corvanta::SaveData::BuildingType Tier> class BoundBuilding : public Building
{
public:
    static constexpr const FoundationTierTable::Row& Row = FoundationTierTable::Of(Tier);
    // A row in the wrong place would tie a tier to another tier's counts and currencies; this
    // stops the build instead.
    static_assert(Row.type == Tier, "FoundationTierTable lists the tiers in the order of BuildingType");

    ::Corvanta::SaveData::FopBuilding& FopBuildingData() override { return Refs::FopBuildings().*Row.count; }
    void SetFopBuildingData(const ::Corvanta::SaveData::FopBuilding& value) override
    {
        // Copies the whole record over the stored one, so references obtained earlier from
        // FopBuildingData see the new values.
        Refs::FopBuildings().*Row.count = value;
    }
    ::Corvanta::SaveData::FopBuilding& FopBuildingCreatedData() override { return Refs::FopBuildings().*Row.created; }
    void SetFopBuildingCreatedData(const ::Corvanta::SaveData::FopBuilding& value) override
    {
        Refs::FopBuildings().*Row.created = value;
    }
    ::Corvanta::SaveData::FopBuildingStats& FopBuildingStatsData() override { return Refs::Stats().*Row.stats; }
    void SetFopBuildingStatsData(const ::Corvanta::SaveData::FopBuildingStats& value) override
    {
        Refs::Stats().*Row.stats = value;
    }
    // The currency spent and the currency made come from separate row entries, so a tier can
    // consume one and produce another.
    double RequiredCurrency() override { return Refs::FopCurrencies().*Row.required; }
    void SetRequiredCurrency(double value) override { Refs::FopCurrencies().*Row.required = value; }
    double ProducedCurrency() override { return Refs::FopCurrencies().*Row.produced; }
    void SetProducedCurrency(double value) override { Refs::FopCurrencies().*Row.produced = value; }
    bool AutoBuy() override
    {
        // A row without an auto-buy member reports false. The test is made at compile time, so for
        // such a tier the branch that would apply the null member pointer is never instantiated.
        if constexpr (Row.autoBuy == nullptr)
            return false;
        else
            return Refs::Ascendancy().*Row.autoBuy;
    }

private:
    using Refs = FoundationOfProductionStaticReferences;
};

} // namespace FoundationOfProgressNameSpace
