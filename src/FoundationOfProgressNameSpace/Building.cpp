#include "src/FoundationOfProgressNameSpace/Building.h"

#include <cmath>
#include <stdexcept>

#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/Oracle.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/Utilities/CalcUtils.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::EventHandler;
using ::Corvanta::Oracle;
using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;
using Refs = FoundationOfProductionStaticReferences;

namespace
{

std::string N(double x)
{
    return CalcUtils::FormatNumber(x);
}

[[noreturn]] void NotImplemented(const char* member)
{
    throw std::logic_error(std::string("Building::") + member + " is not implemented for this tier");
}

// A price that is not a finite number never passes: the currencies are not clamped and would store it.
bool CanPay(double price, double currency)
{
    return std::isfinite(price) && price <= currency;
}

} // namespace

Building::Building() : tags{"FoPBuilding"}
{
}

std::vector<std::string> Building::GetTags() const
{
    return tags;
}

UpgradableStat* Building::GetStat(StatType statType)
{
    return buildingData ? buildingData->Stat(statType) : nullptr;
}

FopBuilding& Building::FopBuildingData()
{
    NotImplemented("FopBuildingData");
}

void Building::SetFopBuildingData(const FopBuilding&)
{
    NotImplemented("SetFopBuildingData");
}

FopBuilding& Building::FopBuildingCreatedData()
{
    NotImplemented("FopBuildingCreatedData");
}

void Building::SetFopBuildingCreatedData(const FopBuilding&)
{
    NotImplemented("SetFopBuildingCreatedData");
}

FopBuildingStats& Building::FopBuildingStatsData()
{
    NotImplemented("FopBuildingStatsData");
}

void Building::SetFopBuildingStatsData(const FopBuildingStats&)
{
    NotImplemented("SetFopBuildingStatsData");
}

double Building::RequiredCurrency()
{
    NotImplemented("RequiredCurrency");
}

void Building::SetRequiredCurrency(double)
{
    NotImplemented("SetRequiredCurrency");
}

double Building::ProducedCurrency()
{
    NotImplemented("ProducedCurrency");
}

void Building::SetProducedCurrency(double)
{
    NotImplemented("SetProducedCurrency");
}

bool Building::AutoBuy()
{
    NotImplemented("AutoBuy");
}

double Building::CachedProduction()
{
    UpgradableStat* stat = GetStat(StatType::FopProduction);
    return stat ? stat->CachedValue() : 0.0;
}

double Building::CachedCreation()
{
    UpgradableStat* stat = GetStat(StatType::FopCreation);
    return stat ? stat->CachedValue() : 0.0;
}

double Building::CachedCostMultiplier()
{
    UpgradableStat* stat = GetStat(StatType::FopCostMultiplier);
    return stat ? stat->CachedValue() : 1.0;
}

double Building::ContinuumMultiplier()
{
    if (!Refs::Ascended())
        return 1.0;
    // Purchased buildings only: a tier with none bought gets exactly the buff.
    return Refs::ContinuumProductionBuff() * (std::log10(FopBuildingData().NumberPurchased + 1.0) + 1.0);
}

double Building::Production()
{
    return CachedProduction() * FopBuildingData().NumberOwned() *
           (Refs::ResurgenceProductionMultiplier() * ContinuumMultiplier());
}

double Building::Creation()
{
    return CachedCreation() * FopBuildingData().NumberOwned() * Refs::ResurgenceProductionMultiplier();
}

double Building::Cost()
{
    return CalcUtils::BuyXCost(PurchaseAmount(), BaseCost(), CostExponent(), FopBuildingData().NumberPurchased,
                               CachedCostMultiplier());
}

int Building::PurchaseAmount()
{
    return CalcUtils::PurchaseAmount(RequiredCurrency(), BaseCost(), CostExponent(), FopBuildingData().NumberPurchased,
                                     CachedCostMultiplier());
}

int Building::AutoBuyAmount()
{
    return CalcUtils::AutoPurchaseAmount(RequiredCurrency(), BaseCost(), CostExponent(),
                                         FopBuildingData().NumberPurchased, 1.0);
}

double Building::BaseCost() const
{
    return buildingData ? buildingData->baseCost : 0.0;
}

double Building::CostExponent() const
{
    return buildingData ? buildingData->costExponent : 0.0;
}

bool Building::Creates() const
{
    return buildingData && buildingData->creates;
}

double Building::ProductionMultiplier()
{
    return Refs::ResurgenceProductionMultiplier() * ContinuumMultiplier();
}

bool Building::Affordable()
{
    return RequiredCurrency() >= Cost();
}

std::string Building::VoidLullString() const
{
    return TextColourStrings::ColourRed + "Void Lull" + TextColourStrings::EndColour;
}

void Building::Produce(float elapsedTime)
{
    // Both rates come from the counts as they stand before this step adds anything.
    const double production = Production();
    const double creation = Creation();
    const double elapsed = elapsedTime;

    const double produced = production * elapsed;
    SetProducedCurrency(ProducedCurrency() + produced);
    FopBuilding& own = FopBuildingData();
    FopBuildingStats& stats = FopBuildingStatsData();
    own.Produced += produced;
    stats.TotalProduction += produced;

    if (!Creates())
        return;
    const double created = creation * elapsed;
    FopBuildingCreatedData().NumberCreated += created;
    own.Created += created;
    stats.TotalCreated += created;
}

void Building::PurchaseBuildings()
{
    const int amount = PurchaseAmount();
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), FopBuildingData().NumberPurchased,
                                             CachedCostMultiplier());
    if (!CanPay(price, RequiredCurrency()))
        return;
    FopBuildingStatsData().TotalPurchased += amount;
    FopBuildingData().NumberPurchased += amount;
    SetRequiredCurrency(RequiredCurrency() - price);
    UpdateUI();
}

void Building::AutoPurchaseBuildings()
{
    const int amount = AutoBuyAmount();
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), FopBuildingData().NumberPurchased,
                                             CachedCostMultiplier());
    if (!CanPay(price, RequiredCurrency()) || !AutoBuy() || !Refs::AutoBuyEnabled())
        return;
    FopBuildingStatsData().TotalPurchased += amount;
    FopBuildingData().NumberPurchased += amount;
    SetRequiredCurrency(RequiredCurrency() - price);
    UpdateUI();
}

void Building::SetAutomatedBuildingsActive()
{
    BuildingReferences* row = buildingReferences.Get();
    if (!row)
        return;
    if (AutoBuy() && Refs::HideAutomatedBuildings())
    {
        row->GetGameObject().SetActive(false);
        return;
    }
    const auto& unlocks = StaticReferences::LiveTree().Unlocks;
    const auto found = unlocks.find(buildingUnlockKey);
    // A key the unlock manager has not written yet reads as locked.
    row->GetGameObject().SetActive(found != unlocks.end() && found->second);
}

void Building::SetBuildingNameText()
{
    BuildingReferences* row = buildingReferences.Get();
    if (!row || !row->buildingNameAnimator || !buildingData)
        return;
    const bool stopped = StaticReferences::TimeScale() == 0.0f;
    row->buildingNameAnimator->SetText(stopped ? "<shake>" + buildingData->buildingName : buildingData->buildingName);
}

std::string Building::AffordableString()
{
    return Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
}

// The row texts are rebuilt every frame on the tab, so they are appended into one reserved string each.

std::string Building::OwnedString()
{
    const FopBuilding& own = FopBuildingData();
    std::string text;
    text.reserve(192);
    text += TextColourStrings::ColourGreen;
    text += N(own.NumberOwned());
    text += TextColourStrings::EndColour;
    if (Creates())
    {
        text += " (+";
        text += TextColourStrings::ColourGreenAlt;
        text += N(own.NumberPurchased);
        text += TextColourStrings::EndColour;
        text += ")";
    }
    return text;
}

std::string Building::ProductionString()
{
    return ProductionString(Production(), Creation());
}

std::string Building::ProductionString(double production, double creation)
{
    if (StaticReferences::TimeScale() == 0.0f || production == 0.0)
        return "<b>Produces</b> | " + TextColourStrings::ColourRed + "N/A" + TextColourStrings::EndColour +
               "\n<b>Creates</b> | " + TextColourStrings::ColourRed + "N/A" + TextColourStrings::EndColour;
    std::string text;
    text.reserve(320);
    text += "<b>Produces</b> | ";
    text += TextColourStrings::ColourGreen;
    text += CalcUtils::FormatProduction(production);
    text += "</color> ";
    text += TextColourStrings::ColourGrey;
    text += buildingData->ProducedCurrencyString(std::abs(production - 1.0) > 0.001);
    text += " /s</color>";
    if (Creates())
    {
        text += '\n';
        text += CreationString(creation);
    }
    return text;
}

std::string Building::CreationString()
{
    return CreationString(Creation());
}

std::string Building::CreationString(double creation)
{
    std::string text;
    text.reserve(160);
    text += "<b>Creates</b> | ";
    text += TextColourStrings::ColourGreen;
    text += CalcUtils::FormatProduction(creation);
    text += "</color> ";
    text += TextColourStrings::ColourGrey;
    text += buildingData->ProducedBuildingString(std::abs(creation - 1.0) > 0.001);
    text += " /s</color>";
    return text;
}

std::string Building::AdditionalInfoString()
{
    const FopBuilding& own = FopBuildingData();
    const FopBuildingStats& stats = FopBuildingStatsData();
    const bool creates = Creates();
    std::string text;
    text.reserve(768);
    if (Refs::Ascended())
    {
        text += "<b>Continuum Multiplier</b> | ";
        text += Oracle::colorHighlight;
        text += N(ContinuumMultiplier());
        text += "</color>\n\n";
    }
    text += "<b>";
    text += buildingData->ProducedCurrencyString(own.Produced != 1.0);
    text += " Produced</b> | ";
    text += N(own.Produced);
    if (creates)
    {
        text += "\n<b>";
        text += buildingData->ProducedBuildingString(own.Created != 1.0);
        text += " Created</b> | ";
        text += N(own.Created);
    }
    text += "<line-height=120%>\n</line-height><b>Lifetime ";
    text += buildingData->ProducedCurrencyString(stats.TotalProduction != 1.0);
    text += " Produced</b> | ";
    text += N(stats.TotalProduction);
    if (creates)
    {
        text += "\n<b>Lifetime ";
        text += buildingData->ProducedBuildingString(stats.TotalCreated != 1.0);
        text += " Created</b> | ";
        text += N(stats.TotalCreated);
    }
    text += "<line-height=120%>";
    if (creates)
    {
        text += "\n</line-height><b>Lifetime Purchased</b> | ";
        text += N(stats.TotalPurchased);
    }
    else
    {
        text += "</line-height>";
    }
    return text;
}

std::string Building::UpgradesMathString()
{
    const std::string& highlight = Oracle::colorHighlight;
    std::string text;
    text.reserve(512);
    text += highlight;
    text += "<b>Production</b></color>\n";
    if (UpgradableStat* stat = GetStat(StatType::FopProduction))
        text += stat->CachedBreakdown();
    if (!Creates())
        return text;
    text += '\n';
    text += highlight;
    text += "<b>Creation</b></color>\n";
    if (UpgradableStat* stat = GetStat(StatType::FopCreation))
        text += stat->CachedBreakdown();
    text += "\n\n";
    text += highlight;
    text += "<b>Cost Multiplier</b></color>\n";
    if (UpgradableStat* stat = GetStat(StatType::FopCostMultiplier))
        text += stat->CachedBreakdown();
    return text;
}

std::string Building::CostString()
{
    return CostString(Cost());
}

std::string Building::CostString(double price)
{
    const double currency = RequiredCurrency();
    const std::string& affordable =
        currency >= price ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
    std::string text;
    text.reserve(320);
    text += "<b>Cost</b> | ";
    text += affordable;
    text += N(currency);
    text += "</color>/ ";
    text += affordable;
    text += N(price);
    text += "</color> ";
    text += TextColourStrings::ColourGrey;
    // The unit stays open to the end of the text, as the row has always shown it.
    text += buildingData->RequiredCurrencyString(true);
    return text;
}

void Building::UpdateUI()
{
    BuildingReferences* row = buildingReferences.Get();
    if (!row || !buildingData)
        return;
    if (row->owned)
        row->owned->SetText(OwnedString());
    if (row->production)
        row->production->SetText(ProductionString(Production(), Creation()));
    if (row->additionalInfo)
        row->additionalInfo->SetText(AdditionalInfoString());
    if (row->upgradesMathBaseProduction)
        row->upgradesMathBaseProduction->SetText(UpgradesMathString());
    if (!Creates())
        return;

    const int amount = PurchaseAmount();
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), FopBuildingData().NumberPurchased,
                                             CachedCostMultiplier());
    if (row->buyButtonText)
        row->buyButtonText->SetText("Buy (" + std::to_string(amount) + ")");
    if (row->buyButton)
        row->buyButton->SetInteractable(RequiredCurrency() >= price);
    if (row->cost)
        row->cost->SetText(CostString(price));
}

void Building::OnEnable()
{
    FoundationOfProductionEvents::UpdateUI.Subscribe(this, &Building::UpdateUI);
    FoundationOfProductionEvents::AutomatedBuildingsHideShow.Subscribe(this, &Building::SetAutomatedBuildingsActive);
    EventHandler::UpdateTextsForTimeScaleEvent.Subscribe(this, &Building::SetBuildingNameText);
    InvokeRepeating(
        "AutoPurchaseBuildings", [this] { AutoPurchaseBuildings(); }, 0.0f, AutoBuyInterval);
    Register();
}

void Building::OnDisable()
{
    FoundationOfProductionEvents::UpdateUI.Unsubscribe(this, &Building::UpdateUI);
    FoundationOfProductionEvents::AutomatedBuildingsHideShow.Unsubscribe(this, &Building::SetAutomatedBuildingsActive);
    EventHandler::UpdateTextsForTimeScaleEvent.Unsubscribe(this, &Building::SetBuildingNameText);
    CancelInvoke("AutoPurchaseBuildings");
    Unregister();
}

void Building::Start()
{
    if (buildingData)
        buildingData->CacheStats();
    SetBuildingNameText();
    if (!Creates())
        return;
    if (BuildingReferences* row = buildingReferences.Get(); row && row->buyButton)
        row->buyButton->onClick.AddListener(this, &Building::PurchaseBuildings);
    UpdateUI();
}

} // namespace FoundationOfProgressNameSpace
