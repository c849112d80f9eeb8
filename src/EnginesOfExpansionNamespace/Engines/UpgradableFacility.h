#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace EnginesOfExpansionNamespace::Engines
{

// What the five engines share: their own upgradable stats, rebuilt from the base values each time the engine is
// enabled, and their registration with the upgrade registry. Upgrades reach an engine by its tags.
//
// Registering applies no upgrade: an engine enabled before the registry starts gets every saved level; one enabled
// again later starts from its base values and gets back only the levels that change after that. So the engines live
// on the logic root and are never disabled by a tab switch.
class UpgradableFacility : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    // Filled by SetUpSpecificVariables each time the engine is enabled; nothing else writes it.
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;

    std::vector<std::string> GetTags() const override;
    // nullptr for a type the engine did not set up.
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

    virtual const std::vector<std::string>& FacilityTags() const = 0;
    virtual void SetUpSpecificVariables() = 0;
    // Advances the engine by a step in seconds.
    virtual void Produce(float deltaTime) = 0;
    virtual void UpdateUI() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // A new stat with the base value and no modifiers, replacing the one there.
    void SetUpStat(UpgradeSystem::StatType statType, double baseValue);
    // The stat's cached value, or `fallback` when the engine has no such stat.
    double StatOr(UpgradeSystem::StatType statType, double fallback);

    // Where the row's texts are put together before each is handed to its widget.
    std::string _text;
};

} // namespace EnginesOfExpansionNamespace::Engines
