/*
 * Runs an engine that gathers progress over time, pays for completed cycles, and sells its levels
 * for Resurgence Energy. Produce adds the progress and hands the yield to the derived engine,
 * which supplies level, progress and payment through overrides; PurchaseBuildings raises the
 * level. Duration, rate, price factor and base yield are stats registered by
 * SetUpSpecificVariables and looked up anew on each use. The purchase and the redraw test the
 * price with the same CanPay, so the button is enabled under the rule that a click then applies.
 */
#include "src/EnginesOfExpansionNamespace/Engines/LevelledEngine.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace EnginesOfExpansionNamespace::Engines
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using UpgradeSystem::StatType;

namespace
{

// Doubles as the duration of an engine that lacks the stat; UpdateUI tests for it to leave the bar
// empty.
constexpr double Largest = std::numeric_limits<double>::max();

// A price that is not a finite number never passes: "price > stock" lets NaN through and the stock would take it.
bool CanPay(double price, double stock)
{
    return std::isfinite(price) && price <= stock;
}

} // namespace

void LevelledEngine::SetUpSpecificVariables()
{
    SetUpStat(StatType::EoEBaseDuration, _baseDuration);
    SetUpStat(StatType::EoEBaseProduction, _baseProduction);
    SetUpStat(StatType::EoECostMultiplier, _costMultiplier);
    SetUpStat(StatType::EoEProgressPerSecond, _progressPerSecond);
}

double LevelledEngine::Duration()
{
    // Without the stat no cycle ever completes.
    return StatOr(StatType::EoEBaseDuration, Largest);
}

double LevelledEngine::ProgressPerSecond()
{
    return StatOr(StatType::EoEProgressPerSecond, 1.0);
}

double LevelledEngine::CostMultiplier()
{
    return StatOr(StatType::EoECostMultiplier, 1.0);
}

double LevelledEngine::BaseProduction()
{
    return StatOr(StatType::EoEBaseProduction, 0.0);
}

// An engine with no chamber wired to it yields at factor 1, unchanged.
double LevelledEngine::ResonanceFactor() const
{
    const ResonanceChamber* chamber = resonanceChamber.Get();
    return chamber ? chamber->CurrentBuffValue() : 1.0;
}

// The count depends on the energy held, the current level and the cost multiplier, so a purchase
// must read it before it changes either the level or the energy.
int LevelledEngine::PurchaseAmount()
{
    return CalcUtils::PurchaseAmount(FopRefs::ResurgenceEnergy(), baseCost, costExponent, Level(), CostMultiplier());
}

double LevelledEngine::Cost()
{
    return CalcUtils::BuyXCost(PurchaseAmount(), baseCost, costExponent, Level(), CostMultiplier());
}

bool LevelledEngine::Affordable()
{
    return FopRefs::ResurgenceEnergy() >= Cost();
}

std::string LevelledEngine::AffordableString()
{
    return Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
}

void LevelledEngine::Produce(float deltaTime)
{
    const double duration = Duration();
    // A duration of 0 or below would pay endless cycles (or divide by 0): the engine stands, its progress kept,
    // until an upgrade brings the duration above 0 again.
    if (!(duration > 0.0))
    {
        // Warns once for each standstill: the flag is cleared as soon as a duration above 0 is
        // seen, so a later drop warns again. The negated test above also catches NaN.
        if (!_durationWarned)
            Engine::Log::Warning(Name() + ": cycle duration " + Format::Composite("{0}", duration) +
                                     " is not above 0; the engine stands until it is",
                                 this);
        _durationWarned = true;
        return;
    }
    _durationWarned = false;

    // An engine without levels gains no progress but keeps what it has.
    const double step = Level() > 0.0 ? ProgressPerSecond() * static_cast<double>(deltaTime) : 0.0;
    double progress = Progress() + step;
    SetProgress(progress);
    bool paid = false;
    if (progress >= duration)
    {
        // With a duration of 50, progress of 49 and a step of 120, 169 / 50 = 3.38 cycles; a count
        // rounded down to 3 takes off 150 and leaves 19 for the next step. How cycles are counted
        // is up to the derived engine.
        const double cycles = CountCycles(progress / duration);
        progress -= cycles * duration;
        SetProgress(progress);
        // Every cycle of this step is paid at the level and buffs of this moment.
        Pay(cycles * Production());
        paid = true;
    }
    // A step that neither paid nor added progress has nothing new to draw, and an engine can opt
    // out through RedrawsWhenProducing.
    if (RedrawsWhenProducing() && (paid || step > 0.0))
        UpdateUI();
}

void LevelledEngine::PurchaseBuildings()
{
    // The count and the price come from the same state.
    const int amount = PurchaseAmount();
    const double price = CalcUtils::BuyXCost(amount, baseCost, costExponent, Level(), CostMultiplier());
    if (!CanPay(price, FopRefs::ResurgenceEnergy()))
        return;
    // The price was fixed above, so raising the level first doesn't make this purchase dearer; the
    // redraw comes last to show the next price.
    SetLevel(Level() + amount);
    FopRefs::SetResurgenceEnergy(FopRefs::ResurgenceEnergy() - price);
    UpdateUI();
}

void LevelledEngine::UpdateUI()
{
    const double energy = FopRefs::ResurgenceEnergy();
    const double level = Level();
    const int amount = PurchaseAmount();
    const double price = CalcUtils::BuyXCost(amount, baseCost, costExponent, level, CostMultiplier());
    const bool affordable = CanPay(price, energy);
    const double duration = Duration();
    const double progress = Progress();

    if (Engine::Button* button = purchaseButton.Get())
        button->SetInteractable(affordable);
    if (Engine::Text* text = countText.Get())
    {
        // Each text begins with Assign because the shared buffer still holds the one before.
        TextPieces::Assign(_text, TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, level);
        text->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
    }
    if (Engine::Text* text = purchaseButtonText.Get())
    {
        TextPieces::Assign(_text, "Buy (");
        Format::AppendInteger(_text, amount);
        text->SetText(TextPieces::Append(_text, ")"));
    }
    // With 20 of 50 done the bar stands at 0.4. A duration that isn't above 0 and the fallback for
    // a missing stat both draw it empty; the first would otherwise divide by 0.
    if (Engine::Image* bar = progressBar.Get())
        bar->SetFillAmount(duration > 0.0 && duration != Largest ? static_cast<float>(progress / duration) : 0.0f);
    if (Engine::Text* text = progressText.Get())
    {
        // The time left at the engine's own rate; a rate of 0 never completes the cycle.
        const double rate = ProgressPerSecond();
        // With a duration of 50, progress of 20 and a rate of 2, 30 / 2 = 15 seconds are left.
        const double remaining = rate > 0.0 ? (duration - progress) / rate : std::numeric_limits<double>::infinity();
        TextPieces::Assign(_text, "<b>", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, Production());
        TextPieces::Append(_text, "</color> ", OutputName(), "</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendTimeRemaining(_text, remaining, true, true, false);
        text->SetText(TextPieces::Append(_text, "</color>"));
    }
    if (Engine::Text* text = costText.Get())
    {
        const std::string& colour = affordable ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
        TextPieces::Assign(_text, "<b>Cost</b> | ", colour);
        CalcUtils::AppendNumber(_text, energy);
        TextPieces::Append(_text, "</color>/ ", colour);
        CalcUtils::AppendNumber(_text, price);
        text->SetText(
            TextPieces::Append(_text, "</color> ", TextColourStrings::ColourGrey, "Resurgence Energy</color>"));
    }
    // Lets the derived engine draw widgets of its own, as the drill does with its Chronoton count.
    UpdateExtraUI();
}

void LevelledEngine::Start()
{
    if (Engine::Button* button = purchaseButton.Get())
        button->onClick.AddListener(this, &LevelledEngine::PurchaseBuildings);
    UpdateUI();
}

} // namespace EnginesOfExpansionNamespace::Engines
