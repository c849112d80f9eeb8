/*
 * Shows or hides nine upgrade categories, each an expander object paired with a card list.
 * UpdateExpanders passes the pairs to CheckAndHide, which shows a category outright unless maxed
 * research is hidden, and otherwise keeps it visible while some card is not maxed. Awake claims
 * the shared instance and OnDestroy releases it.
 */
#include "src/RealmOfResearchNamespace/UI/CategorySetter.h"

#include "engine/core/GameObject.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace RealmOfResearchNamespace::UI
{

Engine::Ref<CategorySetter> CategorySetter::instance;

void CategorySetter::Awake()
{
    if (instance)
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
}

void CategorySetter::OnDestroy()
{
    // A destroyed duplicate comes through here too and must not clear the first copy's claim.
    if (instance.Get() == this)
        instance = nullptr;
}

void CategorySetter::UpdateExpanders()
{
    CheckAndHide(expander1.Get(), expander1References);
    CheckAndHide(expander2.Get(), expander2References);
    CheckAndHide(expander3.Get(), expander3References);
    CheckAndHide(expander4.Get(), expander4References);
    CheckAndHide(expander5.Get(), expander5References);
    CheckAndHide(expander6.Get(), expander6References);
    CheckAndHide(expander7.Get(), expander7References);
    CheckAndHide(expander8.Get(), expander8References);
    CheckAndHide(expander9.Get(), expander9References);
}

void CategorySetter::CheckAndHide(Engine::GameObject* expander, const CardList& references)
{
    if (!references || !expander)
        return;
    if (!RealmOfResearchStaticReferences::HideMaxedResearches())
    {
        // Brings back a category that an earlier pass hid.
        expander->SetActive(true);
        return;
    }
    // An empty category counts as all maxed; a card without an upgrade never counts as maxed.
    bool allMaxed = true;
    for (const Engine::Ref<UpgradeSystem::UpgradeReferences>& reference : *references)
    {
        const UpgradeSystem::UpgradeReferences* card = reference.Get();
        // One such card is enough to keep the category, so the search stops at the first.
        if (!card || !card->upgrade || !card->upgrade->IsMaxed())
        {
            allMaxed = false;
            break;
        }
    }
    expander->SetActive(!allMaxed);
}

} // namespace RealmOfResearchNamespace::UI
