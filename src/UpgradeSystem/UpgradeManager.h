#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/UpgradeSystem/ModifierType.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace UpgradeSystem
{

class EffectGroup;
class IUpgradable;
class Modifier;
class UpgradableStat;
class UpgradeSo;

// The upgrade registry: holds every loaded upgrade asset and every registered upgradable entity, and turns saved
// levels into modifier records on the entities' stats. All saved levels are applied once when it starts; after
// that only the upgrade whose level changes. One instance: a second copy destroys its own object.
//
// Start order (set by the scene): it wakes before the upgradable entities are enabled, so they find it when they
// register, and starts after the save tree is loaded, so it applies the loaded levels.
class UpgradeManager : public Engine::Component
{
public:
    // The single instance; empty before one wakes and once it is destroyed.
    static Engine::Ref<UpgradeManager> Instance;

    // Every upgrade asset loaded when the manager woke, in the asset registry's order (not owned).
    std::vector<UpgradeSo*> availableUpgrades;
    // The registered entities in registration order (not owned: entities unregister when disabled).
    std::vector<IUpgradable*> Entities;

    // Registering applies nothing; a second registration of the same entity is ignored.
    void RegisterEntity(IUpgradable& entity);
    // The entity's stats keep the records they hold.
    void UnregisterEntity(IUpgradable& entity);

    // Writes `level` of the upgrade into every registered entity whose tags meet one of its effect groups: one
    // record per upgrade and modifier type on a stat, created on first reach and updated in place after that.
    void ApplyUpgrade(const UpgradeSo& upgrade, int level);
    // Every asset whose saved level is above 0, in availableUpgrades order.
    void ApplyAllUpgrades();
    // The saved levels applied to one registered entity only.
    void ApplyAllUpgradesToEntity(IUpgradable& entity);
    // Empties both modifier lists of every stat of every registered entity.
    void ClearAllUpgradesFromEntities();

    // Saved level + 1; does not test the maximum (cards may take a level past it).
    void IncrementUpgradeLevel(const UpgradeSo& upgrade);
    void AddLevelsToUpgrade(const UpgradeSo& upgrade, int levels);
    void SetUpgradeLevel(const UpgradeSo& upgrade, int level);
    // One level when not maxed and the currency pays for it (spent then); true when bought.
    bool PurchaseUpgrade(const UpgradeSo& upgrade);

    // The stat's record of that upgrade in the list of that type, or nullptr.
    static Modifier* FindModifier(UpgradableStat& stat, const UpgradeSo& upgrade, ModifierType modifierType);

    // Stores level 0 under the guid (the key stays) and removes the upgrade's records from every registered entity.
    void ResetUpgrade(const UpgradeSo& upgrade);
    // The wipe: empties the saved levels and every registered entity's modifiers.
    void ResetAllUpgrades();

    // The tags an entity reported when it registered; nullptr when it is not registered.
    const std::unordered_set<std::string>* CachedTags(const IUpgradable& entity) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsInstance() const { return Instance.Get() == this; }
    // Whether the entity's cached tags share a string with the group's (exact, case-sensitive).
    bool Reaches(const EffectGroup& group, const IUpgradable& entity) const;
    void ApplyGroup(const UpgradeSo& upgrade, const EffectGroup& group, int level, IUpgradable& entity);
    void StoreLevel(const UpgradeSo& upgrade, int level);

    std::unordered_map<const IUpgradable*, std::unordered_set<std::string>> _entityTagsCache;
};

} // namespace UpgradeSystem
