/*
 * Keeps modifier records on registered entities in step with the saved upgrade levels. Start
 * clears every registered entity's records and applies all saved levels; later changes store the
 * new level first and then rewrite that upgrade's records with it. An entity is reached when its
 * tags, cached at registration, overlap a group's. Records are recognised by the address of their
 * upgrade asset, and each change to a stat's lists ends with CacheStat so that the next read
 * recomputes. Entities and the tag cache always hold the same set of entities.
 */
#include "src/UpgradeSystem/UpgradeManager.h"

#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/UpgradeSystem/UpgradeSo.h"

#include <algorithm>
#include <cmath>

namespace UpgradeSystem
{

Engine::Ref<UpgradeManager> UpgradeManager::Instance;

namespace
{

std::map<std::string, int>& Levels()
{
    return Corvanta::SaveData::StaticReferences::UpgradeLevels();
}

// Looks up with find rather than operator[], so asking for a level never adds a guid to the saved
// map.
int SavedLevel(const UpgradeSo& upgrade)
{
    const auto found = Levels().find(upgrade.guid);
    return found == Levels().end() ? 0 : found->second;
}

// Tries each possible StatType and skips those for which the entity returns nullptr, so entities
// need not list their stats.
template <class Visit> void ForEachStat(IUpgradable& entity, Visit visit)
{
    for (int type = 0; type < StatTypeCount; ++type)
        if (UpgradableStat* stat = entity.GetStat(static_cast<StatType>(type)))
            visit(*stat);
}

void RemoveRecordsOf(std::vector<Modifier>& records, const UpgradeSo& upgrade)
{
    std::erase_if(records, [&](const Modifier& record) { return record.sourceUpgrade == &upgrade; });
}

} // namespace

void UpgradeManager::Awake()
{
    // A duplicate leaves before touching Instance or the hooks. The later handlers test IsInstance
    // so that it neither subscribes to the reset nor clears stats that belong to the live manager.
    if (Instance && !IsInstance())
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    // Entities reach the registry through these while an instance lives; the hooks ask for the instance at each
    // call, so a destroyed registry is never reached.
    IUpgradable::InstallRegistry(
        [](IUpgradable& entity)
        {
            if (UpgradeManager* manager = Instance.Get())
                manager->RegisterEntity(entity);
        },
        [](IUpgradable& entity)
        {
            if (UpgradeManager* manager = Instance.Get())
                manager->UnregisterEntity(entity);
        });
    const std::vector<UpgradeSo*> loaded = Engine::DataAssets::FindAll<UpgradeSo>();
    availableUpgrades.assign(loaded.begin(), loaded.end());
}

void UpgradeManager::OnEnable()
{
    if (!IsInstance())
        return;
    Corvanta::EventHandler::OnResetData.Subscribe(this, &UpgradeManager::ResetAllUpgrades);
}

void UpgradeManager::OnDisable()
{
    Corvanta::EventHandler::OnResetData.Unsubscribe(this, &UpgradeManager::ResetAllUpgrades);
    if (!IsInstance())
        return;
    // Empties the records only; saved levels and registrations stay.
    ClearAllUpgradesFromEntities();
}

void UpgradeManager::Start()
{
    if (!IsInstance())
        return;
    // Applying skips levels of 0 or less, so a leftover record of such an upgrade would stay in
    // force without this clear.
    ClearAllUpgradesFromEntities();
    ApplyAllUpgrades();
}

void UpgradeManager::OnDestroy()
{
    // A duplicate being destroyed must not remove the live manager's hooks or reference.
    if (Instance.Raw() != this)
        return;
    IUpgradable::RemoveRegistry();
    Instance.Reset();
}

void UpgradeManager::RegisterEntity(IUpgradable& entity)
{
    // The tag cache doubles as the test for membership. Tags are a snapshot: an entity whose tags
    // change has to unregister and register again before groups see the new ones.
    if (_entityTagsCache.contains(&entity))
        return;
    Entities.push_back(&entity);
    const std::vector<std::string> tags = entity.GetTags();
    _entityTagsCache.emplace(&entity, std::unordered_set<std::string>(tags.begin(), tags.end()));
}

void UpgradeManager::UnregisterEntity(IUpgradable& entity)
{
    // Both containers drop the entity together; one left in Entities without cached tags would
    // make Reaches throw on the next apply.
    std::erase(Entities, &entity);
    _entityTagsCache.erase(&entity);
}

const std::unordered_set<std::string>* UpgradeManager::CachedTags(const IUpgradable& entity) const
{
    const auto found = _entityTagsCache.find(&entity);
    return found == _entityTagsCache.end() ? nullptr : &found->second;
}

Modifier* UpgradeManager::FindModifier(UpgradableStat& stat, const UpgradeSo& upgrade, ModifierType modifierType)
{
    std::vector<Modifier>& records =
        modifierType == ModifierType::Additive ? stat.additiveModifiers : stat.multiplicativeModifiers;
    // The result points into the stat's list and goes stale once that list grows or shrinks.
    for (Modifier& record : records)
        if (record.sourceUpgrade == &upgrade)
            return &record;
    return nullptr;
}

bool UpgradeManager::Reaches(const EffectGroup& group, const IUpgradable& entity) const
{
    // at() throws for an unregistered entity, so callers pass only registered ones.
    const std::unordered_set<std::string>& entityTags = _entityTagsCache.at(&entity);
    return std::any_of(group.tags.begin(), group.tags.end(),
                       [&](const std::string& tag) { return entityTags.contains(tag); });
}

// Writes one level of a group into one entity. Values are computed from the total level rather
// than accumulated, so applying the same level twice changes nothing. Modifications of the same
// stat and type share one record, and the last one written sets its value.
void UpgradeManager::ApplyGroup(const UpgradeSo& upgrade, const EffectGroup& group, int level, IUpgradable& entity)
{
    for (const Modification& modification : group.modifications)
    {
        UpgradableStat* stat = entity.GetStat(modification.statType);
        if (!stat)
            continue;
        Modifier* record = FindModifier(*stat, upgrade, modification.modifierType);
        if (!record)
        {
            std::vector<Modifier>& records = modification.modifierType == ModifierType::Additive
                                                 ? stat->additiveModifiers
                                                 : stat->multiplicativeModifiers;
            // The address is taken after the push, because growing the list may move its records.
            records.push_back(Modifier{});
            record = &records.back();
            record->sourceUpgrade = &upgrade;
        }
        record->level = level;
        // An additive base of 0.5 at level 3 gives 1.5; a multiplicative base of 1.1 at level 2
        // gives 1.21. Level 0 gives 0 or 1, which leaves the stat's value unchanged.
        record->value = modification.modifierType == ModifierType::Additive
                            ? modification.baseValue * static_cast<double>(level)
                            : std::pow(modification.baseValue, static_cast<double>(level));
        stat->CacheStat();
    }
}

void UpgradeManager::ApplyUpgrade(const UpgradeSo& upgrade, int level)
{
    for (const EffectGroup& group : upgrade.effectGroups)
    {
        // A group without tags reaches nobody, not even an entity without tags.
        if (group.tags.empty())
            continue;
        for (IUpgradable* entity : Entities)
            if (Reaches(group, *entity))
                ApplyGroup(upgrade, group, level, *entity);
    }
}

void UpgradeManager::ApplyAllUpgrades()
{
    for (const UpgradeSo* upgrade : availableUpgrades)
    {
        // Absent and zero levels are skipped, so no neutral records are created for upgrades not
        // yet bought.
        const auto found = Levels().find(upgrade->guid);
        if (found != Levels().end() && found->second > 0)
            ApplyUpgrade(*upgrade, found->second);
    }
}

void UpgradeManager::ApplyAllUpgradesToEntity(IUpgradable& entity)
{
    // This test has to come before Reaches, which throws for an entity without cached tags.
    if (!_entityTagsCache.contains(&entity))
        return;
    for (const UpgradeSo* upgrade : availableUpgrades)
    {
        const int level = SavedLevel(*upgrade);
        if (level <= 0)
            continue;
        for (const EffectGroup& group : upgrade->effectGroups)
            if (!group.tags.empty() && Reaches(group, entity))
                ApplyGroup(*upgrade, group, level, entity);
    }
}

void UpgradeManager::ClearAllUpgradesFromEntities()
{
    for (IUpgradable* entity : Entities)
        ForEachStat(*entity,
                    [](UpgradableStat& stat)
                    {
                        stat.additiveModifiers.clear();
                        stat.multiplicativeModifiers.clear();
                        stat.CacheStat();
                    });
}

void UpgradeManager::StoreLevel(const UpgradeSo& upgrade, int level)
{
    Levels()[upgrade.guid] = level;
}

void UpgradeManager::IncrementUpgradeLevel(const UpgradeSo& upgrade)
{
    AddLevelsToUpgrade(upgrade, 1);
}

void UpgradeManager::AddLevelsToUpgrade(const UpgradeSo& upgrade, int levels)
{
    // The new total is applied, not the increment: saved level 3 plus 2 stores and applies 5.
    const int level = SavedLevel(upgrade) + levels;
    StoreLevel(upgrade, level);
    ApplyUpgrade(upgrade, level);
}

void UpgradeManager::SetUpgradeLevel(const UpgradeSo& upgrade, int level)
{
    // Setting 0 leaves neutral records in the lists, whereas ResetUpgrade removes them.
    StoreLevel(upgrade, level);
    ApplyUpgrade(upgrade, level);
}

bool UpgradeManager::PurchaseUpgrade(const UpgradeSo& upgrade)
{
    // The maximum is tested first, because the affordability call also spends the currency and
    // must not run for a maxed upgrade.
    if (upgrade.IsMaxed() ||
        !CurrencyManager::CheckAffordability(upgrade.GetCurrentCost(), upgrade.costCurrencyType, true))
        return false;
    IncrementUpgradeLevel(upgrade);
    return true;
}

void UpgradeManager::ResetUpgrade(const UpgradeSo& upgrade)
{
    StoreLevel(upgrade, 0);
    // Each stat of each entity is searched, not just those the upgrade's groups name, so no record
    // of it remains wherever it was written.
    for (IUpgradable* entity : Entities)
        ForEachStat(*entity,
                    [&](UpgradableStat& stat)
                    {
                        RemoveRecordsOf(stat.additiveModifiers, upgrade);
                        RemoveRecordsOf(stat.multiplicativeModifiers, upgrade);
                        stat.CacheStat();
                    });
}

void UpgradeManager::ResetAllUpgrades()
{
    // Also the handler for the reset event. Dropping the levels makes SavedLevel return 0 for
    // every upgrade.
    Levels().clear();
    ClearAllUpgradesFromEntities();
}

} // namespace UpgradeSystem
