/*
 * Gives every upgradable stat one fixed number and one authored name. Assets and stat tables refer
 * to a stat by these, Modification and StatMapContent carry the resulting StatType, and entities
 * look their stats up by it. The enum, the count and the name table have to change together: the
 * table's length is StatTypeCount, so a surplus row does not compile, while a missing row leaves
 * an empty name paired with value 0.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace UpgradeSystem
{

// Every stat an upgrade can change. The numbers are stored in authored upgrade assets and entity
// stat tables, so they never change.
enum class StatType : int
{
    // Zero is also what a Modification holds before its content is read, and what a
    // value-initialised StatType means.
    FopProduction = 0,
    FopCreation = 1,
    FopCostMultiplier = 2,
    MaxForwardsTime = 3,
    MaxBackwardsTime = 4,
    MaxTime = 5,
    EoEBaseDuration = 6,
    EoEPrestigeAmount = 7,
    EoECompletionsRequired = 8,
    EoEConverstionThreshold = 9,
    QvrCostMultiplier = 10,
    QvrProduction = 11,
    QvrPanelLifetime = 12,
    QvrResearchPerBot = 13,
    // Numbers are not grouped by subject: this one stands apart from 6 to 9, and moving it next to
    // them would change what stored assets mean.
    EoEBaseProduction = 14,
    EoECostMultiplier = 15,
    EoERequiredCharge = 16,
    EoEProgressPerSecond = 17,
    EoEBuffValue = 18,
    TimeScale = 19,
    RorTimeScale = 20,
    EoeTimeScale = 21,
    CotTimeScale = 22,
    CaTimeScale = 23,
    TrTimeScale = 24,
    QvrCashMultiplier = 25,
    QvrScienceMultiplier = 26,
    QvrAutoResearch = 27,
    StartingQvrAssemblyLines = 28,
    StartingQvrAiManagers = 29,
    StartingQvrServers = 30,
    StartingQvrDataCenters = 31,
    StartingQvrPlanets = 32,
    EssenceConverterDuration = 33,
    EssenceConverterGainMultiplier = 34,
    EssenceSynthesisCostIncrease = 35,
    // The last value, so a further member takes 37, with StatTypeCount raised to 38 and a row
    // added to the name table. If the count stayed behind, the upgrade registry's sweep from 0 to
    // StatTypeCount - 1 would miss that stat, and its modifiers would survive a clear or a reset.
    EssenceSynthesisCostDecrease = 36,
};

// Number of members; values run from 0 to StatTypeCount - 1.
inline constexpr int StatTypeCount = 37;

// The member names, as authored content writes them.
inline constexpr std::array<std::pair<std::string_view, StatType>, StatTypeCount> StatTypeNames{{
    {"FopProduction", StatType::FopProduction},
    {"FopCreation", StatType::FopCreation},
    {"FopCostMultiplier", StatType::FopCostMultiplier},
    {"MaxForwardsTime", StatType::MaxForwardsTime},
    {"MaxBackwardsTime", StatType::MaxBackwardsTime},
    {"MaxTime", StatType::MaxTime},
    {"EoEBaseDuration", StatType::EoEBaseDuration},
    {"EoEPrestigeAmount", StatType::EoEPrestigeAmount},
    {"EoECompletionsRequired", StatType::EoECompletionsRequired},
    {"EoEConverstionThreshold", StatType::EoEConverstionThreshold},
    {"QvrCostMultiplier", StatType::QvrCostMultiplier},
    {"QvrProduction", StatType::QvrProduction},
    {"QvrPanelLifetime", StatType::QvrPanelLifetime},
    {"QvrResearchPerBot", StatType::QvrResearchPerBot},
    {"EoEBaseProduction", StatType::EoEBaseProduction},
    {"EoECostMultiplier", StatType::EoECostMultiplier},
    {"EoERequiredCharge", StatType::EoERequiredCharge},
    {"EoEProgressPerSecond", StatType::EoEProgressPerSecond},
    {"EoEBuffValue", StatType::EoEBuffValue},
    {"TimeScale", StatType::TimeScale},
    {"RorTimeScale", StatType::RorTimeScale},
    {"EoeTimeScale", StatType::EoeTimeScale},
    {"CotTimeScale", StatType::CotTimeScale},
    {"CaTimeScale", StatType::CaTimeScale},
    {"TrTimeScale", StatType::TrTimeScale},
    {"QvrCashMultiplier", StatType::QvrCashMultiplier},
    {"QvrScienceMultiplier", StatType::QvrScienceMultiplier},
    {"QvrAutoResearch", StatType::QvrAutoResearch},
    {"StartingQvrAssemblyLines", StatType::StartingQvrAssemblyLines},
    {"StartingQvrAiManagers", StatType::StartingQvrAiManagers},
    {"StartingQvrServers", StatType::StartingQvrServers},
    {"StartingQvrDataCenters", StatType::StartingQvrDataCenters},
    {"StartingQvrPlanets", StatType::StartingQvrPlanets},
    {"EssenceConverterDuration", StatType::EssenceConverterDuration},
    {"EssenceConverterGainMultiplier", StatType::EssenceConverterGainMultiplier},
    {"EssenceSynthesisCostIncrease", StatType::EssenceSynthesisCostIncrease},
    {"EssenceSynthesisCostDecrease", StatType::EssenceSynthesisCostDecrease},
}};

} // namespace UpgradeSystem
