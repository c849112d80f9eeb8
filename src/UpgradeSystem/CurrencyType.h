#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace UpgradeSystem
{

// The four currencies upgrades are paid in. Stored in authored upgrade assets as these numbers.
enum class CurrencyType : int
{
    EntropyFragments = 0,
    QvrResearch = 1,
    EternumEssence = 2,
    StabilizedMatrixFragments = 3,
};

// The member names, as authored content writes them.
inline constexpr std::array<std::pair<std::string_view, CurrencyType>, 4> CurrencyTypeNames{{
    {"EntropyFragments", CurrencyType::EntropyFragments},
    {"QvrResearch", CurrencyType::QvrResearch},
    {"EternumEssence", CurrencyType::EternumEssence},
    {"StabilizedMatrixFragments", CurrencyType::StabilizedMatrixFragments},
}};

} // namespace UpgradeSystem
