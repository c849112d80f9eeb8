/*
 * Converts between a slider position and the saved Resurgence threshold. The position is the
 * base-10 logarithm of the threshold plus one; Start applies that to the saved value, and
 * SetAmountToBreakFor undoes it on each move and writes the result back.
 */
#include "src/FoundationOfProgressNameSpace/Prestige/AutoPrestigeSlider.h"

#include <cmath>

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"

namespace FoundationOfProgressNameSpace::Prestige
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using Refs = FoundationOfProductionStaticReferences;

void AutoPrestigeSlider::Start()
{
    if (Engine::Slider* slider = autoPrestigeSlider.Get())
    {
        // One is added at the lower end only. As SetAmountToBreakFor takes one off, the default
        // fields give ends of about 100 and 4999.
        slider->SetMinValue(static_cast<float>(std::log10(actualMin + 1.0)));
        slider->SetMaxValue(static_cast<float>(std::log10(actualMax)));
        // Attached after the range is set, so a change event from setting the range cannot
        // overwrite the saved threshold.
        slider->onValueChanged.AddListener(this, &AutoPrestigeSlider::SetAmountToBreakFor);
        // The sum is taken in float, as the threshold is stored.
        slider->SetValue(static_cast<float>(std::log10(Refs::AutoPrestigeSavedValue() + 1.0f)));
    }
    SetAutoPrestigeToggleText();
    if (Engine::Button* toggle = autoPrestigeToggle.Get())
        toggle->onClick.AddListener(this, &AutoPrestigeSlider::ToggleAutoPrestige);
}

void AutoPrestigeSlider::SetAmountToBreakFor(float)
{
    const Engine::Slider* slider = autoPrestigeSlider.Get();
    if (!slider)
        return;
    // Position 3.5 gives 3162.28, cut to 3162 and saved as 3161.
    const double threshold = std::pow(10.0, static_cast<double>(slider->Value()));
    const long long whole = CalcUtils::ToInt32Count(std::trunc(threshold));
    Refs::SetAutoPrestigeSavedValue(static_cast<float>(whole - 1));
    if (Engine::Text* text = autoPrestigeValueText.Get())
        text->SetText(Format::Composite("<b>Auto-Prestige Threshold</b> | {0}{1:N0}{2}", TextColourStrings::ColourGreen,
                                        Refs::AutoPrestigeSavedValue(), TextColourStrings::EndColour));
}

void AutoPrestigeSlider::ToggleAutoPrestige()
{
    Refs::SetAutoPrestigeEnabled(!Refs::AutoPrestigeEnabled());
    SetAutoPrestigeToggleText();
}

void AutoPrestigeSlider::SetAutoPrestigeToggleText()
{
    if (Engine::Text* text = autoPrestigeToggleText.Get())
        text->SetText(Refs::AutoPrestigeEnabled() ? "On" : "Off");
}

} // namespace FoundationOfProgressNameSpace::Prestige
