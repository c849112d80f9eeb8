#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace UpgradeSystem
{

// Additive modifiers add to a stat's base; multiplicative ones multiply the sum. Stored in
// authored upgrade assets as these numbers.
enum class ModifierType : int
{
    Additive = 0,
    Multiplicative = 1,
};

// The member names, as authored content writes them.
inline constexpr std::array<std::pair<std::string_view, ModifierType>, 2> ModifierTypeNames{{
    {"Additive", ModifierType::Additive},
    {"Multiplicative", ModifierType::Multiplicative},
}};

} // namespace UpgradeSystem
