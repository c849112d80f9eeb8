#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Ref.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"
#include "src/SaveData/BuildingType.h"
#include "src/SaveData/FopAscendancy.h"
#include "src/SaveData/FopBuildings.h"
#include "src/SaveData/FopCurrencies.h"
#include "src/SaveData/FopStats.h"

namespace FoundationOfProgressNameSpace
{

class Building;

// The Foundation's eight tiers bottom first, one row each: the save records and currencies a tier class binds (see
// BoundBuilding), the production manager's field that holds it, and the name its content assets and scene objects
// carry. A new tier is a row here, a class over it and its content.
class FoundationTierTable
{
public:
    struct Row
    {
        Corvanta::SaveData::BuildingType type;
        std::string_view name;
        Corvanta::SaveData::FopBuilding Corvanta::SaveData::FopBuildings::*count;
        // The record of the tier it creates (the base tier: its own).
        Corvanta::SaveData::FopBuilding Corvanta::SaveData::FopBuildings::*created;
        Corvanta::SaveData::FopBuildingStats Corvanta::SaveData::FopStats::*stats;
        double Corvanta::SaveData::FopCurrencies::*required;
        double Corvanta::SaveData::FopCurrencies::*produced;
        // Null: never bought automatically.
        bool Corvanta::SaveData::FopAscendancy::*autoBuy;
        Engine::Ref<Building> FoundationOfProgressProductionManager::*slot;
    };

    static constexpr std::size_t Count = 8;

private:
    using BT = Corvanta::SaveData::BuildingType;
    using B = Corvanta::SaveData::FopBuildings;
    using C = Corvanta::SaveData::FopCurrencies;
    using A = Corvanta::SaveData::FopAscendancy;
    using S = Corvanta::SaveData::FopStats;
    using P = FoundationOfProgressProductionManager;

public:
    static constexpr std::array<Row, Count> Rows{{
        {BT::StarCradle, "StarCradle", &B::StarCradle, &B::StarCradle, &S::StarCradleStats, &C::StellarParticles,
         &C::StellarParticles, nullptr, &P::StarCradle},
        {BT::NebulaGenerator, "NebulaGenerator", &B::NebulaGenerator, &B::StarCradle, &S::NebulaGeneratorStats,
         &C::StellarParticles, &C::NebulaDust, &A::AutobuyNebulaGenerator, &P::NebulaGenerator},
        {BT::CelestialFoundry, "CelestialFoundry", &B::CelestialFoundry, &B::NebulaGenerator, &S::CelestialFoundryStats,
         &C::NebulaDust, &C::ForgeEssence, &A::AutobuyCelestialFoundry, &P::CelestialFoundry},
        {BT::NovaSpire, "NovaSpire", &B::NovaSpire, &B::CelestialFoundry, &S::NovaSpireStats, &C::ForgeEssence,
         &C::NovaCores, &A::AutobuyNovaSpire, &P::NovaSpire},
        {BT::GalacticNexus, "GalacticNexus", &B::GalacticNexus, &B::NovaSpire, &S::GalacticNexusStats, &C::NovaCores,
         &C::QuantumSeeds, &A::AutobuyGalacticNexus, &P::GalacticNexus},
        {BT::SingularityLoom, "SingularityLoom", &B::SingularityLoom, &B::GalacticNexus, &S::SingularityLoomStats,
         &C::QuantumSeeds, &C::TranscendentFilaments, &A::AutobuySingularityLoom, &P::SingularityLoom},
        {BT::EternityBeacon, "EternityBeacon", &B::EternityBeacon, &B::SingularityLoom, &S::EternityBeaconStats,
         &C::TranscendentFilaments, &C::EterniumSparks, &A::AutobuyEternityBeacon, &P::EternityBeacon},
        {BT::InfinityCrucible, "InfinityCrucible", &B::InfinityCrucible, &B::EternityBeacon, &S::InfinityCrucibleStats,
         &C::EterniumSparks, &C::TemporalShards, &A::AutobuyInfinityCrucible, &P::InfinityCrucible},
    }};

    static constexpr const Row& Of(Corvanta::SaveData::BuildingType type)
    {
        return Rows[static_cast<std::size_t>(type)];
    }

    // The tier names in table order: the content's asset names.
    static constexpr std::array<std::string_view, Count> Names = []
    {
        std::array<std::string_view, Count> names{};
        for (std::size_t i = 0; i < Count; ++i)
            names[i] = Rows[i].name;
        return names;
    }();
};

} // namespace FoundationOfProgressNameSpace
