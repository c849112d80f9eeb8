/*
 * Runs a chamber that, once bought, cycles through three stages: charging from the Chronoton
 * stock, a swinging pendulum, and a timed production buff. Produce advances whichever stage is
 * current and starts the pendulum when the charge is full, StopPendulum turns the slider position
 * into a multiplier and starts the buff, and ResetBuff returns to charging when the time runs out.
 * The purchase, charge, multiplier and remaining time are read and written through the static
 * references; only the pendulum's own state is held in the object. UpdateUI derives the whole row
 * from that state, so it has to run after a change, not before.
 */
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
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
using Refs = EnginesOfExpansionStaticReferences;
using UpgradeSystem::StatType;

ResonanceChamber::ResonanceChamber() : ChargeEngine("EoERC")
{
    cost = 1000000.0;
    // The buff's strength is the saved multiplier; this stat is read by nothing.
    _baseBuff = 1.0;
}

double ResonanceChamber::CurrentBuffValue() const
{
    return Refs::ResonanceChamberBuffActive() ? Refs::ResonanceMultiplier() : 1.0;
}

// The uncapped share per second. Produce works out its own rate and limits it to the required
// charge, so with a large stock this figure is higher than what is really drawn.
double ResonanceChamber::ToConsume() const
{
    return Refs::Chronotons() * 0.01;
}

// The buff is handled first, then the pendulum, then charging, and the first two return early. No
// Chronotons are therefore consumed while a buff runs or the pendulum swings.
void ResonanceChamber::Produce(float deltaTime)
{
    if (!Refs::ResonanceChamberUnlocked())
        return;

    if (Refs::ResonanceChamberBuffActive())
    {
        // With useRealTime set the buff runs down by the frame's own time, so a faster time scale
        // does not shorten it; otherwise it follows the scaled step passed in.
        const double elapsed = useRealTime ? Engine::Time::DeltaTime() : deltaTime;
        Refs::SetResonanceBuffRemainingTime(Refs::ResonanceBuffRemainingTime() - elapsed);
        // ResetBuff also sets the remaining time to 0, so an overshoot is dropped: 0.2 seconds
        // left and 0.5 elapsed ends at 0, not at -0.3.
        if (Refs::ResonanceBuffRemainingTime() <= 0.0)
            ResetBuff();
        UpdateUI();
        return;
    }

    if (_isMiniGameActive)
    {
        // The pendulum swings on real time whatever the time scale.
        if (Engine::Slider* slider = pendulumSlider.Get())
        {
            slider->SetValue(slider->Value() + _pendulumDirection * _pendulumSpeed * Engine::Time::DeltaTime());
            if (slider->Value() >= slider->MaxValue() || slider->Value() <= slider->MinValue())
            {
                // The clamp goes with the reversal: the handle restarts exactly from the end it
                // reached, so the next swing is not shortened or lengthened by the overshoot.
                _pendulumDirection = -_pendulumDirection;
                slider->SetValue(std::clamp(slider->Value(), slider->MinValue(), slider->MaxValue()));
            }
        }
        UpdateUI();
        return;
    }

    const double required = RequiredCharge();
    bool charged = false;
    const double stock = Refs::Chronotons();
    if (Refs::ResonanceCharge() < required && stock > 0.0)
    {
        // The draw is 1% of the stock per second, capped at one full charge per second. With 100
        // required, a stock of 5000 gives 50 per second, while 20000 would give 200 and is held to
        // 100.
        const double rate = stock * 0.01 >= required ? required : stock * 0.01;
        // A long step may ask for more than is there, so the stock is the upper limit and cannot
        // go negative: a rate of 10 over 200 seconds asks for 2000, but a stock of 1000 gives only
        // 1000.
        const double amount = std::min(rate * static_cast<double>(deltaTime), stock);
        if (amount > 0.0)
        {
            Refs::SetResonanceCharge(Refs::ResonanceCharge() + amount);
            Refs::SetChronotons(stock - amount);
            // What goes beyond the requirement is spent and lost.
            Refs::SetResonanceCharge(std::min(Refs::ResonanceCharge(), required));
            charged = true;
        }
    }
    // Tested outside the charging block, so a charge that was already full when the step began
    // also starts the pendulum, even with no Chronotons left.
    if (!Refs::ResonanceChamberBuffActive() && !_isMiniGameActive && Refs::ResonanceCharge() >= required)
    {
        StartMiniGame();
        return;
    }
    if (charged)
        UpdateUI();
}

// The progress bar and the pendulum panel take turns: showing one hides the other. Each reference
// is checked separately, so a missing one does not stop the other from switching.
void ResonanceChamber::ShowPendulum(bool shown)
{
    if (Engine::Image* bar = progressBar.Get())
        bar->GetGameObject().SetActive(!shown);
    if (Engine::GameObject* panel = miniGamePanel.Get())
        panel->SetActive(shown);
}

void ResonanceChamber::StartMiniGame()
{
    if (Refs::ResonanceChamberBuffActive() || _isMiniGameActive)
        return;
    // Set before UpdateUI, which picks the pendulum row and the Stop button from this flag.
    _isMiniGameActive = true;
    ShowPendulum(true);
    if (Engine::Slider* slider = pendulumSlider.Get())
        slider->SetValue(slider->MinValue());
    _pendulumDirection = 1.0f;
    UpdateUI();
}

// The order matters: the multiplier is stored before ActivateBuff because that call redraws the
// row with it, and the charge is emptied once the buff has started.
void ResonanceChamber::StopPendulum()
{
    if (!_isMiniGameActive)
        return;
    // Must be cleared before ActivateBuff, which refuses to start a buff while the pendulum is
    // active.
    _isMiniGameActive = false;
    ShowPendulum(false);
    // Without a slider the position counts as 0, which falls in the end band and still gives a
    // buff of 2.
    const Engine::Slider* slider = pendulumSlider.Get();
    Refs::SetResonanceMultiplier(GetMultiplierForValue(slider ? slider->Value() : 0.0f));
    ActivateBuff();
    Refs::SetResonanceCharge(0.0);
    Engine::Log::Info(
        Format::Composite("Resonance Chamber Pendulum Stopped: Multiplier x{0}", Refs::ResonanceMultiplier()), this);
    UpdateUI();
}

int ResonanceChamber::GetMultiplierForValue(float sliderValue)
{
    if (sliderValue >= 0.4f && sliderValue <= 0.6f)
    {
        Refs::SetPerfectResonanceScore(true);
        return 5;
    }
    if (sliderValue > 0.1f && sliderValue < 0.4f)
        return 3;
    if (sliderValue > 0.6f && sliderValue < 0.9f)
        return 3;
    return 2;
}

// Starts the timer but leaves the multiplier alone, so a caller has to store the multiplier first.
// A call during a running buff does nothing and does not extend it.
void ResonanceChamber::ActivateBuff()
{
    if (!Refs::ResonanceChamberUnlocked() || Refs::ResonanceChamberBuffActive() || _isMiniGameActive)
        return;
    Refs::SetResonanceChamberBuffActive(true);
    Refs::SetResonanceBuffRemainingTime(BuffDuration());
    UpdateUI();
}

// Ends the buff and empties the charge without redrawing the row; both callers redraw afterwards.
// The perfect score is left as it is.
void ResonanceChamber::ResetBuff()
{
    Refs::SetResonanceChamberBuffActive(false);
    Refs::SetResonanceBuffRemainingTime(0.0);
    Refs::SetResonanceCharge(0.0);
    Refs::SetResonanceMultiplier(1.0);
    _isMiniGameActive = false;
    ShowPendulum(false);
}

void ResonanceChamber::BuyAndStop()
{
    if (!Refs::ResonanceChamberUnlocked())
    {
        // The price is checked again on the click, because the button's enabled state dates from
        // the last redraw and the stock may have changed since.
        if (Refs::Chronotons() < cost)
            return;
        Refs::SetChronotons(Refs::Chronotons() - cost);
        Refs::SetResonanceChamberUnlocked(true);
        // A newly bought chamber starts with no charge, no buff and a multiplier of 1, whatever
        // values were stored before.
        ResetBuff();
        _isMiniGameActive = false;
        SetInitialStateUI();
        return;
    }
    // After the purchase a click matters only while the pendulum swings; during charging or a buff
    // it does nothing.
    if (_isMiniGameActive)
        StopPendulum();
}

void ResonanceChamber::SetInitialStateUI()
{
    ShowPendulum(false);
    UpdateUI();
}

// The states are tested in the order locked, pendulum, charging, buff, and each of the first three
// returns once its row is written. The shared text buffer is started afresh for each widget, so a
// text must be handed over before the next is built.
void ResonanceChamber::UpdateUI()
{
    Engine::Text* charge = chargeText.Get();
    Engine::Text* description = costAndDescriptionText.Get();
    Engine::Text* buttonText = buyAndActivateButtonText.Get();
    Engine::Button* button = buyAndActivateButton.Get();
    Engine::Image* bar = progressBar.Get();
    const auto setButton = [&](bool interactable, const char* label)
    {
        if (button)
            button->SetInteractable(interactable);
        if (buttonText)
            buttonText->SetText(label);
    };

    if (!Refs::ResonanceChamberUnlocked())
    {
        if (charge)
            charge->SetText("<b>Locked</b>");
        if (description)
            description->SetText(
                AppendPriceText(TextPieces::Assign(_text, "Unlocks the Resonance Chamber mini-game.\n"), "/ "));
        if (bar)
            bar->SetFillAmount(0.0f);
        setButton(Refs::Chronotons() >= cost, "Buy");
        ShowPendulum(false);
        return;
    }

    const double duration = BuffDuration();
    if (description)
    {
        TextPieces::Assign(_text,
                           "Consume <b>1%</b> Chronotons/sec to charge.\nWhen charged, activate the pendulum mini-game "
                           "for a production rate buff lasting ",
                           TextColourStrings::ColourGreen);
        CalcUtils::AppendTime(_text, duration, true, true, 0.6f, false);
        description->SetText(TextPieces::Append(_text, "</color>"));
    }

    if (_isMiniGameActive && !Refs::ResonanceChamberBuffActive())
    {
        if (charge)
            charge->SetText("<b>Pendulum Active!</b>");
        ShowPendulum(true);
        setButton(true, "Stop");
        return;
    }
    if (!Refs::ResonanceChamberBuffActive())
    {
        const double held = Refs::ResonanceCharge();
        const double required = RequiredCharge();
        if (charge)
        {
            TextPieces::Assign(_text, "<b>Charge</b> | ", TextColourStrings::ColourGreen);
            CalcUtils::AppendNumber(_text, held);
            TextPieces::Append(_text, " / ");
            CalcUtils::AppendNumber(_text, required);
            charge->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
        }
        if (bar)
            bar->SetFillAmount(required > 0.0 ? static_cast<float>(held / required) : 0.0f);
        ShowPendulum(false);
        // "Ready..." covers the gap between a full charge and the Produce step that starts the
        // pendulum.
        setButton(false, held < required ? "Charging" : "Ready...");
        return;
    }

    const double multiplier = Refs::ResonanceMultiplier();
    const double remaining = Refs::ResonanceBuffRemainingTime();
    if (charge)
    {
        // The multiplier is stored as a double, so it is matched within 0.1 instead of exactly: 2
        // shows red, 3 orange, and 5 or anything else green.
        const std::string& colour = std::abs(multiplier - 2.0) < 0.1   ? TextColourStrings::ColourRed
                                    : std::abs(multiplier - 3.0) < 0.1 ? TextColourStrings::ColourOrange
                                                                       : TextColourStrings::ColourGreen;
        TextPieces::Assign(_text, "<b>Active Buff | ", colour, "x");
        Format::AppendFixed(_text, multiplier, 0);
        TextPieces::Append(_text, TextColourStrings::EndColour, "</b> | ", TextColourStrings::ColourGreen);
        if (useRealTime)
            CalcUtils::AppendTime(_text, remaining, true, true, 0.6f, true, true, TextColourStrings::ColourGrey);
        else
            CalcUtils::AppendTimeRemaining(_text, remaining, true, true, true);
        charge->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
    }
    // During the buff the bar drains instead of filling: 15 seconds left of 60 fills a quarter. A
    // duration of 0 leaves it empty and avoids the division.
    if (bar)
        bar->SetFillAmount(duration > 0.0 ? static_cast<float>(remaining / duration) : 0.0f);
    ShowPendulum(false);
    setButton(false, "Active");
}

void ResonanceChamber::Start()
{
    if (Engine::Button* button = buyAndActivateButton.Get())
        button->onClick.AddListener(this, &ResonanceChamber::BuyAndStop);
    // The first redraw follows the stored state, so a buff that is still running shows at once.
    SetInitialStateUI();
}

} // namespace EnginesOfExpansionNamespace::Engines
