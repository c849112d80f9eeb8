#pragma once

namespace RealmOfResearchNamespace::Upgrades
{

// Effects of a research upgrade record that reach no building. The stored numbers never change.
enum class OtherEffects : int
{
    MaxForwardTime = 0,
    MaxBackwardTime = 1,
};

} // namespace RealmOfResearchNamespace::Upgrades
