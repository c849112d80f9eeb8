#pragma once

namespace RealmOfResearchNamespace::Upgrades
{

// What an effect of a research upgrade record changes on a building. The stored numbers never change.
enum class EffectType : int
{
    Multiply = 0,
    CostMultiplier = 1,
    BaseProduction = 2,
    BaseCreation = 3,
};

} // namespace RealmOfResearchNamespace::Upgrades
