/*
 * Wires three settings buttons to preferences in the save tree: each press reads the stored value,
 * writes its successor and relabels the widget, so no copy is held here. Start attaches the
 * handlers and shows the stored values. Of the three presses only the buy mode's raises the UI
 * update; the two toggles change just their own label.
 */
#include "src/Utilities/BuyXSettings.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/WidgetText.h"

namespace Corvanta::Utilities
{

namespace
{

using BuyMode = SaveData::SaveData::BuyMode;
using SaveData::StaticReferences;
using SaveData::TextColourStrings;

} // namespace

std::string BuyXSettings::ModeLabel(BuyMode mode)
{
    switch (mode)
    {
    case BuyMode::Buy1:
        return TextColourStrings::ColourOrange + "1";
    case BuyMode::Buy10:
        return TextColourStrings::ColourOrange + "10";
    case BuyMode::Buy50:
        return TextColourStrings::ColourOrange + "50";
    case BuyMode::Buy100:
        return TextColourStrings::ColourOrange + "100";
    case BuyMode::BuyMax:
        return TextColourStrings::ColourOrange + "Max";
    }
    return {};
}

std::string BuyXSettings::ToggleLabel(bool on)
{
    return on ? "On" : "Off";
}

void BuyXSettings::Start()
{
    if (Engine::Button* target = button.Get())
        target->onClick.AddListener(this, &BuyXSettings::SetButton);
    LoadState();
    if (Engine::Button* target = ExtraBuyOptionsButton.Get())
        target->onClick.AddListener(this, &BuyXSettings::SetExtraBuyOptions);
    if (Engine::Button* target = RoundedBulkBuyButton.Get())
        target->onClick.AddListener(this, &BuyXSettings::SetRoundedBulkBuy);
    SetExtraBuyOptionsText();
    SetRoundedBulkBuyText();
}

void BuyXSettings::LoadState()
{
    // An unknown stored mode gives an empty label, and the widget then keeps the text it had.
    const std::string label = ModeLabel(StaticReferences::PurchaseMode());
    if (!label.empty())
        WidgetText::Set(buttonText, label);
    EventHandler::UpdateUi();
}

void BuyXSettings::SetButton()
{
    // The extra options only decide the step from 1 and from 50. A mode of 10 or 100 left over
    // after they are switched off still moves on, to 50 or Max, and further presses do not return
    // to it while they stay off.
    const bool extra = StaticReferences::ExtraBuyOptions();
    switch (StaticReferences::PurchaseMode())
    {
    case BuyMode::Buy1:
        SetMode(extra ? BuyMode::Buy10 : BuyMode::Buy50, ModeLabel(extra ? BuyMode::Buy10 : BuyMode::Buy50));
        break;
    case BuyMode::Buy10:
        SetMode(BuyMode::Buy50, ModeLabel(BuyMode::Buy50));
        break;
    case BuyMode::Buy50:
        SetMode(extra ? BuyMode::Buy100 : BuyMode::BuyMax, ModeLabel(extra ? BuyMode::Buy100 : BuyMode::BuyMax));
        break;
    case BuyMode::Buy100:
        SetMode(BuyMode::BuyMax, ModeLabel(BuyMode::BuyMax));
        break;
    case BuyMode::BuyMax:
        SetMode(BuyMode::Buy1, ModeLabel(BuyMode::Buy1));
        break;
    }
}

void BuyXSettings::SetMode(BuyMode mode, const std::string& label)
{
    // Stored before the event is raised, so handlers that read the purchase mode see the new one.
    StaticReferences::SetPurchaseMode(mode);
    WidgetText::Set(buttonText, label);
    EventHandler::UpdateUi();
}

void BuyXSettings::SetExtraBuyOptions()
{
    StaticReferences::SetExtraBuyOptions(!StaticReferences::ExtraBuyOptions());
    SetExtraBuyOptionsText();
}

void BuyXSettings::SetRoundedBulkBuy()
{
    // With rounding on, CalcUtils::PurchaseAmount buys up to the next multiple of the count: at
    // level 7 in mode 10 it gives 10 - 7 = 3, at level 20 the full 10.
    StaticReferences::SetRoundedBulkBuy(!StaticReferences::RoundedBulkBuy());
    SetRoundedBulkBuyText();
}

void BuyXSettings::SetExtraBuyOptionsText()
{
    WidgetText::Set(ExtraBuyOptionsText, ToggleLabel(StaticReferences::ExtraBuyOptions()));
}

void BuyXSettings::SetRoundedBulkBuyText()
{
    WidgetText::Set(RoundedBulkBuyText, ToggleLabel(StaticReferences::RoundedBulkBuy()));
}

void BuyXSettings::RemapReferences(const Engine::CloneMap& map)
{
    // A Ref field added to the class needs its own line here to be remapped for a clone.
    map.Remap(button);
    map.Remap(buttonText);
    map.Remap(ExtraBuyOptionsButton);
    map.Remap(ExtraBuyOptionsText);
    map.Remap(RoundedBulkBuyButton);
    map.Remap(RoundedBulkBuyText);
}

} // namespace Corvanta::Utilities
