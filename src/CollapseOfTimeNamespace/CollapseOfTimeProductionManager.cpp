/*
 * Drives the realm from one Update: it counts the active cards, gives each its share of the
 * frame's research time, lets the Nexus fill and redraws its texts. Cards are held in two lists of
 * plain pointers, one of the known cards and one of those switched on, so a card has to leave
 * through UnregisterCard before it is gone. When a save is loaded, the known cards take their
 * records again, which brings the active list in line with it.
 */
#include "src/CollapseOfTimeNamespace/CollapseOfTimeProductionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/CollapseOfTimeNamespace/EntropyNexus.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/CotUpgradeReferences.h"

namespace CollapseOfTimeNamespace
{

using ::Corvanta::EventHandler;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using UpgradeSystem::CotUpgradeReferences;
using Refs = CollapseOfTimeStaticReferences;

Engine::Ref<CollapseOfTimeProductionManager> CollapseOfTimeProductionManager::Instance;

void CollapseOfTimeProductionManager::Awake()
{
    // A second copy returns before it touches Instance, so the first stays registered.
    if (Instance && Instance.Get() != this)
    {
        Engine::Destroy(GetGameObject());
        return;
    }
    Instance = this;
}

void CollapseOfTimeProductionManager::OnEnable()
{
    EventHandler::OnLoadData.Subscribe(this, &CollapseOfTimeProductionManager::CardsTakeRecords);
}

void CollapseOfTimeProductionManager::OnDisable()
{
    EventHandler::OnLoadData.Unsubscribe(this, &CollapseOfTimeProductionManager::CardsTakeRecords);
}

void CollapseOfTimeProductionManager::OnDestroy()
{
    // A second copy being destroyed must not clear the pointer to the first.
    if (Instance.Get() == this)
        Instance = nullptr;
}

void CollapseOfTimeProductionManager::CountActive()
{
    Refs::activeResearches = static_cast<int>(_cotUpgradeReferencesListToProcess.size());
}

void CollapseOfTimeProductionManager::AddCotUpgradeReference(CotUpgradeReferences& card)
{
    // Listing a card twice would hand it two shares of every frame.
    std::erase(_cotUpgradeReferencesListToProcess, &card);
    _cotUpgradeReferencesListToProcess.push_back(&card);
    // Counted at once too, so a card drawn before the next frame divides by the cards really on.
    CountActive();
}

void CollapseOfTimeProductionManager::RemoveCotUpgradeReference(CotUpgradeReferences& card)
{
    std::erase(_cotUpgradeReferencesListToProcess, &card);
    CountActive();
}

void CollapseOfTimeProductionManager::RegisterCard(CotUpgradeReferences& card)
{
    if (std::find(knownCards.begin(), knownCards.end(), &card) == knownCards.end())
        knownCards.push_back(&card);
}

void CollapseOfTimeProductionManager::UnregisterCard(CotUpgradeReferences& card)
{
    std::erase(knownCards, &card);
    RemoveCotUpgradeReference(card);
}

void CollapseOfTimeProductionManager::CardsTakeRecords()
{
    // A copy: a card taking its record adds itself to or removes itself from the active list.
    const std::vector<CotUpgradeReferences*> cards = knownCards;
    for (CotUpgradeReferences* card : cards)
        card->TakeRecordFromTree();
}

void CollapseOfTimeProductionManager::Update()
{
    // Done before the tab check, so the count is fresh on every tab and matches the list the share
    // is divided by.
    CountActive();
    if (StaticReferences::LayerTab() != SaveData::Tab::CollapseOfTime)
        return;
    const float timeScale = StaticReferences::TimeScale();
    const float frameTime = Engine::Time::DeltaTime();
    if (timeScale != 0.0f)
    {
        // With time scale 2 and 4 cards each gets 0.5; at a multiplier of 1.5 and a frame of 0.02
        // seconds the share is 0.015. With no card on, the division by zero gives no usable share,
        // but the loop below then has no card to hand it to.
        const float perCard = timeScale / static_cast<float>(Refs::activeResearches);
        const double share =
            std::abs(Refs::researchMultiplier * static_cast<double>(perCard)) * static_cast<double>(frameTime);
        // A copy: a card levelling up may redraw, and nothing it does may disturb this frame's shares.
        const std::vector<CotUpgradeReferences*> cards = _cotUpgradeReferencesListToProcess;
        for (CotUpgradeReferences* card : cards)
            card->IncrementTimeInvested(share);
        // The Nexus takes the whole frame time, undivided, and comes after the cards, so a
        // multiplier changed by its fills counts from the next frame.
        if (EntropyNexus* nexus = entropyNexus.Get())
            nexus->Produce(std::abs(timeScale * frameTime));
    }
    if (EntropyNexus* nexus = entropyNexus.Get())
        nexus->SetTexts();
}

} // namespace CollapseOfTimeNamespace
