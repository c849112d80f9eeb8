/*
 * Toggles a stored flag between scaled and real time and shows its state as the button's label.
 * Start hooks up the press and draws the first label; no copy of the flag is kept here.
 */
#include "src/ValueDisplayTimescaleSetting.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/StaticReferences.h"

using Corvanta::SaveData::StaticReferences;

std::string ValueDisplayTimescaleSetting::Label(bool useScaledTime)
{
    return useScaledTime ? "Timescale" : "Realtime";
}

void ValueDisplayTimescaleSetting::Start()
{
    if (Engine::Button* button = timescaleButton.Get())
        button->onClick.AddListener(this, &ValueDisplayTimescaleSetting::ChangeTimescale);
    SetText();
}

void ValueDisplayTimescaleSetting::ChangeTimescale()
{
    StaticReferences::SetUseScaledTimeForValues(!StaticReferences::UseScaledTimeForValues());
    // Relabel after the write, since the label is read back from StaticReferences.
    SetText();
}

void ValueDisplayTimescaleSetting::SetText()
{
    if (Engine::Text* text = timescaleText.Get())
        text->SetText(Label(StaticReferences::UseScaledTimeForValues()));
}

void ValueDisplayTimescaleSetting::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(timescaleButton);
    map.Remap(timescaleText);
}
