#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace TemporalRiftNamespace
{

// Stored as the keys of the saved converters and chosen per converter, so every value is fixed.
enum class EssenceType : int
{
    None = 0,
    StellarParticles = 1,
    EntropyFragments = 2,
    Chronotons = 3,
    TemporalWorkers = 4,
    Chronicles = 5,
};

// The member names, as authored content writes them and as the converter rows show them.
inline constexpr std::array<std::pair<std::string_view, EssenceType>, 6> EssenceTypeNames{{
    {"None", EssenceType::None},
    {"StellarParticles", EssenceType::StellarParticles},
    {"EntropyFragments", EssenceType::EntropyFragments},
    {"Chronotons", EssenceType::Chronotons},
    {"TemporalWorkers", EssenceType::TemporalWorkers},
    {"Chronicles", EssenceType::Chronicles},
}};

// The member's name; a value outside the members is written as its number.
inline std::string EssenceTypeName(EssenceType type)
{
    for (const auto& [name, member] : EssenceTypeNames)
        if (member == type)
            return std::string(name);
    return std::to_string(static_cast<int>(type));
}

// The same appended to out.
inline void AppendEssenceTypeName(std::string& out, EssenceType type)
{
    for (const auto& [name, member] : EssenceTypeNames)
        if (member == type)
        {
            out += name;
            return;
        }
    out += std::to_string(static_cast<int>(type));
}

} // namespace TemporalRiftNamespace
