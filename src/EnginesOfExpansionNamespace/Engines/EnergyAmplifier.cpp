/*
 * Runs the charge and buff cycle on state kept in the realm's shared references: Chronotons turn
 * into charge, a full charge starts a timed buff by hand or by itself, and the end of the buff
 * clears the charge for the next round. Produce advances this, while the buttons reach the same
 * state through BuyAndActivate and ToggleAutoButtonState. The auto flag that Produce tests is
 * derived from the three-way button state, so a change of that state must be followed by
 * ApplyCurrentAutoButtonSettings. UpdateUI only reads the state and redraws.
 */
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace EnginesOfExpansionNamespace::Engines
{

using ::Corvanta::SaveData::AutoButtonCycleState;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using Refs = EnginesOfExpansionStaticReferences;
using UpgradeSystem::StatType;

EnergyAmplifier::EnergyAmplifier() : ChargeEngine("EoEEA")
{
}

// Falls back to 1, which leaves a multiplied production unchanged, both while no buff runs and
// when the stat is missing.
double EnergyAmplifier::CurrentBuffValue()
{
    return Refs::EnergyAmplifierBuffActive() ? StatOr(StatType::EoEBuffValue, 1.0) : 1.0;
}

double EnergyAmplifier::ToConsume() const
{
    return Refs::Chronotons() / 100.0;
}

void EnergyAmplifier::Produce(float deltaTime)
{
    // The whole step waits while the stock is empty: a running buff keeps its time until Chronotons come again.
    if (!Refs::EnergyAmplifierUnlocked() || Refs::Chronotons() <= 0.0)
        return;

    const double required = RequiredCharge();
    bool charged = false;
    // The charge stays at the requirement until the buff ends, so this block normally rests while
    // a buff runs; a requirement raised meanwhile lets it charge again.
    if (Refs::AutoButtonCycleState() != AutoButtonCycleState::ChargeDisabled &&
        Refs::EnergyAmplifierCharge() < required)
    {
        const double stock = Refs::Chronotons();
        // The rate is 1% of the stock per second, capped at one full charge per second. With 50
        // required, a stock of 1000 gives 10 per second and a stock of 20000 gives 50 instead of
        // 200.
        const double rate = stock / 100.0 >= required ? required : stock / 100.0;
        // A step longer than 100 seconds can ask for more than the whole stock, so the stock
        // bounds it: 1000 held at 10 per second over 200 seconds takes 1000, not 2000.
        const double amount = std::min(rate * static_cast<double>(deltaTime), stock);
        Refs::SetEnergyAmplifierCharge(Refs::EnergyAmplifierCharge() + amount);
        Refs::SetChronotons(stock - amount);
        // What goes beyond the requirement is spent and lost.
        Refs::SetEnergyAmplifierCharge(std::min(Refs::EnergyAmplifierCharge(), required));
        charged = true;
    }

    bool started = false;
    // Activation comes after charging and before the countdown, so a charge filled in this step
    // starts its buff at once and the same step already counts against it.
    if (!Refs::EnergyAmplifierBuffActive() && Refs::EnergyAmplifierAutoActivate() &&
        Refs::EnergyAmplifierCharge() >= required)
    {
        ActivateBuff();
        started = true;
    }

    if (Refs::EnergyAmplifierBuffActive())
    {
        const double elapsed = useRealTime ? Engine::Time::DeltaTime() : deltaTime;
        Refs::SetEnergyAmplifierBuffRemainingTime(Refs::EnergyAmplifierBuffRemainingTime() - elapsed);
        if (Refs::EnergyAmplifierBuffRemainingTime() <= 0.0)
            ResetEnergyAmplifier();
        UpdateUI();
        return;
    }
    if (!started && charged)
        UpdateUI();
}

// The conditions are tested here as well because the button gets here through BuyAndActivate,
// without the tests in Produce. The charge isn't spent yet: ResetEnergyAmplifier clears it when
// the buff ends.
void EnergyAmplifier::ActivateBuff()
{
    if (!Refs::EnergyAmplifierUnlocked() || Refs::EnergyAmplifierBuffActive() ||
        Refs::EnergyAmplifierCharge() < RequiredCharge())
        return;
    Refs::SetEnergyAmplifierBuffActive(true);
    Refs::SetEnergyAmplifierBuffRemainingTime(BuffDuration());
    UpdateUI();
}

void EnergyAmplifier::ToggleAutoButtonState()
{
    // The state after the last wraps to the first: (2 + 1) % 3 = 0. This count must match the
    // number of AutoButtonCycleState values.
    constexpr int States = 3;
    Refs::SetAutoButtonCycleState(
        static_cast<AutoButtonCycleState>((static_cast<int>(Refs::AutoButtonCycleState()) + 1) % States));
    ApplyCurrentAutoButtonSettings();
    SetAutoText();
    UpdateUI();
}

// Both states without automatic activation clear the flag; what sets ChargeDisabled apart is the
// charging that Produce then skips.
void EnergyAmplifier::ApplyCurrentAutoButtonSettings()
{
    switch (Refs::AutoButtonCycleState())
    {
    case AutoButtonCycleState::ChargeDisabled:
    case AutoButtonCycleState::AutoDisabled:
        Refs::SetEnergyAmplifierAutoActivate(false);
        break;
    case AutoButtonCycleState::AutoEnabled:
        Refs::SetEnergyAmplifierAutoActivate(true);
        break;
    }
}

void EnergyAmplifier::SetAutoText()
{
    Engine::Text* text = autoText.Get();
    if (!text)
        return;
    switch (Refs::AutoButtonCycleState())
    {
    case AutoButtonCycleState::ChargeDisabled:
        text->SetText("Charge | " + TextColourStrings::ColourRed + "Disabled</color>");
        return;
    case AutoButtonCycleState::AutoDisabled:
        text->SetText("Auto | " + TextColourStrings::ColourRed + "Disabled</color>");
        return;
    case AutoButtonCycleState::AutoEnabled:
        text->SetText("Auto | " + TextColourStrings::ColourGreen + "Enabled</color>");
        return;
    }
    // Reached only by a stored value that matches none of the three states.
    text->SetText("Auto | Error");
}

void EnergyAmplifier::BuyAndActivate()
{
    if (Refs::EnergyAmplifierUnlocked())
    {
        ActivateBuff();
        return;
    }
    if (Refs::Chronotons() < cost)
        return;
    // The unlock comes first because SetBuyAndActivateText reads it, and the price is taken before
    // UpdateUI so that the redraw uses the reduced stock.
    Refs::SetEnergyAmplifierUnlocked(true);
    Refs::SetEnergyAmplifierCharge(0.0);
    ResetEnergyAmplifier();
    SetBuyAndActivateText();
    Refs::SetChronotons(Refs::Chronotons() - cost);
    UpdateUI();
}

void EnergyAmplifier::SetBuyAndActivateText()
{
    if (Engine::Text* text = buyAndActivateButtonText.Get())
        text->SetText(Refs::EnergyAmplifierUnlocked() ? "Activate" : "Buy");
}

void EnergyAmplifier::ResetEnergyAmplifier()
{
    Refs::SetEnergyAmplifierBuffActive(false);
    Refs::SetEnergyAmplifierCharge(0.0);
    Refs::SetEnergyAmplifierBuffRemainingTime(0.0);
}

void EnergyAmplifier::UpdateUI()
{
    const bool unlocked = Refs::EnergyAmplifierUnlocked();
    const bool active = Refs::EnergyAmplifierBuffActive();
    const double charge = Refs::EnergyAmplifierCharge();
    const double required = RequiredCharge();
    const double remaining = Refs::EnergyAmplifierBuffRemainingTime();
    const double duration = BuffDuration();

    if (Engine::Text* text = chargeText.Get())
    {
        if (!unlocked)
            text->SetText("<b>Locked</b>");
        else if (active)
        {
            TextPieces::Assign(_text, "<b>Time Core Multiplier | ", TextColourStrings::ColourGreen);
            Format::AppendPercent(_text, CurrentBuffValue(), 0);
            TextPieces::Append(_text, TextColourStrings::EndColour, "</b> | ", TextColourStrings::ColourGreen);
            // The same flag decides whether the remaining time counts real or scaled seconds, so
            // the formatter must follow it.
            if (useRealTime)
                CalcUtils::AppendTime(_text, remaining, true, true, 0.6f, true, true, TextColourStrings::ColourGrey);
            else
                CalcUtils::AppendTimeRemaining(_text, remaining, true, true, true);
            text->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
        }
        else
        {
            TextPieces::Assign(_text, "<b>Charge</b> | ", TextColourStrings::ColourGreen);
            CalcUtils::AppendNumber(_text, charge);
            TextPieces::Append(_text, " / ");
            CalcUtils::AppendNumber(_text, required);
            text->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
        }
    }
    if (Engine::Text* text = costAndDescriptionText.Get())
    {
        _text.clear();
        if (unlocked)
        {
            TextPieces::Append(_text,
                               "Consume 1% of your chronotons per second to charge the Energy Amplifier.\nWhen fully "
                               "charged, it will buff ",
                               TextColourStrings::ColourOrange, "Time Cores</color> for ",
                               TextColourStrings::ColourGreen);
            CalcUtils::AppendTime(_text, duration, true, true, 0.6f, false);
            TextPieces::Append(_text, "</color>");
        }
        else
            AppendPriceText(_text, "/ ");
        text->SetText(_text);
    }
    if (Engine::Image* bar = progressBar.Get())
    {
        // The bar drains during a buff and fills while charging: 6 of 15 seconds left and 20 of 50
        // charged both draw 0.4.
        if (active)
            bar->SetFillAmount(duration > 0.0 ? static_cast<float>(remaining / duration) : 0.0f);
        else
            bar->SetFillAmount(required > 0.0 ? static_cast<float>(charge / required) : 0.0f);
    }
    // Once unlocked, the button serves activation by hand: it needs a full charge, no running buff
    // and the auto flag off.
    if (Engine::Button* button = buyAndActivateButton.Get())
        button->SetInteractable(unlocked ? !active && charge >= required && !Refs::EnergyAmplifierAutoActivate()
                                         : Refs::Chronotons() >= cost);
    if (Engine::Button* button = autoButton.Get())
        button->SetInteractable(unlocked);
}

void EnergyAmplifier::Start()
{
    if (Engine::Button* button = autoButton.Get())
        button->onClick.AddListener(this, &EnergyAmplifier::ToggleAutoButtonState);
    // Brings the auto flag in line with the stored button state before the first redraw reads it.
    ApplyCurrentAutoButtonSettings();
    SetAutoText();
    if (Engine::Button* button = buyAndActivateButton.Get())
        button->onClick.AddListener(this, &EnergyAmplifier::BuyAndActivate);
    SetBuyAndActivateText();
    UpdateUI();
}

} // namespace EnginesOfExpansionNamespace::Engines
