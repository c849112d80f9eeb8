/*
 * Runs one research tier. Produce turns the owned count into currency or into units of another
 * tier, the purchase methods spend currency on more units, and UpdateUI writes the results to the
 * tier's row. Counts and currencies are reached through virtual accessors that a tier class
 * overrides, while the balance numbers come from the buildingData asset. OnEnable hooks up the
 * events and the auto-buy timer, OnDisable undoes both, and Start fills the row and wires the buy
 * button. Manual and automatic purchases both end in Buy.
 */
#include "src/RealmOfResearchNamespace/Researcher.h"

#include <cmath>
#include <stdexcept>

#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/FopConsumptionManager.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"
#include "src/RealmOfResearchNamespace/ResearchScriptables/ResearchData.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::EventHandler;
using ::Corvanta::SaveData::RorBuilding;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using FoundationOfProgressNameSpace::BuildingReferences;
using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;

namespace
{

// Being noreturn lets the value-returning accessors below end in this call without a return
// statement.
[[noreturn]] void NotImplemented(const char* member)
{
    throw std::logic_error(std::string("Researcher::") + member + " is not implemented for this tier");
}

// A price that is not a finite number never passes: a NaN price would slip past a "currency < price" test and the
// clamping setter would then store the largest double.
bool CanPay(double price, double currency)
{
    // Equality passes, so a price of 50 with 50 in hand is paid and leaves 0.
    return std::isfinite(price) && price <= currency;
}

} // namespace

// The accessors from here to AutoBuy throw instead of returning a default, so a tier class that
// leaves one unbound fails at its first use rather than working on a wrong number.
RorBuilding& Researcher::BuildingData()
{
    NotImplemented("BuildingData");
}

void Researcher::SetBuildingData(const RorBuilding&)
{
    NotImplemented("SetBuildingData");
}

RorBuilding& Researcher::BuildingCreatedData()
{
    NotImplemented("BuildingCreatedData");
}

void Researcher::SetBuildingCreatedData(const RorBuilding&)
{
    NotImplemented("SetBuildingCreatedData");
}

double Researcher::RequiredCurrency()
{
    NotImplemented("RequiredCurrency");
}

void Researcher::SetRequiredCurrency(double)
{
    NotImplemented("SetRequiredCurrency");
}

// A creating tier can leave this pair unbound, since Produce touches it only when Creates is
// false.
double Researcher::ProducedCurrency()
{
    NotImplemented("ProducedCurrency");
}

void Researcher::SetProducedCurrency(double)
{
    NotImplemented("SetProducedCurrency");
}

bool Researcher::AutoBuy()
{
    NotImplemented("AutoBuy");
}

// This getter and the three after it read as zero without an asset.
double Researcher::BaseCost() const
{
    return buildingData ? buildingData->baseCost : 0.0;
}

double Researcher::CostExponent() const
{
    return buildingData ? buildingData->costExponent : 0.0;
}

double Researcher::BaseProduction() const
{
    return buildingData ? buildingData->baseProduction : 0.0;
}

double Researcher::BaseCreation() const
{
    return buildingData ? buildingData->baseCreation : 0.0;
}

bool Researcher::Creates() const
{
    // False without an asset, in which case Start adds no buy listener.
    return buildingData && buildingData->creates;
}

double Researcher::ConsumptionBuff() const
{
    // Without a manager the factor is exactly 1 and the rates stay as they are; a multiplier of
    // 0.25 gives 1.25.
    const FopConsumptionManager* consumption = fopConsumptionManager.Get();
    return 1.0 + (consumption ? consumption->GetResearcherMultiplier(researcherType) : 0.0);
}

double Researcher::Production()
{
    // A base of 2 with 10 owned, a continuum multiplier of 3 and a buff of 1.25 gives 2 * 10 * 3 *
    // 1.25 = 75 per scaled second.
    return BaseProduction() * BuildingData().NumberOwned() * FopRefs::ContinuumRealmOfResearchMultiplier() *
           ConsumptionBuff();
}

double Researcher::Creation()
{
    return BaseCreation() * BuildingData().NumberOwned() * FopRefs::ContinuumRealmOfResearchMultiplier() *
           ConsumptionBuff();
}

// The price curve follows NumberPurchased alone, so units that another tier created do not make
// the next purchase dearer.
int Researcher::PurchaseAmount()
{
    // The research tiers have no cost-multiplier stat.
    return CalcUtils::PurchaseAmount(RequiredCurrency(), BaseCost(), CostExponent(), BuildingData().NumberPurchased,
                                     1.0);
}

double Researcher::Cost()
{
    // This is the total for the amount PurchaseAmount picks, not the price of one unit, so it can
    // move with the currency as well as with the purchase count.
    return CalcUtils::BuyXCost(PurchaseAmount(), BaseCost(), CostExponent(), BuildingData().NumberPurchased, 1.0);
}

bool Researcher::Affordable()
{
    return RequiredCurrency() >= Cost();
}

std::string Researcher::AffordableString()
{
    return Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
}

// The automatic amount comes from a separate calculation and can differ from the amount on the
// button, so it needs its own price.
int Researcher::AutoBuyAmount()
{
    return CalcUtils::AutoPurchaseAmount(RequiredCurrency(), BaseCost(), CostExponent(), BuildingData().NumberPurchased,
                                         1.0);
}

void Researcher::Produce(float elapsedTime)
{
    const double elapsed = elapsedTime;
    if (!Creates())
    {
        // A rate of 75 over a frame of 0.02 scaled seconds adds 1.5.
        SetProducedCurrency(ProducedCurrency() + Production() * elapsed);
        return;
    }
    // The units go to NumberCreated of the other record, not to NumberPurchased, so that tier's
    // price does not rise.
    BuildingCreatedData().NumberCreated += Creation() * elapsed;
}

// The caller must have worked out the price beforehand and passed it through CanPay. Nothing is
// checked here, and once NumberPurchased has risen Cost returns a different number.
void Researcher::Buy(int amount, double price)
{
    BuildingData().NumberPurchased += amount;
    SetRequiredCurrency(RequiredCurrency() - price);
    // Comes last so that a handler reads the new count and the reduced currency.
    RealmOfResearchEvents::OnUpdateUI();
}

void Researcher::PurchaseBuildings()
{
    // The count and the price come from the same state.
    const int amount = PurchaseAmount();
    // Priced from the amount above instead of through Cost, which would work out the amount a
    // second time.
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), BuildingData().NumberPurchased, 1.0);
    // A refused purchase leaves the count, the currency and the row untouched.
    if (!CanPay(price, RequiredCurrency()))
        return;
    Buy(amount, price);
}

void Researcher::AutoPurchaseBuildings()
{
    // The manual price is the first gate, and AutoBuy is asked only when that price can be paid.
    if (!CanPay(Cost(), RequiredCurrency()) || !AutoBuy())
        return;
    const int amount = AutoBuyAmount();
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), BuildingData().NumberPurchased, 1.0);
    // The automatic amount has its own total, so passing the first gate does not settle this one.
    if (!CanPay(price, RequiredCurrency()))
        return;
    Buy(amount, price);
}

void Researcher::SetBuildingNameText()
{
    BuildingReferences* row = buildingReferences.Get();
    if (!row || !row->buildingNameAnimator || !buildingData)
        return;
    const float timeScale = StaticReferences::TimeScale();
    // NaN compares unequal to zero, so it needs its own test to count as stopped.
    const bool stopped = timeScale == 0.0f || std::isnan(timeScale);
    row->buildingNameAnimator->SetText(stopped ? "<shake>" + buildingData->researcherName
                                               : buildingData->researcherName);
}

// The three string getters build in a fresh string, so calling them leaves the _text buffer of
// UpdateUI alone.
std::string Researcher::OwnedString()
{
    std::string text;
    return AppendOwned(text);
}

std::string Researcher::ProductionString()
{
    std::string text;
    return AppendProduction(text);
}

std::string Researcher::CreationString()
{
    std::string text;
    return AppendCreation(text);
}

std::string& Researcher::AppendOwned(std::string& text)
{
    const RorBuilding& own = BuildingData();
    TextPieces::Append(text, TextColourStrings::ColourGreen, "-");
    CalcUtils::AppendNumber(text, own.NumberOwned());
    TextPieces::Append(text, TextColourStrings::EndColour);
    // With 12 owned and 3 purchased a creating tier reads -12 (-3) in outline; a producing tier
    // ends after the first number.
    if (Creates())
    {
        TextPieces::Append(text, " (", TextColourStrings::ColourGreenAlt, "-");
        CalcUtils::AppendNumber(text, own.NumberPurchased);
        TextPieces::Append(text, TextColourStrings::EndColour, ")");
    }
    return text;
}

// A rate of 1.0005 takes the singular name, while 0 and 0.5 take the plural. A rate of 1 at time
// scale 2 can therefore show 2 with the singular.
std::string& Researcher::AppendRate(std::string& text, const char* verb, double rate, const std::string& singular,
                                    const std::string& plural) const
{
    // The plural follows the rate per scaled second, before the factor for real seconds.
    const std::string& name = std::abs(rate - 1.0) > 0.001 ? plural : singular;
    // The absolute value keeps a negative time scale from putting a second sign after the literal
    // "-": a rate of 10 at scale -2 shows as -20.
    const double shown =
        StaticReferences::UseScaledTimeForValues() ? rate : rate * std::abs(StaticReferences::TimeScale());
    TextPieces::Append(text, "<b>", verb, "</b> | ", TextColourStrings::ColourGreen, "-");
    CalcUtils::AppendNumber(text, shown);
    return TextPieces::Append(text, TextColourStrings::EndColour, " ", TextColourStrings::ColourGrey, name, " /s",
                              TextColourStrings::EndColour);
}

std::string& Researcher::AppendProduction(std::string& text)
{
    if (!buildingData)
        return text;
    return AppendRate(text, "Produces", Production(), buildingData->producedCurrencyName,
                      buildingData->pluralProducedCurrencyName);
}

std::string& Researcher::AppendCreation(std::string& text)
{
    // Nothing is appended for a producing tier, so its CreationString is empty.
    if (!buildingData || !Creates())
        return text;
    return AppendRate(text, "Creates", Creation(), buildingData->producedBuildingName,
                      buildingData->pluralProducedBuildingName);
}

void Researcher::UpdateUI()
{
    BuildingReferences* row = buildingReferences.Get();
    if (!row || !buildingData)
        return;
    const bool creates = Creates();
    // One buffer serves the whole row: each text must be handed to its widget before the next
    // Cleared or Assign overwrites it.
    if (row->owned)
        row->owned->SetText(AppendOwned(TextPieces::Cleared(_text)));
    if (row->production)
        row->production->SetText(creates ? AppendCreation(TextPieces::Cleared(_text))
                                         : AppendProduction(TextPieces::Cleared(_text)));
    if (row->extraInfoUnderCost)
    {
        // Cleared ahead of the manager test, so that without a manager the widget gets an empty
        // text and not the leftover rate.
        TextPieces::Cleared(_text);
        if (const FopConsumptionManager* consumption = fopConsumptionManager.Get())
            consumption->AppendResearcherMultiplierText(_text, researcherType, creates);
        row->extraInfoUnderCost->SetText(_text);
    }
    // The producing tier is never bought: its button and cost stay as the scene made them.
    if (!creates)
        return;

    // Amount, price and currency are read once here, so the button text, the button state and the
    // cost colour agree with each other.
    const int amount = PurchaseAmount();
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), BuildingData().NumberPurchased, 1.0);
    const double currency = RequiredCurrency();
    if (row->buyButtonText)
    {
        TextPieces::Assign(_text, "Buy (-");
        Format::AppendInteger(_text, amount);
        row->buyButtonText->SetText(TextPieces::Append(_text, ")"));
    }
    // This only sets the look of the button; PurchaseBuildings works out the price again and tests
    // it when pressed.
    if (row->buyButton)
        row->buyButton->SetInteractable(currency >= price);
    if (row->cost)
    {
        const std::string& affordable =
            currency >= price ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
        // The unit stays open to the end of the text, as the Foundation's rows show it.
        TextPieces::Assign(_text, "<b>Cost</b> | ", affordable, "-");
        // A currency of 50 against a price of 80 reads "Cost | -50/ -80" in outline, with both
        // numbers red.
        CalcUtils::AppendNumber(_text, currency);
        TextPieces::Append(_text, "</color>/ ", affordable, "-");
        CalcUtils::AppendNumber(_text, price);
        row->cost->SetText(TextPieces::Append(_text, "</color> ", TextColourStrings::ColourGrey,
                                              buildingData->pluralRequiredCurrencyName));
    }
}

void Researcher::OnEnable()
{
    // Each subscription needs its match in OnDisable, or the events would go on calling a disabled
    // row.
    RealmOfResearchEvents::UpdateUI.Subscribe(this, &Researcher::UpdateUI);
    EventHandler::UpdateTextsForTimeScaleEvent.Subscribe(this, &Researcher::SetBuildingNameText);
    // The first run is due after 0 seconds and the next ones every 0.1; OnDisable cancels the
    // timer by the same name.
    InvokeRepeating(
        AutoBuyTimer, [this] { AutoPurchaseBuildings(); }, 0.0f, AutoBuyInterval);
}

void Researcher::OnDisable()
{
    RealmOfResearchEvents::UpdateUI.Unsubscribe(this, &Researcher::UpdateUI);
    EventHandler::UpdateTextsForTimeScaleEvent.Unsubscribe(this, &Researcher::SetBuildingNameText);
    CancelInvoke(AutoBuyTimer);
}

void Researcher::Start()
{
    SetBuildingNameText();
    UpdateUI();
    if (!Creates())
        return;
    // Added here and not in OnEnable, where enabling the row again would stack a second listener
    // and buy twice per press.
    if (BuildingReferences* row = buildingReferences.Get(); row && row->buyButton)
        row->buyButton->onClick.AddListener(this, &Researcher::PurchaseBuildings);
}

} // namespace RealmOfResearchNamespace
