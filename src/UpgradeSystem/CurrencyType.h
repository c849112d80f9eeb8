#pragma once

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

} // namespace UpgradeSystem
