/*
 * Runs a research card between the save tree and its widgets. Start binds the record, caches the
 * price and draws the texts; from then on IncrementTimeInvested adds time, buys a level once the
 * price is reached and redraws. boundTree remembers which tree the record pointer came from, and
 * Record() compares it with the live one, so a replaced tree is noticed at the next access. The
 * purchase test, the remaining time and the bar all read the cached price, so it has to be
 * refreshed after a level change.
 */
#include "src/UpgradeSystem/CotUpgradeReferences.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeProductionManager.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/SaveData/CotUpgradeSaveData.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace UpgradeSystem
{

using ::CollapseOfTimeNamespace::CollapseOfTimeProductionManager;
using ::Corvanta::SaveData::CotUpgradeSaveData;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using CotRefs = ::CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;

namespace
{
// A remaining time below this many real seconds shows its hundredths.
constexpr double DecimalsBelowSeconds = 60.0;
} // namespace

CotUpgradeSaveData& CotUpgradeReferences::Record()
{
    // TakeRecordFromTree can come back here through SetTextsAndProgress; the recursion ends
    // because SetUpgradeData has already set boundTree to the live tree.
    if (!cotUpgradeSaveData || boundTree != &StaticReferences::LiveTree())
        TakeRecordFromTree();
    return *cotUpgradeSaveData;
}

void CotUpgradeReferences::SetUpgradeData()
{
    // try_emplace adds a new record only when the guid has none.
    cotUpgradeSaveData = &CotRefs::CotUpgrades().try_emplace(guid).first->second;
    boundTree = &StaticReferences::LiveTree();
}

void CotUpgradeReferences::SetButtonState()
{
    // Reads the pointer directly rather than through Record(), so a card that is not bound yet
    // counts as switched off.
    const bool active = cotUpgradeSaveData && cotUpgradeSaveData->IsActive;
    if (CollapseOfTimeProductionManager* driver = CollapseOfTimeProductionManager::Instance.Get())
    {
        if (active)
            driver->AddCotUpgradeReference(*this);
        else
            driver->RemoveCotUpgradeReference(*this);
    }
    if (Engine::Text* text = activatebuttonText.Get())
        text->SetText(active ? "Deactivate" : "Activate");
}

void CotUpgradeReferences::CacheCost()
{
    _cachedUpgradeCost = upgrade ? upgrade->GetCurrentCost() : 0.0;
}

void CotUpgradeReferences::UpdateTitleText()
{
    if (!upgrade)
        return;
    if (Engine::Text* text = TitleText.Get())
        text->SetText(Format::Composite("<b>{0}</b> | Level {1}", upgrade->upgradeName, upgrade->GetCurrentLevel()));
}

void CotUpgradeReferences::SetTextsAndProgress()
{
    const double invested = Record().TimeInvested;
    // The speed is treated as split evenly between the active researches: price 600, invested 150,
    // 3 active and speed 2 give 450 * 3 / 2 = 675 research seconds.
    const double speed = CotRefs::researchMultiplier;
    // With no research speed the card receives nothing: its wait is endless, never 0 / 0.
    const double remaining =
        speed == 0.0 ? std::numeric_limits<double>::infinity()
                     : (_cachedUpgradeCost - invested) * static_cast<double>(CotRefs::activeResearches) / speed;
    if (Engine::Text* text = TimeRemainingText.Get())
    {
        // The time scale turns game seconds into real ones for the threshold: 90 remaining at
        // scale 2 is 45 real seconds, so hundredths are shown.
        const double scale = std::abs(static_cast<double>(StaticReferences::TimeScale()));
        const bool decimals = remaining / scale < DecimalsBelowSeconds;
        TextPieces::Assign(_text, "<b>Time Remaining</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendTimeRemaining(_text, remaining, decimals, true, true);
        text->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
    }
    if (Engine::Image* bar = FillBar.Get())
        bar->SetFillAmount(static_cast<float>(1.0 - invested / _cachedUpgradeCost));
}

void CotUpgradeReferences::IncrementTimeInvested(double time)
{
    CotUpgradeSaveData& record = Record();
    record.TimeInvested += time;
    // An if, not a loop: a surplus that also covers the next price waits for the next call.
    // Without a manager the time stays invested and the purchase is tried again then.
    if (upgrade && record.TimeInvested >= _cachedUpgradeCost)
    {
        if (UpgradeManager* manager = UpgradeManager::Instance.Get())
        {
            manager->IncrementUpgradeLevel(*upgrade);
            // The old price must come off before CacheCost replaces it. With 130 invested at a
            // price of 100, 30 carry over to the next level.
            record.TimeInvested -= _cachedUpgradeCost;
            CacheCost();
            UpdateTitleText();
        }
    }
    SetTextsAndProgress();
}

void CotUpgradeReferences::OnbuttonPressed()
{
    // Going through Record() makes the toggle land in the live tree even if it was replaced since
    // the last access.
    CotUpgradeSaveData& record = Record();
    record.IsActive = !record.IsActive;
    SetButtonState();
}

void CotUpgradeReferences::CreateGuid()
{
    // The saved record is keyed by the guid, so replacing an existing one would cut the card off
    // from its progress.
    if (!guid.empty())
    {
        Engine::Log::Info("Guid Exists", this);
        return;
    }
    guid = UpgradeSo::NewGuid();
}

void CotUpgradeReferences::TakeRecordFromTree()
{
    SetUpgradeData();
    // Before Start has run, binding is enough; Start sets the button, price and texts itself.
    if (!started)
        return;
    SetButtonState();
    CacheCost();
    UpdateTitleText();
    SetTextsAndProgress();
}

void CotUpgradeReferences::OnEnable()
{
    // A card that was off while the tree was replaced takes the new tree's record when it comes back.
    if (started && boundTree != &StaticReferences::LiveTree())
        TakeRecordFromTree();
}

void CotUpgradeReferences::Start()
{
    if (CollapseOfTimeProductionManager* driver = CollapseOfTimeProductionManager::Instance.Get())
        driver->RegisterCard(*this);
    SetUpgradeData();
    SetButtonState();
    if (Engine::Button* button = Activatebutton.Get())
        button->onClick.AddListener(this, &CotUpgradeReferences::OnbuttonPressed);
    CacheCost();
    UpdateTitleText();
    SetTextsAndProgress();
    if (upgrade)
        if (Engine::Text* text = DescriptionText.Get())
            text->SetText(upgrade->description);
    // Set last, so that a rebind before this point only swaps the record.
    started = true;
}

void CotUpgradeReferences::OnDestroy()
{
    if (CollapseOfTimeProductionManager* driver = CollapseOfTimeProductionManager::Instance.Get())
        driver->UnregisterCard(*this);
}

} // namespace UpgradeSystem
