/*
 * Builds up a charge over time and spends it all on one extra production step for one of two
 * engines. Produce fills the charge up to the requirement, and a single button leads to
 * BuyAndJump, which buys the engine first and jumps from then on. The lock, target and charge are
 * kept in the static references. UpdateUI redraws the row from them, but the target label and the
 * button caption have their own setters, which must be called when the target or the lock changes.
 */
#include "src/EnginesOfExpansionNamespace/Engines/TemporalAccelerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "src/EnginesOfExpansionNamespace/Engines/ChronotonDrill.h"
#include "src/EnginesOfExpansionNamespace/Engines/TimeCore.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/TextPieces.h"

namespace EnginesOfExpansionNamespace::Engines
{

using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::TextPieces;
using Refs = EnginesOfExpansionStaticReferences;
using UpgradeSystem::StatType;

TemporalAccelerator::TemporalAccelerator() : ChargeEngine("EoETA")
{
    _baseCharge = 10.0;
}

void TemporalAccelerator::Produce(float deltaTime)
{
    const double required = RequiredCharge();
    // A full charge returns before the redraw too, so a waiting Accelerator does no further work
    // per frame.
    if (!Refs::TemporalAcceleratorUnlocked() || Refs::TemporalAcceleratorCharge() >= required)
        return;
    // The cap makes the charge land exactly on the requirement, which the exact comparisons
    // elsewhere rely on. At a rate of 1 with 10 required, 9.9 plus a step of 0.5 is stored as 10,
    // not 10.4.
    Refs::SetTemporalAcceleratorCharge(
        std::min(Refs::TemporalAcceleratorCharge() + chargeRate * static_cast<double>(deltaTime), required));
    UpdateUI();
}

void TemporalAccelerator::PerformTimeJump()
{
    // Checked here as well as through the button's enabled state, because ActivateBuff calls this
    // directly.
    if (!Refs::TemporalAcceleratorUnlocked() || Refs::TemporalAcceleratorCharge() < RequiredCharge())
        return;
    // Both engines must be assigned even though a jump uses one. Returning here leaves the charge
    // unspent.
    if (!timeCore || !chronotonDrill)
    {
        Engine::Log::Error("Temporal Accelerator targets not assigned!", this);
        return;
    }
    // The jump follows the scale the clock runs at this frame, offline multiplier and developer speed included.
    const float step = static_cast<float>(BuffDuration() * static_cast<double>(StaticReferences::TimeScale()));
    // The chosen engine receives the whole jump as one step: 60 seconds at a time scale of 2
    // becomes a single Produce call with 120.
    if (Refs::TemporalAcceleratorTarget())
        timeCore->Produce(step);
    else
        chronotonDrill->Produce(step);
    // The charge is spent whatever the engine made of the step, since Produce reports nothing
    // back.
    Refs::SetTemporalAcceleratorCharge(0.0);
    UpdateUI();
}

// Leaves the charge untouched, so the target can be changed at any point of charging, even just
// before a jump.
void TemporalAccelerator::ToggleTarget()
{
    Refs::SetTemporalAcceleratorTarget(!Refs::TemporalAcceleratorTarget());
    SetTargetText();
    // Needed besides the label, because the description names the target as well.
    UpdateUI();
}

// One press either buys or jumps, never both: the purchase starts the charge at 0, and the jump is
// reached only by a later press.
void TemporalAccelerator::BuyAndJump()
{
    if (Refs::TemporalAcceleratorUnlocked())
    {
        PerformTimeJump();
        return;
    }
    if (Refs::Chronotons() < cost)
        return;
    Refs::SetTemporalAcceleratorUnlocked(true);
    Refs::SetTemporalAcceleratorCharge(0.0);
    // Has to follow the unlock, since the caption is chosen from that flag and UpdateUI does not
    // write it.
    SetBuyAndActivateText();
    Refs::SetChronotons(Refs::Chronotons() - cost);
    UpdateUI();
}

void TemporalAccelerator::SetTargetText()
{
    if (Engine::Text* text = targetText.Get())
        text->SetText(std::string("Target | ") + (Refs::TemporalAcceleratorTarget()
                                                      ? TextColourStrings::ColourGreen + "TC</color>"
                                                      : TextColourStrings::ColourHighlight + "CD</color>"));
}

void TemporalAccelerator::SetBuyAndActivateText()
{
    if (Engine::Text* text = buyAndActivateButtonText.Get())
        text->SetText(Refs::TemporalAcceleratorUnlocked() ? "Jump" : "Buy");
}

// Being static, it cannot redraw a row; the emptied charge shows at the next UpdateUI, which
// Produce calls while charging.
void TemporalAccelerator::ResetTemporalAccelerator()
{
    Refs::SetTemporalAcceleratorCharge(0.0);
}

void TemporalAccelerator::UpdateUI()
{
    const bool unlocked = Refs::TemporalAcceleratorUnlocked();
    const double charge = Refs::TemporalAcceleratorCharge();
    const double required = RequiredCharge();

    if (Engine::Text* text = chargeText.Get())
    {
        // The label accepts a charge within a millionth of the requirement, which avoids showing a
        // tiny remaining time. The button below and PerformTimeJump still compare exactly.
        if (!unlocked)
            text->SetText("<b>Locked</b>");
        else if (charge >= required - 0.000001)
            text->SetText(TextPieces::Assign(_text, "<b>", TextColourStrings::ColourGreen, "Charged</color></b>"));
        else
        {
            TextPieces::Assign(_text, "<b>Charged in</b> | ", TextColourStrings::ColourGreen);
            // The missing charge divided by the rate gives seconds: 4 of 10 at a rate of 0.5
            // leaves 12 seconds.
            CalcUtils::AppendTime(_text, (required - charge) / chargeRate, true, true, 0.6f, false);
            text->SetText(TextPieces::Append(_text, "</color>"));
        }
    }
    if (Engine::Text* text = costAndDescriptionText.Get())
    {
        _text.clear();
        if (unlocked)
        {
            // The text names one unit per second whatever the rate holds; content keeps the rate at 1.
            TextPieces::Append(_text, "Accumulates charge in real time (1 unit / sec). When fully charged, jump ",
                               TextColourStrings::ColourOrange,
                               Refs::TemporalAcceleratorTarget() ? "Time Core" : "Chronoton Drill", "</color> ",
                               TextColourStrings::ColourGreen);
            CalcUtils::AppendTime(_text, BuffDuration(), true, true, 0.6f, false);
            TextPieces::Append(_text, "</color> into the future.");
        }
        else
            // This engine's line alone has a blank before its slash.
            AppendPriceText(_text, " / ");
        text->SetText(_text);
    }
    if (Engine::Image* bar = progressBar.Get())
        bar->SetFillAmount(required > 0.0 ? static_cast<float>(charge / required) : 0.0f);
    // The button's condition changes with the purchase: enough Chronotons before it, a full charge
    // after it.
    if (Engine::Button* button = buyAndActivateButton.Get())
        button->SetInteractable(unlocked ? charge >= required : Refs::Chronotons() >= cost);
    if (Engine::Button* button = targetButton.Get())
        button->SetInteractable(unlocked);
}

void TemporalAccelerator::Start()
{
    if (Engine::Button* button = targetButton.Get())
        button->onClick.AddListener(this, &TemporalAccelerator::ToggleTarget);
    // This label and the button caption are written here once, because UpdateUI leaves both alone.
    SetTargetText();
    if (Engine::Button* button = buyAndActivateButton.Get())
        button->onClick.AddListener(this, &TemporalAccelerator::BuyAndJump);
    SetBuyAndActivateText();
    UpdateUI();
    // The registry ignores an entity it holds; this registers the Accelerator if none existed when it was enabled.
    Register();
}

} // namespace EnginesOfExpansionNamespace::Engines
