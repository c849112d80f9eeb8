#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/UpgradeSystem/Modifier.h"
#include "src/UpgradeSystem/StatType.h"

namespace UpgradeSystem
{

// A number upgrades can change: (baseValue + additive modifiers) × multiplicative modifiers.
// The value and its breakdown text are cached separately and recomputed lazily after an
// invalidation (construction, CacheStat()); the upgrade registry invalidates after each change it
// makes to the lists. Assigning baseValue or editing the lists alone leaves the caches as they are.
class UpgradableStat
{
public:
    UpgradableStat() = default;
    explicit UpgradableStat(double baseValue, bool floored = false, bool flipMultiplicativeColor = false);

    double baseValue = 0.0;
    std::vector<Modifier> additiveModifiers;
    std::vector<Modifier> multiplicativeModifiers;
    // Read floored: the largest whole number not above the value. The cache keeps the unfloored value.
    bool Floored = false;
    // A multiplicative value below 1 is a gain for this stat (a cost or duration factor); only the
    // breakdown colours change.
    bool flipMultiplicativeColor = false;

    // Read every frame: a flag test and a field read unless invalidated.
    double CachedValue();
    // The value computed afresh; changes nothing.
    double GetValue() const;

    const std::string& CachedBreakdown();
    // The breakdown text in the player's notation; reads CachedValue, so it may refresh that cache.
    std::string GetBreakdown();

    void AddAdditiveModifier(const Modifier& modifier);
    void AddMultiplicativeModifier(const Modifier& modifier);
    // Removes the given record (by identity) from the additive list, else from the multiplicative one.
    void RemoveModifier(const Modifier& modifier);

    std::string GetModifierColor(double value, bool isMultiplicative) const;

    // Marks value and breakdown for recomputation.
    void CacheStat();

    // The stat of that type in an entity's map, or nullptr when the map has none.
    static UpgradableStat* Find(std::map<StatType, UpgradableStat>& stats, StatType type);

    // An authored stat: its base value and its two flags.
    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Number("baseValue", self.baseValue);
        visit.Flag("Floored", self.Floored);
        visit.Flag("flipMultiplicativeColor", self.flipMultiplicativeColor);
    }

    bool IsDirty() const { return _isDirty; }
    bool IsDirtyBreakdown() const { return _isDirtyBreakdown; }

private:
    double _cachedValue = 0.0;
    std::string _cachedBreakdown;
    bool _isDirty = true;
    bool _isDirtyBreakdown = true;
};

} // namespace UpgradeSystem
