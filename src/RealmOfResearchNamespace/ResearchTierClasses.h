#pragma once

#include <cstddef>
#include <tuple>

#include "src/RealmOfResearchNamespace/CollapseEngine.h"
#include "src/RealmOfResearchNamespace/DarkArchitect.h"
#include "src/RealmOfResearchNamespace/FractureLoom.h"
#include "src/RealmOfResearchNamespace/SingularityVault.h"
#include "src/RealmOfResearchNamespace/VoidScribe.h"

namespace RealmOfResearchNamespace
{

// The tier classes in the order of ResearchTierTable, for code that adds every tier (the screen, fixtures).
using ResearchTierClasses = std::tuple<VoidScribe, FractureLoom, DarkArchitect, CollapseEngine, SingularityVault>;

namespace ResearchTierClassOrder
{
template <std::size_t... Index> constexpr bool InTableOrder(std::index_sequence<Index...>)
{
    return ((&std::tuple_element_t<Index, ResearchTierClasses>::Row == &ResearchTierTable::Rows[Index]) && ...);
}
static_assert(std::tuple_size_v<ResearchTierClasses> == ResearchTierTable::Count &&
              InTableOrder(std::make_index_sequence<ResearchTierTable::Count>()));
} // namespace ResearchTierClassOrder

} // namespace RealmOfResearchNamespace
