/*
 * Counts the copies of one card, turns them into upgrade levels and shows the result. EarnCards
 * adds copies to the save record, CheckForLevelUp spends them against Threshold as often as they
 * suffice, and SetTexts and SetFill redraw from the same record. cardSaveData points into the live
 * save tree, so it has to be bound before anything is counted and bound again when the tree is
 * replaced.
 */
#include "src/ChronicleArchivesNamespace/CardReferences.h"

#include <cmath>

#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/EventHandler.h"
#include "src/TextColourStrings.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace ChronicleArchivesNamespace
{

using ::Corvanta::SaveData::TextColourStrings;

std::optional<std::int64_t> CardReferences::Threshold() const
{
    if (!upgrade)
        return std::nullopt;
    // A price of 12.9 asks for 12 copies; 0.9 floors to 0 and yields no threshold.
    const double price = std::floor(upgrade->GetCurrentCost());
    // 2^63 is the first double that no 64-bit count holds; a price below 1 would level forever on nothing.
    constexpr double Beyond = 9223372036854775808.0;
    if (!(price >= 1.0 && price < Beyond))
        return std::nullopt;
    return static_cast<std::int64_t>(price);
}

void CardReferences::EarnCards(int amount)
{
    // Copies can arrive before Start has run, for instance on a card not yet shown, so the record
    // is bound on demand.
    if (!cardSaveData)
        SetUpgradeData();
    cardSaveData->CardCount += amount;
    CheckForLevelUp();
    SetTexts();
}

void CardReferences::CheckForLevelUp()
{
    if (!cardSaveData)
        SetUpgradeData();
    UpgradeSystem::UpgradeManager* manager = UpgradeSystem::UpgradeManager::Instance.Get();
    std::optional<std::int64_t> threshold = Threshold();
    // The price is asked again after every level because it depends on the level. With 25 copies
    // and prices 10, 12 and 14, two levels are gained and 3 copies remain. Without a manager
    // nothing is spent, and the copies wait for a later check.
    while (manager && threshold && cardSaveData->CardCount >= *threshold)
    {
        cardSaveData->CardCount -= *threshold;
        manager->IncrementUpgradeLevel(*upgrade);
        threshold = Threshold();
    }
    if (updateTimeScale)
        if (TimeManagement::TimeManager* clock = TimeManagement::TimeManager::timeManager.Get())
            clock->SetTimeScale();
    SetFill();
}

void CardReferences::SetFill()
{
    if (!cardLevelFill || !cardSaveData)
        return;
    const std::optional<std::int64_t> threshold = Threshold();
    // A threshold is at least 1, so the division is never by zero; a level out of reach shows an
    // empty bar.
    cardLevelFill->SetFillAmount(
        threshold ? static_cast<float>(cardSaveData->CardCount) / static_cast<float>(*threshold) : 0.0f);
}

void CardReferences::SetUpgradeData()
{
    // try_emplace keeps an existing record: the copies held are never replaced.
    cardSaveData = &ChronicleArchiveStaticReferences::CardSaveData().try_emplace(guid).first->second;
}

void CardReferences::SetTexts()
{
    if (!upgrade || !cardSaveData)
        return;
    if (cardName)
        cardName->SetText(upgrade->Name());
    if (cardDescription)
        cardDescription->SetText(upgrade->description);
    if (cardLevel)
        cardLevel->SetText("Level | " + TextColourStrings::ColourGreen + std::to_string(upgrade->GetCurrentLevel()) +
                           TextColourStrings::EndColour);
    if (cardLevelText)
    {
        const std::optional<std::int64_t> threshold = Threshold();
        cardLevelText->SetText(TextColourStrings::ColourGreen + std::to_string(cardSaveData->CardCount) +
                               TextColourStrings::EndColour + " / " + TextColourStrings::ColourHighlight +
                               (threshold ? std::to_string(*threshold) : std::string("Infinity")) +
                               TextColourStrings::EndColour);
    }
}

void CardReferences::OnLoadData()
{
    // Binding comes first, since SetTexts would otherwise read the record of the replaced tree.
    SetUpgradeData();
    SetTexts();
}

void CardReferences::FlipCard()
{
    // False shows the front and true the back; SetStatus applies the change to the two objects.
    _flipStatus = !_flipStatus;
    SetStatus();
}

void CardReferences::SetStatus()
{
    if (front)
        front->SetActive(!_flipStatus);
    if (back)
        back->SetActive(_flipStatus);
}

void CardReferences::SetName()
{
    if (!upgrade)
        return;
    if (cardName)
        cardName->SetText(upgrade->Name());
    GetGameObject().SetName(upgrade->Name() + "_Card");
}

// Copies are keyed by the guid, so a card given a new one binds to another record and leaves the
// copies under the old guid behind.
void CardReferences::CreateGuid()
{
    guid = UpgradeSystem::UpgradeSo::NewGuid();
}

void CardReferences::OnEnable()
{
    ::Corvanta::EventHandler::OnLoadData.Subscribe(this, &CardReferences::OnLoadData);
    // A card hidden with its tab misses the loads of that time (an import from the hub): it takes the live record
    // again whenever it is shown, so it never counts copies into a replaced tree.
    if (HasStarted())
        OnLoadData();
}

void CardReferences::OnDisable()
{
    ::Corvanta::EventHandler::OnLoadData.Unsubscribe(this, &CardReferences::OnLoadData);
}

void CardReferences::Start()
{
    SetStatus();
    if (flipButton)
        flipButton->onClick.AddListener(this, &CardReferences::FlipCard);
    // OnEnable skips its load step before the first start, so the record is bound here, ahead of
    // SetTexts and SetFill, which both do nothing without it.
    SetUpgradeData();
    SetTexts();
    SetFill();
}

} // namespace ChronicleArchivesNamespace
