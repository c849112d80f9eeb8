/*
 * While enabled, answers the maxed-research event by calling SetActive on each upgrade card in its
 * scene. The cards are searched for again each time, so ones added since the last event are
 * included.
 */
#include "src/RealmOfResearchNamespace/UI/UpgradeEnabledSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"
#include "src/UpgradeSystem/UpgradeReferences.h"

namespace RealmOfResearchNamespace::UI
{

void UpgradeEnabledSetter::OnEnable()
{
    RealmOfResearchEvents::SetMaxedResearches.Subscribe(this, &UpgradeEnabledSetter::SetEnabled);
}

void UpgradeEnabledSetter::OnDisable()
{
    RealmOfResearchEvents::SetMaxedResearches.Unsubscribe(this, &UpgradeEnabledSetter::SetEnabled);
}

void UpgradeEnabledSetter::SetEnabled()
{
    _upgrades.clear();
    // The true argument takes in inactive cards, which have to be found before they can be shown
    // again.
    for (UpgradeSystem::UpgradeReferences* card :
         GetGameObject().OwnerScene().FindObjectsOfType<UpgradeSystem::UpgradeReferences>(true))
        _upgrades.emplace_back(card);
    for (const Engine::Ref<UpgradeSystem::UpgradeReferences>& reference : _upgrades)
    {
        if (UpgradeSystem::UpgradeReferences* card = reference.Get())
            card->SetActive();
    }
}

} // namespace RealmOfResearchNamespace::UI
