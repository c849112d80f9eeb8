#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Ref.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchProductionManager.h"
#include "src/RealmOfResearchNamespace/ResearcherType.h"
#include "src/SaveData/RorBuildings.h"
#include "src/SaveData/RorCurrencies.h"

namespace RealmOfResearchNamespace
{

class Researcher;

// The five research tiers bottom first, one row each: the save records and currencies a tier class binds (see
// BoundResearcher), the production manager's field that holds it, and the name its content asset and scene objects
// carry. A new tier is a row here, a class over it and its content.
class ResearchTierTable
{
public:
    using Currencies = Corvanta::SaveData::RorCurrencies;

    struct Currency
    {
        double (Currencies::*get)() const;
        void (Currencies::*set)(double);
        // Spelled out because comparing a member pointer with null is not a constant expression under the
        // sanitizers' instrumentation.
        bool present;
    };

    struct Row
    {
        ResearcherType type;
        std::string_view name;
        Corvanta::SaveData::RorBuilding Corvanta::SaveData::RorBuildings::*count;
        // The record of the tier it creates (the producing tier: its own).
        Corvanta::SaveData::RorBuilding Corvanta::SaveData::RorBuildings::*created;
        Currency required;
        // Empty for a tier that produces no currency: ProducedCurrency is then the throwing base's.
        Currency produced;
        // Research tiers are never bought automatically.
        bool autoBuy;
        Engine::Ref<Researcher> RealmOfResearchProductionManager::*slot;
    };

    static constexpr std::size_t Count = 5;

private:
    using T = ResearcherType;
    using B = Corvanta::SaveData::RorBuildings;
    using P = RealmOfResearchProductionManager;
    static constexpr Currency EntropyFragments{&Currencies::EntropyFragments, &Currencies::SetEntropyFragments, true};
    static constexpr Currency None{nullptr, nullptr, false};

public:
    static constexpr std::array<Row, Count> Rows{{
        {T::VoidScribe, "VoidScribe", &B::VoidScribe, &B::VoidScribe, EntropyFragments, EntropyFragments, false,
         &P::VoidScribe},
        {T::FractureLoom, "FractureLoom", &B::FractureLoom, &B::VoidScribe, EntropyFragments, None, false,
         &P::FractureLoom},
        {T::DarkArchitect, "DarkArchitect", &B::DarkArchitect, &B::FractureLoom, EntropyFragments, None, false,
         &P::DarkArchitect},
        {T::CollapseEngine, "CollapseEngine", &B::CollapseEngine, &B::DarkArchitect, EntropyFragments, None, false,
         &P::CollapseEngine},
        {T::SungularityVault, "SingularityVault", &B::SingularityVault, &B::CollapseEngine, EntropyFragments, None,
         false, &P::SingularityVault},
    }};

    static constexpr const Row& Of(ResearcherType type) { return Rows[static_cast<std::size_t>(type)]; }

    // The tier names in table order: the content's asset names.
    static constexpr std::array<std::string_view, Count> Names = []
    {
        std::array<std::string_view, Count> names{};
        for (std::size_t i = 0; i < Count; ++i)
            names[i] = Rows[i].name;
        return names;
    }();
};

} // namespace RealmOfResearchNamespace
