#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/UpgradeSystem/CurrencyType.h"
#include "src/UpgradeSystem/EffectGroup.h"
#include "src/Utilities/ContentFields.h"

namespace UpgradeSystem
{

// An authored upgrade: what a level costs and which stats of which entities it changes. The level
// bought is kept by guid in the save tree, never in the asset.
class UpgradeSo : public Engine::DataAsset
{
public:
    std::string guid;
    std::string upgradeName;
    std::string description;
    CurrencyType costCurrencyType = CurrencyType::EntropyFragments;
    double baseCost = 10.0;
    double costMultiplier = 1.15;
    // Highest level buying can reach; any negative value means unlimited.
    int maxPurchases = -1;
    std::vector<EffectGroup> effectGroups;
    // Mirrors the unlock entry that lists the asset; nothing reads it.
    bool isUnlocked = false;

    // The saved level: 0 while the guid is absent from the save tree.
    int GetCurrentLevel() const;
    // The price of the next level: baseCost x costMultiplier^level. A costMultiplier of exactly 1
    // gives no number (the bulk formula divides by costMultiplier - 1); content refuses it.
    double GetCurrentCost() const;
    double GetCurrentCost(int level) const;
    // maxPurchases is 0 or more and the saved level has reached it; never for a negative maximum.
    bool IsMaxed() const;

    // The next level's price against the currency's stock (nothing is spent), or against an amount.
    bool CanAfford() const;
    bool CanAfford(double amount) const;
    bool CheckPurchasable() const;

    // Back to level 0 through the upgrade registry; nothing happens without one.
    void ResetUpgrade() const;

    // A new random guid in its 36-character text form (lower-case hex, 8-4-4-4-12).
    void GenerateGuid();
    static std::string NewGuid();

    // An asset enabled without a guid gets a generated one. Such a guid lives only for this run, so
    // content must author every guid (the loader refuses assets without one).
    void OnEnable() override;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using namespace Corvanta::Utilities;
        // NOTE: a guid made up at load would change at every start and the player's saved level would be lost.
        constexpr const char* noGuid =
            "missing: every upgrade carries its guid from authoring, it keys the saved level";
        visit.Text("guid", self.guid, TextCheck{noGuid, noGuid});
        visit.Text("upgradeName", self.upgradeName, OptionalText);
        visit.Text("description", self.description, OptionalText);
        visit.Enum("costCurrencyType", self.costCurrencyType, CurrencyTypeNames);
        visit.Number("baseCost", self.baseCost, Above(0.0, true));
        // The bulk price divides by costMultiplier - 1, and a ratio below 1 would make levels cheaper forever.
        visit.Number("costMultiplier", self.costMultiplier, Above(1.0, true));
        visit.WholeNumber("maxPurchases", self.maxPurchases);
        visit.Flag("isUnlocked", self.isUnlocked);
        visit.List("effectGroups", self.effectGroups);
    }
};

} // namespace UpgradeSystem
