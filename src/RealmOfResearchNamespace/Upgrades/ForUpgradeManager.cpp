/*
 * Copies levels between the upgrade records and the save tree's owned table, and builds a card for
 * each record. CreateUpgrades zeroes the levels, reads the stored ones over them and then makes
 * the cards; SaveUpgrades goes the other way. Both directions match by upgradeName, so a renamed
 * record no longer finds its stored level. Null entries in allUpgrades are skipped throughout.
 */
#include "src/RealmOfResearchNamespace/Upgrades/ForUpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/FoundationOfProgressNameSpace/Building.h"
#include "src/RealmOfResearchNamespace/Upgrades/ForUpgrade.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/UpgradeReferences.h"

namespace RealmOfResearchNamespace::Upgrades
{

namespace
{

// Asked for on each call rather than kept, so the table belongs to the tree that is live at that
// moment.
std::map<std::string, std::int32_t>& UpgradesOwned()
{
    return ::Corvanta::SaveData::StaticReferences::LiveTree().RealmOfResearchSaveDataData.UpgradesOwned;
}

} // namespace

Engine::Ref<ForUpgradeManager> ForUpgradeManager::forUpgradeManager;

void ForUpgradeManager::Awake()
{
    if (forUpgradeManager)
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    forUpgradeManager = this;
}

void ForUpgradeManager::OnDestroy()
{
    // A second copy destroyed by Awake also ends up here; without the comparison it would clear
    // the pointer to the first.
    if (forUpgradeManager.Get() == this)
        forUpgradeManager = nullptr;
}

void ForUpgradeManager::CreateUpgrades()
{
    // Must come first: loading leaves records without a stored level untouched, so a level from an
    // earlier load would otherwise survive.
    ResetUpgrades();
    LoadUpgrades();
    SetupUpgrades();
}

void ForUpgradeManager::ResetUpgrades()
{
    for (ForUpgrade* upgrade : allUpgrades)
    {
        if (upgrade)
            upgrade->owned = 0;
    }
}

void ForUpgradeManager::LoadUpgrades()
{
    const auto& stored = UpgradesOwned();
    for (ForUpgrade* upgrade : allUpgrades)
    {
        if (!upgrade)
            continue;
        if (const auto found = stored.find(upgrade->upgradeName); found != stored.end())
            upgrade->owned = found->second;
    }
}

void ForUpgradeManager::SetupUpgrades()
{
    const Engine::GameObject* original = cardTemplate.Get();
    Engine::Transform* parent = upgradeParent.Get();
    for (ForUpgrade* upgrade : allUpgrades)
    {
        if (!upgrade)
            continue;
        if (original)
        {
            Engine::GameObject& copy =
                GetGameObject().OwnerScene().Instantiate(*original, parent ? &parent->GetGameObject() : nullptr);
            // The card component may sit on the copy's root or below it. If neither has one, the
            // reference becomes null and SetActive does nothing.
            auto* card = copy.GetComponent<UpgradeSystem::UpgradeReferences>();
            if (!card)
            {
                const auto cards = copy.GetComponentsInChildren<UpgradeSystem::UpgradeReferences>(true);
                card = cards.empty() ? nullptr : cards.front();
            }
            upgrade->instantiatedReference = card ? &card->GetGameObject() : nullptr;
        }
        upgrade->SetActive();
        upgrade->unlocked = false;
        upgrade->SetActive();
    }
}

void ForUpgradeManager::SaveUpgrades()
{
    auto& stored = UpgradesOwned();
    for (const ForUpgrade* upgrade : allUpgrades)
    {
        // Table entries that match no record stay as they are.
        if (upgrade)
            stored[upgrade->upgradeName] = upgrade->owned;
    }
}

} // namespace RealmOfResearchNamespace::Upgrades
