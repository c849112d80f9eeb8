/*
 * Runs one building tier: turns the owned count into currency and further buildings, sells more by
 * button or timer, and writes the results to the tier's row. Save records and currencies are
 * reached through virtual accessors, so a derived tier has to override those it uses before
 * production or purchases run. Rates come from the cached stats; both purchase paths fix an
 * amount, price it, then change totals, count and currency together and redraw. OnEnable hooks up
 * the redraw events and the repeating auto-buy, and OnDisable takes the same hooks down.
 */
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
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace FoundationOfProgressNameSpace
{

using ::Corvanta::EventHandler;
using ::Corvanta::Oracle;
using ::Corvanta::SaveData::FopBuilding;
using ::Corvanta::SaveData::FopBuildingStats;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;
using Refs = FoundationOfProductionStaticReferences;

namespace
{

// The message names the accessor a tier left unbound, so a missing override stops at its first use
// instead of working on a dummy record. Because this never returns, the accessors below need no
// return statement, even those that return references.
[[noreturn]] void NotImplemented(const char* member)
{
    throw std::logic_error(std::string("Building::") + member + " is not implemented for this tier");
}

// A price that is not a finite number never passes: the currencies are not clamped and would store it.
bool CanPay(double price, double currency)
{
    // An infinite price would pass the comparison if the currency were infinite too, and the
    // subtraction would then store NaN. A price equal to the currency is accepted and leaves zero.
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

// Null means either no data asset or no stat of that type; the Cached readers below replace it
// with a neutral value.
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

// A missing stat counts as a rate of 0, so the tier produces nothing rather than failing.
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

// The fallback is 1 and not 0 as for the rates: a missing stat has to leave the price unscaled,
// not make buildings free.
double Building::CachedCostMultiplier()
{
    UpgradableStat* stat = GetStat(StatType::FopCostMultiplier);
    return stat ? stat->CachedValue() : 1.0;
}

// Grows by one whole buff each time purchases plus one increase tenfold: with a buff of 2, 0
// bought gives 2, 9 bought gives 4 and 99 bought gives 6. The 1 added inside the logarithm keeps
// zero purchases away from log10(0). Before ascension the factor is a neutral 1.
double Building::ContinuumMultiplier()
{
    if (!Refs::Ascended())
        return 1.0;
    // Purchased buildings only: a tier with none bought gets exactly the buff.
    return Refs::ContinuumProductionBuff() * (std::log10(FopBuildingData().NumberPurchased + 1.0) + 1.0);
}

// A cached rate of 2 with 10 owned, a resurgence multiplier of 3 and a continuum multiplier of 1
// gives 60 per second.
double Building::Production()
{
    return CachedProduction() * FopBuildingData().NumberOwned() *
           (Refs::ResurgenceProductionMultiplier() * ContinuumMultiplier());
}

// Leaves the continuum multiplier out, so ascension raises the currency rate directly but not the
// rate at which buildings are created.
double Building::Creation()
{
    return CachedCreation() * FopBuildingData().NumberOwned() * Refs::ResurgenceProductionMultiplier();
}

// Price of the whole batch PurchaseAmount would buy now, not of a single building. It climbs with
// NumberPurchased, so buildings received from another tier do not make the next one dearer.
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

// False without a data asset as well, which keeps such a tier out of the creation step and the
// buying widgets.
bool Building::Creates() const
{
    return buildingData && buildingData->creates;
}

// The factor Production applies on top of the cached rate and the owned count. Production spells
// out the same product itself, so a change to one has to be made in the other.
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

// At 60 per second, an elapsedTime of 0.5 adds 30 to the currency, to the tier's own Produced and
// to the lifetime TotalProduction.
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

    // A tier that creates nothing leaves before FopBuildingCreatedData is called, so it can do
    // without an override of that accessor.
    if (!Creates())
        return;
    const double created = creation * elapsed;
    FopBuildingCreatedData().NumberCreated += created;
    // Created counts what this tier made for the other record; the tier's own NumberCreated is not
    // raised here.
    own.Created += created;
    stats.TotalCreated += created;
}

void Building::PurchaseBuildings()
{
    const int amount = PurchaseAmount();
    // Priced from the amount already fixed above; going through Cost() would work the amount out a
    // second time.
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), FopBuildingData().NumberPurchased,
                                             CachedCostMultiplier());
    if (!CanPay(price, RequiredCurrency()))
        return;
    // The price must be known before NumberPurchased rises, because the same formula would
    // afterwards quote the batch that follows this one.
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
    // The tier's own AutoBuy and the shared AutoBuyEnabled both have to be on. When a test fails,
    // nothing is changed or redrawn, and the repeating call tries again after AutoBuyInterval.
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
    // Hiding wins over the unlock state. Once either flag goes off, the next call falls through to
    // the unlock lookup below, which can bring the row back.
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
    // Only a full stop counts: a time scale of 0.5 still shows the plain name. The shake tag is
    // left unclosed so that it covers the whole name.
    const bool stopped = StaticReferences::TimeScale() == 0.0f;
    row->buildingNameAnimator->SetText(stopped ? "<shake>" + buildingData->buildingName : buildingData->buildingName);
}

// Gives only the opening colour tag; the caller has to close it after its own text.
std::string Building::AffordableString()
{
    return Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
}

// The returned forms serve single reads; the row's redraw appends the same texts into the buffer it keeps.

std::string Building::OwnedString()
{
    std::string text;
    return AppendOwned(text);
}

std::string Building::ProductionString()
{
    std::string text;
    return AppendProduction(text, Production(), Creation());
}

std::string Building::CreationString()
{
    std::string text;
    return AppendCreation(text, Creation());
}

// Colours aside, a creating tier with 15 owned and 5 purchased reads "15 (+5)", while one that
// creates nothing shows just the 15.
std::string& Building::AppendOwned(std::string& text)
{
    const FopBuilding& own = FopBuildingData();
    TextPieces::Append(text, TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(text, own.NumberOwned());
    TextPieces::Append(text, TextColourStrings::EndColour);
    if (Creates())
    {
        TextPieces::Append(text, " (+", TextColourStrings::ColourGreenAlt);
        CalcUtils::AppendNumber(text, own.NumberPurchased);
        TextPieces::Append(text, TextColourStrings::EndColour, ")");
    }
    return text;
}

std::string& Building::AppendProduction(std::string& text, double production, double creation)
{
    // Stopped time or a zero rate replaces both lines, whatever the creation rate is. This return
    // also comes before the first use of buildingData.
    if (StaticReferences::TimeScale() == 0.0f || production == 0.0)
        return TextPieces::Append(text, "<b>Produces</b> | ", TextColourStrings::ColourRed, "N/A",
                                  TextColourStrings::EndColour, "\n<b>Creates</b> | ", TextColourStrings::ColourRed,
                                  "N/A", TextColourStrings::EndColour);
    TextPieces::Append(text, "<b>Produces</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendProduction(text, production);
    // A rate within 0.001 of 1 takes the singular name, so 1.0005 is singular and 1.002 plural.
    TextPieces::Append(text, "</color> ", TextColourStrings::ColourGrey,
                       buildingData->ProducedCurrencyString(std::abs(production - 1.0) > 0.001), " /s</color>");
    if (Creates())
    {
        text += '\n';
        AppendCreation(text, creation);
    }
    return text;
}

// Starts without a line break because it also stands alone in CreationString; AppendProduction
// adds the break itself.
std::string& Building::AppendCreation(std::string& text, double creation)
{
    TextPieces::Append(text, "<b>Creates</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendProduction(text, creation);
    return TextPieces::Append(text, "</color> ", TextColourStrings::ColourGrey,
                              buildingData->ProducedBuildingString(std::abs(creation - 1.0) > 0.001), " /s</color>");
}

std::string& Building::AppendAdditionalInfo(std::string& text)
{
    const FopBuilding& own = FopBuildingData();
    const FopBuildingStats& stats = FopBuildingStatsData();
    const bool creates = Creates();
    if (Refs::Ascended())
    {
        TextPieces::Append(text, "<b>Continuum Multiplier</b> | ", Oracle::colorHighlight);
        CalcUtils::AppendNumber(text, ContinuumMultiplier());
        TextPieces::Append(text, "</color>\n\n");
    }
    // Totals choose the name by exact comparison with 1, without the tolerance used for rates, so
    // 0 and 0.5 take the plural.
    TextPieces::Append(text, "<b>", buildingData->ProducedCurrencyString(own.Produced != 1.0), " Produced</b> | ");
    CalcUtils::AppendNumber(text, own.Produced);
    if (creates)
    {
        TextPieces::Append(text, "\n<b>", buildingData->ProducedBuildingString(own.Created != 1.0), " Created</b> | ");
        CalcUtils::AppendNumber(text, own.Created);
    }
    // The line break sits inside the line-height tags, so the taller spacing applies to this gap
    // before the lifetime figures.
    TextPieces::Append(text, "<line-height=120%>\n</line-height><b>Lifetime ",
                       buildingData->ProducedCurrencyString(stats.TotalProduction != 1.0), " Produced</b> | ");
    CalcUtils::AppendNumber(text, stats.TotalProduction);
    if (creates)
    {
        TextPieces::Append(text, "\n<b>Lifetime ", buildingData->ProducedBuildingString(stats.TotalCreated != 1.0),
                           " Created</b> | ");
        CalcUtils::AppendNumber(text, stats.TotalCreated);
    }
    TextPieces::Append(text, "<line-height=120%>");
    // The line-height tag opened just above has to be closed on both paths: with a break and the
    // purchase total for a creating tier, at once for the others.
    if (creates)
    {
        TextPieces::Append(text, "\n</line-height><b>Lifetime Purchased</b> | ");
        CalcUtils::AppendNumber(text, stats.TotalPurchased);
    }
    else
    {
        TextPieces::Append(text, "</line-height>");
    }
    return text;
}

std::string& Building::AppendUpgradesMath(std::string& text)
{
    const std::string& highlight = Oracle::colorHighlight;
    TextPieces::Append(text, highlight, "<b>Production</b></color>\n");
    // A missing stat leaves its heading standing with nothing beneath it.
    if (UpgradableStat* stat = GetStat(StatType::FopProduction))
        text += stat->CachedBreakdown();
    if (!Creates())
        return text;
    TextPieces::Append(text, "\n", highlight, "<b>Creation</b></color>\n");
    if (UpgradableStat* stat = GetStat(StatType::FopCreation))
        text += stat->CachedBreakdown();
    TextPieces::Append(text, "\n\n", highlight, "<b>Cost Multiplier</b></color>\n");
    if (UpgradableStat* stat = GetStat(StatType::FopCostMultiplier))
        text += stat->CachedBreakdown();
    return text;
}

// The caller passes the price so that this line agrees with the buy button drawn in the same pass.
// Both numbers share one colour: 50 held against a price of 80 shows both in red, and an exact
// match shows the highlight.
std::string& Building::AppendCost(std::string& text, double price)
{
    const double currency = RequiredCurrency();
    const std::string& affordable =
        currency >= price ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
    TextPieces::Append(text, "<b>Cost</b> | ", affordable);
    CalcUtils::AppendNumber(text, currency);
    TextPieces::Append(text, "</color>/ ", affordable);
    CalcUtils::AppendNumber(text, price);
    // The unit stays open to the end of the text, as the row has always shown it.
    return TextPieces::Append(text, "</color> ", TextColourStrings::ColourGrey,
                              buildingData->RequiredCurrencyString(true));
}

// Does nothing without a row and a data asset, and skips any widget the row lacks. The texts share
// the _text buffer, so each must be built and handed over before the next one clears it.
void Building::UpdateUI()
{
    BuildingReferences* row = buildingReferences.Get();
    if (!row || !buildingData)
        return;
    if (row->owned)
        row->owned->SetText(AppendOwned(TextPieces::Cleared(_text)));
    if (row->production)
        row->production->SetText(AppendProduction(TextPieces::Cleared(_text), Production(), Creation()));
    if (row->additionalInfo)
        row->additionalInfo->SetText(AppendAdditionalInfo(TextPieces::Cleared(_text)));
    if (row->upgradesMathBaseProduction)
        row->upgradesMathBaseProduction->SetText(AppendUpgradesMath(TextPieces::Cleared(_text)));
    if (!Creates())
        return;

    // One amount and one price serve the button label, its enabled state and the cost line, so the
    // three cannot disagree within a redraw.
    const int amount = PurchaseAmount();
    const double price = CalcUtils::BuyXCost(amount, BaseCost(), CostExponent(), FopBuildingData().NumberPurchased,
                                             CachedCostMultiplier());
    if (row->buyButtonText)
    {
        TextPieces::Assign(_text, "Buy (");
        Format::AppendInteger(_text, amount);
        row->buyButtonText->SetText(TextPieces::Append(_text, ")"));
    }
    // This only sets how the button behaves on screen; PurchaseBuildings works out amount and
    // price again on the click and decides for itself.
    if (row->buyButton)
        row->buyButton->SetInteractable(RequiredCurrency() >= price);
    if (row->cost)
        row->cost->SetText(AppendCost(TextPieces::Cleared(_text), price));
}

void Building::OnEnable()
{
    FoundationOfProductionEvents::UpdateUI.Subscribe(this, &Building::UpdateUI);
    FoundationOfProductionEvents::AutomatedBuildingsHideShow.Subscribe(this, &Building::SetAutomatedBuildingsActive);
    EventHandler::UpdateTextsForTimeScaleEvent.Subscribe(this, &Building::SetBuildingNameText);
    // The name is the handle OnDisable cancels by, so the two strings must stay equal. The
    // callback captures this and must not outlive the component.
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

// Stats are marked for recomputation before the first draw, so the row does not open with stale
// rates. A tier that creates nothing returns early and gets its first full redraw from the
// UpdateUI event.
void Building::Start()
{
    if (buildingData)
        buildingData->CacheStats();
    SetBuildingNameText();
    if (!Creates())
        return;
    // Added here and not in OnEnable, because OnDisable removes no click listener: repeated
    // enabling would stack listeners, and one click would then buy several times.
    if (BuildingReferences* row = buildingReferences.Get(); row && row->buyButton)
        row->buyButton->onClick.AddListener(this, &Building::PurchaseBuildings);
    UpdateUI();
}

} // namespace FoundationOfProgressNameSpace
