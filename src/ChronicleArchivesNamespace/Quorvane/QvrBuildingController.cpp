/*
 * Runs one building's economy: it prices and buys units with Cash, turns the units held into bots
 * or units of another building, and writes the row's texts. The counts live in the asset's save
 * data and the Cash in QvrStaticReferences, so the controller holds no amounts of its own. Buy and
 * UpdateTexts both take a purchase amount first and price exactly that amount, and Buy then raises
 * the event that redraws the subscribed rows. Without an asset, Produce and Buy do nothing.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBuildingController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrEvents.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrFacilityReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrScriptables/QvrBuildingData.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

double QvrBuildingController::Purchased() const
{
    return buildingData ? buildingData->BuildingSaveData().PurchaseData.Purchased : 0.0;
}

// Writes the save data without raising UpdateUI, so a caller that wants the row redrawn must do
// that itself, as Buy does.
void QvrBuildingController::SetPurchased(double value)
{
    if (buildingData)
        buildingData->BuildingSaveData().PurchaseData.Purchased = value;
}

double QvrBuildingController::Count() const
{
    return buildingData ? buildingData->BuildingSaveData().PurchaseData.Count() : 0.0;
}

// A missing asset or stat yields 0. A cached value of 2 with a count of 5 gives 10.
double QvrBuildingController::Production()
{
    UpgradableStat* stat = GetStat(StatType::QvrProduction);
    return stat ? stat->CachedValue() * Count() : 0.0;
}

// Only the units bought raise the price, and the cost-multiplier stat is never part of it.
double QvrBuildingController::Cost() const
{
    if (!buildingData)
        return 0.0;
    return CalcUtils::BuyXCost(PurchaseAmount(), buildingData->BaseCost, buildingData->CostExponent, Purchased(), 1.0);
}

// The amount depends on the Cash held and the units bought so far, so it can change from call to
// call; Buy and UpdateTexts therefore take it once and reuse it for the price.
int QvrBuildingController::PurchaseAmount() const
{
    if (!buildingData)
        return 1;
    return CalcUtils::PurchaseAmount(QvrStaticReferences::Cash(), buildingData->BaseCost, buildingData->CostExponent,
                                     Purchased(), 1.0);
}

// Without an asset Cost() is 0, so this is true for any Cash not below 0; Buy has its own asset
// check.
bool QvrBuildingController::Affordable() const
{
    return QvrStaticReferences::Cash() >= Cost();
}

std::string QvrBuildingController::AffordableString() const
{
    return Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
}

void QvrBuildingController::Produce(float timeScale)
{
    if (!buildingData)
        return;
    const double produced = Production() * timeScale;
    // Output for another building is added to Created, not Purchased, so it does not raise that
    // building's price. A count of 5 at 0.2 each with a timeScale of 0.5 adds 0.5.
    if (producesBots)
        QvrStaticReferences::SetBots(QvrStaticReferences::Bots() + produced);
    else if (buildingData->ProducedBuilding)
        buildingData->ProducedBuilding->BuildingSaveData().PurchaseData.Created += produced;
}

void QvrBuildingController::Buy()
{
    if (!buildingData)
        return;
    const int amount = PurchaseAmount();
    const double price =
        CalcUtils::BuyXCost(amount, buildingData->BaseCost, buildingData->CostExponent, Purchased(), 1.0);
    // Tests the same price that is subtracted below, so a purchase cannot take Cash below 0.
    if (QvrStaticReferences::Cash() < price)
        return;
    QvrStaticReferences::SetCash(QvrStaticReferences::Cash() - price);
    // Changed only after price was worked out, since the price is based on the units bought before
    // this purchase.
    SetPurchased(Purchased() + amount);
    QvrEvents::OnUpdateUI();
}

// Shows the full count with the bought units in brackets: a Count() of 12 and a Purchased() of 5
// read as 12(+5), colours aside.
void QvrBuildingController::UpdateAmountText()
{
    QvrFacilityReferences* row = facilityReferences.Get();
    if (!row || !row->owned)
        return;
    TextPieces::Assign(_text, TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(_text, Count());
    TextPieces::Append(_text, "</color>(+", TextColourStrings::ColourGreenAlt);
    CalcUtils::AppendNumber(_text, Purchased());
    row->owned->SetText(TextPieces::Append(_text, "</color>)"));
}

void QvrBuildingController::UpdateTexts()
{
    QvrFacilityReferences* row = facilityReferences.Get();
    if (!row || !buildingData)
        return;
    if (Engine::Text* text = row->production.Get())
    {
        TextPieces::Assign(_text, "<b>Producing</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendProduction(_text, Production());
        text->SetText(TextPieces::Append(_text, "</color> ", TextColourStrings::ColourGrey, "/s"));
    }
    const int amount = PurchaseAmount();
    const double price =
        CalcUtils::BuyXCost(amount, buildingData->BaseCost, buildingData->CostExponent, Purchased(), 1.0);
    if (Engine::Text* text = row->cost.Get())
    {
        const double cash = QvrStaticReferences::Cash();
        const std::string& affordable =
            cash >= price ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
        TextPieces::Assign(_text, "<b>Cost</b> | $", affordable);
        CalcUtils::AppendNumber(_text, cash);
        TextPieces::Append(_text, "</color>/ ", affordable);
        CalcUtils::AppendNumber(_text, price);
        text->SetText(TextPieces::Append(_text, "</color> ", TextColourStrings::ColourGrey));
    }
    // This refills _text, so it must run after the cost text has been handed over and before the
    // button text is begun.
    UpdateAmountText();
    if (Engine::Text* text = row->buyButtonText.Get())
    {
        TextPieces::Assign(_text, "Buy (");
        Format::AppendInteger(_text, amount);
        text->SetText(TextPieces::Append(_text, ")"));
    }
}

std::vector<std::string> QvrBuildingController::GetTags() const
{
    return buildingData ? buildingData->tags : std::vector<std::string>{};
}

UpgradableStat* QvrBuildingController::GetStat(StatType statType)
{
    return buildingData ? buildingData->Stat(statType) : nullptr;
}

void QvrBuildingController::OnEnable()
{
    QvrEvents::UpdateUI.Subscribe(this, &QvrBuildingController::UpdateTexts);
    Register();
}

void QvrBuildingController::OnDisable()
{
    QvrEvents::UpdateUI.Unsubscribe(this, &QvrBuildingController::UpdateTexts);
    Unregister();
}

void QvrBuildingController::Start()
{
    // The cached stats have to be filled before UpdateTexts calls Production(), which reads
    // CachedValue().
    if (buildingData)
        buildingData->CacheStats();
    if (QvrFacilityReferences* row = facilityReferences.Get())
    {
        if (Engine::Button* button = row->buyButton.Get())
            button->onClick.AddListener(this, &QvrBuildingController::Buy);
        if (Engine::Text* name = row->Name.Get(); name && buildingData)
            name->SetText(buildingData->BuildingName);
    }
    UpdateTexts();
    Register();
}

// Cash can change between redraws, so the button is tested every frame; a hidden row skips the
// price calculation.
void QvrBuildingController::Update()
{
    QvrFacilityReferences* row = facilityReferences.Get();
    if (!row || !row->GetGameObject().ActiveInHierarchy())
        return;
    if (Engine::Button* button = row->buyButton.Get())
        button->SetInteractable(Affordable());
}

} // namespace ChronicleArchivesNamespace::Quorvane
