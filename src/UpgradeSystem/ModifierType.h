#pragma once

namespace UpgradeSystem
{

// Additive modifiers add to a stat's base; multiplicative ones multiply the sum. Stored in
// authored upgrade assets as these numbers.
enum class ModifierType : int
{
    Additive = 0,
    Multiplicative = 1,
};

} // namespace UpgradeSystem
