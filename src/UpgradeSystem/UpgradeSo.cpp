/*
 * Answers price, affordability and maximum questions for one upgrade by looking its guid up in the
 * save tree on each call, so no level or price is cached. The level lookup feeds the price, and
 * the price feeds both affordability checks; resetting is handed to the upgrade registry.
 */
#include "src/UpgradeSystem/UpgradeSo.h"

#include "src/StaticReferences.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Guid.h"

#include <cstdint>
#include <random>

namespace UpgradeSystem
{

int UpgradeSo::GetCurrentLevel() const
{
    const std::map<std::string, int>& levels = Corvanta::SaveData::StaticReferences::UpgradeLevels();
    const auto found = levels.find(guid);
    return found == levels.end() ? 0 : found->second;
}

double UpgradeSo::GetCurrentCost() const
{
    return GetCurrentCost(GetCurrentLevel());
}

double UpgradeSo::GetCurrentCost(int level) const
{
    // For a single level the bulk formula's division cancels out: base 10, multiplier 1.15 and
    // level 2 give 10 x 1.3225 = 13.225.
    return Corvanta::Utilities::CalcUtils::BuyXCost(1, baseCost, costMultiplier, level, 1);
}

bool UpgradeSo::IsMaxed() const
{
    // Without the sign test, a maximum of -1 would count as reached at level 0.
    return maxPurchases >= 0 && GetCurrentLevel() >= maxPurchases;
}

bool UpgradeSo::CanAfford() const
{
    return CurrencyManager::CheckAffordability(GetCurrentCost(), costCurrencyType, false);
}

bool UpgradeSo::CanAfford(double amount) const
{
    return amount >= GetCurrentCost();
}

bool UpgradeSo::CheckPurchasable() const
{
    return CanAfford();
}

void UpgradeSo::ResetUpgrade() const
{
    if (UpgradeManager* manager = UpgradeManager::Instance.Get())
        manager->ResetUpgrade(*this);
}

std::string UpgradeSo::NewGuid()
{
    return Corvanta::Utilities::NewGuid();
}

void UpgradeSo::GenerateGuid()
{
    guid = NewGuid();
}

void UpgradeSo::OnEnable()
{
    if (guid.empty())
        GenerateGuid();
}

} // namespace UpgradeSystem
