/*
 * Gathers the tier classes into one tuple type and proves at compile time that it matches the tier
 * table in length and order, so code may use one index for both.
 */
#pragma once

#include <cstddef>
#include <tuple>

#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"

namespace FoundationOfProgressNameSpace
{

// The tier classes in the order of FoundationTierTable, for code that adds every tier (the screen, fixtures).
using FoundationTierClasses = std::tuple<StarCradle, NebulaGenerator, CelestialFoundry, NovaSpire, GalacticNexus,
                                         SingularityLoom, EternityBeacon, InfinityCrucible>;

namespace FoundationTierClassOrder
{
// Compares addresses, not contents: a class bound to an equal copy of its row would still fail.
template <std::size_t... Index> constexpr bool InTableOrder(std::index_sequence<Index...>)
{
    return ((&std::tuple_element_t<Index, FoundationTierClasses>::Row == &FoundationTierTable::Rows[Index]) && ...);
}
// The length test is needed besides the order test, which stops at Count and would overlook a
// surplus class at the end.
static_assert(std::tuple_size_v<FoundationTierClasses> == FoundationTierTable::Count &&
              InTableOrder(std::make_index_sequence<FoundationTierTable::Count>()));
} // namespace FoundationTierClassOrder

} // namespace FoundationOfProgressNameSpace
