/*
 * Builds the display preference rows of the settings list and connects them to the components that
 * act on them. Each button row comes from one helper; the button and its label are then handed to
 * a component on the shared column object, and pointers to those components go back to the caller.
 * The pinch row differs: its slider has no component behind it here, so the caller has to connect
 * it.
 */
#include "scene/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "src/Utilities/BuyXSettings.h"
#include "src/Utilities/InterfaceContent.h"
#include "src/Utilities/NotationSetter.h"
#include "src/ValueDisplayTimescaleSetting.h"

#include <string>

namespace Corvanta
{

namespace
{

// Shared by the row buttons and the pinch slider, so that the controls take the same width in
// every row.
constexpr float ButtonWidth = 300;

// A row with what the preference is on the left and the button that changes it on the right.
Engine::Button& PreferenceRow(Engine::GameObject& parent, const std::string& id, const std::string& title)
{
    Engine::GameObject& row =
        UiKit::MakeRow(parent, id, UiKit::RowHeight, UiKit::Spacing, {UiKit::Padding, UiKit::Padding, 12, 12});
    UiKit::AddBackground(row, UiKit::CardFace);
    Engine::Text& name = UiKit::MakeText(row, "Name", title, UiKit::BodySize);
    UiKit::Size(name.GetGameObject(), 0, -1, 1);
    // The label starts empty; BuildInto hands it, together with the button, to the component
    // behind the preference.
    return UiKit::MakeButton(row, "Button", "", ButtonWidth, UiKit::ButtonHeight, UiKit::BodySize);
}

} // namespace

SettingsPanel::Controls SettingsPanel::BuildInto(Engine::GameObject& parent)
{
    Engine::GameObject& list = UiKit::MakeColumn(parent, "DisplayPreferences", UiKit::Spacing);
    Controls controls;

    // One component serves three rows, so it needs three pairs of button and label.
    auto& buyX = list.AddComponent<Utilities::BuyXSettings>();
    Engine::Button& mode = PreferenceRow(list, "BuyMode", "Buy amount");
    buyX.button = &mode;
    buyX.buttonText = &UiKit::LabelOf(mode);
    Engine::Button& extra = PreferenceRow(list, "ExtraBuyOptions", "Buy 10 and 100 too");
    buyX.ExtraBuyOptionsButton = &extra;
    buyX.ExtraBuyOptionsText = &UiKit::LabelOf(extra);
    Engine::Button& rounded = PreferenceRow(list, "RoundedBulkBuy", "Round bulk buys up to the next step");
    buyX.RoundedBulkBuyButton = &rounded;
    buyX.RoundedBulkBuyText = &UiKit::LabelOf(rounded);
    controls.buyXSettings = &buyX;

    auto& notation = list.AddComponent<Utilities::NotationSetter>();
    Engine::Button& notationButton = PreferenceRow(list, "Notation", "Number notation");
    notation.notationButton = &notationButton;
    notation.notationButtonText = &UiKit::LabelOf(notationButton);
    controls.notationSetter = &notation;

    auto& timescale = list.AddComponent<ValueDisplayTimescaleSetting>();
    Engine::Button& timescaleButton = PreferenceRow(list, "ValueTimescale", "Rates and times per second of");
    timescale.timescaleButton = &timescaleButton;
    timescale.timescaleText = &UiKit::LabelOf(timescaleButton);
    controls.timescaleSetting = &timescale;

    Engine::GameObject& pinch = UiKit::MakeRow(list, "PinchSensitivity", UiKit::RowHeight, UiKit::Spacing,
                                               {UiKit::Padding, UiKit::Padding, 12, 12});
    UiKit::AddBackground(pinch, UiKit::CardFace);
    Engine::Text& pinchName = UiKit::MakeText(pinch, "Name", "Pinch zoom sensitivity", UiKit::BodySize);
    UiKit::Size(pinchName.GetGameObject(), 0, -1, 1);
    Engine::Slider& slider = Engine::UiFactory::CreateSlider(pinch, "Slider");
    UiKit::Size(slider.GetGameObject(), ButtonWidth, 48);
    // Without loaded interface settings the slider keeps the range and value it was created with.
    // Otherwise the limits go in before the start value, so that the value is set against the
    // final range. Setting it raises no change event, so a listener added later has to read the
    // current value itself.
    if (const Utilities::InterfaceSettings* settings = Utilities::InterfaceContent::Loaded())
    {
        slider.SetMinValue(settings->pinchSensitivityMin);
        slider.SetMaxValue(settings->pinchSensitivityMax);
        slider.SetValueWithoutNotify(settings->pinchSensitivityStart);
    }
    controls.pinchSensitivity = &slider;
    return controls;
}

} // namespace Corvanta
