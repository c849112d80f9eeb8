#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game_Services
{

// Checked in this order; content names them by their member names.
enum class AchievementKeys : int
{
    FirstSteps = 0,
    CosmicArchitect = 1,
    MasterResearcher = 2,
    TemporalEngineer = 3,
    EvolutionaryLeap = 4,
    ResurgenceInitiate = 5,
    ContinuumAdept = 6,
    CycleMastery = 7,
    SwiftCompletion = 8,
    Amplification = 9,
    CardCollector = 10,
    EmpoweredStrategist = 11,
    PerfectPendulum = 12,
    EternalVoyager = 13,
    ChronotonHoarder = 14,
    InfinityRealized = 15,
};

inline constexpr std::array<std::string_view, 16> AchievementKeyNames = {
    "FirstSteps",       "CosmicArchitect",    "MasterResearcher", "TemporalEngineer",
    "EvolutionaryLeap", "ResurgenceInitiate", "ContinuumAdept",   "CycleMastery",
    "SwiftCompletion",  "Amplification",      "CardCollector",    "EmpoweredStrategist",
    "PerfectPendulum",  "EternalVoyager",     "ChronotonHoarder", "InfinityRealized"};

// The member name; a value outside the keys is written as its number.
inline std::string AchievementKeyName(AchievementKeys key)
{
    const int value = static_cast<int>(key);
    if (value >= 0 && value < static_cast<int>(AchievementKeyNames.size()))
        return std::string(AchievementKeyNames[value]);
    return std::to_string(value);
}

} // namespace Game_Services
