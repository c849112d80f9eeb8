#include "src/UnlockNexus/UnlockData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/UnlockNexus/UnlockCardReferences.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/UnlockNexus/UnlockManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/WidgetText.h"

namespace UnlockNexus
{

using ::Corvanta::Utilities::WidgetText;

void UnlockData::Setup()
{
    for (const auto& object : UnlockedObjects)
        if (Engine::GameObject* target = object.Get())
            target->SetActive(Unlocked);
    for (const auto& object : LockedObjects)
        if (Engine::GameObject* target = object.Get())
            target->SetActive(!Unlocked);
    for (UpgradeSystem::UpgradeSo* upgrade : UpgradesToEnable)
        if (upgrade)
            upgrade->isUnlocked = Unlocked;

    if (Unlocked)
    {
        if (UnlockCardReferences* card = unlockCard.Get())
            Engine::Destroy(card->GetGameObject());
        // Leaves the entry without a card reference, so a later Setup has nothing to destroy
        // again.
        unlockCard.Reset();
        return;
    }
    Engine::Transform* parent = ParentForUnlock.Get();
    // An existing card is kept, so repeated calls while locked do not stack up copies. Its texts
    // are not refreshed on this path; that takes a call to SetupUnlockCard.
    if (!parent || unlockCard)
        return;
    UnlockManager* manager = UnlockManager::Instance.Get();
    const UnlockCardReferences* cardTemplate = manager ? manager->unlockCardTemplate.Get() : nullptr;
    if (!cardTemplate)
        return;
    Engine::GameObject& parentObject = parent->GetGameObject();
    UnlockCardReferences& card = parentObject.OwnerScene().Instantiate(*cardTemplate, &parentObject);
    // The template waits inactive; its copies are the cards on screen.
    card.GetGameObject().SetName("UnlockCard." + UnlockKeyNames::Name(ID));
    card.GetGameObject().SetActive(true);
    unlockCard = &card;
    SetupUnlockCard();
}

void UnlockData::SetupUnlockCard()
{
    UnlockCardReferences* card = unlockCard.Get();
    if (!card)
        return;
    WidgetText::Set(card->unlockName, DisplayName);
    WidgetText::Set(card->unlockDescription, Description);
    WidgetText::Set(card->unlockCondition, Condition);
}

void UnlockData::Unlock()
{
    // Has to be tested before Unlocked is set below, or the highlight would never be switched on.
    if (TabHighlight && !Unlocked)
        if (Engine::GameObject* highlight = TabHighlightObject.Get())
            highlight->SetActive(true);
    Unlocked = true;
    Setup();
}

void UnlockData::CheckChildUnlocks()
{
    UnlockManager* manager = UnlockManager::Instance.Get();
    if (!manager)
        return;
    // A copy: a child walked now may not change the list being walked.
    const std::vector<UnlockKeys> children = NextUnlockIds;
    for (UnlockKeys child : children)
        manager->CheckUnlock(child);
}

} // namespace UnlockNexus
