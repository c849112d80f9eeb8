#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "src/UpgradeSystem/CurrencyType.h"

namespace UpgradeSystem
{

// Maps an upgrade currency to the realm stock it stands for, so upgrade cards can show, test and
// spend any of them. Holds no state: every call reaches the live save tree. Writes clamp, so a
// stock never falls below 0. A value outside CurrencyType is an authoring fault and raises
// std::out_of_range before any stock is touched.
class CurrencyManager
{
public:
    static double EntropyFragments();
    static void SetEntropyFragments(double value);

    // The stock of the currency and its display name ("Entropy Fragments", "Science", ...).
    static std::pair<double, std::string> GetCurrencyAmount(CurrencyType type);
    // Each of the two alone, for the texts redrawn every frame.
    static double Amount(CurrencyType type);
    static std::string_view Name(CurrencyType type);
    // Stores stock - amount through the currency's clamping setter; does not test affordability.
    static void RemoveCurrencyByType(double amount, CurrencyType type);
    // Whether cost <= stock; with tryPurchase the cost is also spent when it is affordable.
    static bool CheckAffordability(double cost, CurrencyType type, bool tryPurchase);
};

} // namespace UpgradeSystem
