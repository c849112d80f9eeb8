/*
 * Cycles the stored number notation from a button and keeps the button's label in step. Start
 * subscribes the button and shows the stored choice; each press picks the successor and passes it
 * through SetMode, which stores it, relabels the button and announces the change.
 */
#include "src/Utilities/NotationSetter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"

namespace Corvanta::Utilities
{

namespace
{

using NumberTypes = SaveData::SaveData::NumberTypes;
using SaveData::StaticReferences;

} // namespace

std::string NotationSetter::NotationLabel(NumberTypes mode)
{
    switch (mode)
    {
    case NumberTypes::Standard:
        return SaveData::TextColourStrings::ColourOrange + "Standard";
    case NumberTypes::Scientific:
        return SaveData::TextColourStrings::ColourOrange + "Scientific";
    case NumberTypes::Engineering:
        return SaveData::TextColourStrings::ColourOrange + "Engineering";
    }
    // Reached only by a value that matches no case; LoadState takes the empty result as a sign to
    // leave the label alone.
    return {};
}

void NotationSetter::Start()
{
    if (Engine::Button* button = notationButton.Get())
        button->onClick.AddListener(this, &NotationSetter::SetButton);
    LoadState();
}

void NotationSetter::LoadState()
{
    const std::string label = NotationLabel(StaticReferences::Notation());
    if (!label.empty())
        if (Engine::Text* text = notationButtonText.Get())
            text->SetText(label);
    // Raised even when no label was set, so listeners refresh on every load.
    EventHandler::UpdateUi();
}

void NotationSetter::SetButton()
{
    // There is no default case, so an unknown stored value is neither changed nor announced.
    switch (StaticReferences::Notation())
    {
    case NumberTypes::Standard:
        SetMode(NumberTypes::Scientific, NotationLabel(NumberTypes::Scientific));
        break;
    case NumberTypes::Scientific:
        SetMode(NumberTypes::Engineering, NotationLabel(NumberTypes::Engineering));
        break;
    case NumberTypes::Engineering:
        SetMode(NumberTypes::Standard, NotationLabel(NumberTypes::Standard));
        break;
    }
}

void NotationSetter::SetMode(NumberTypes mode, const std::string& text)
{
    // Stored before UpdateUi, so that listeners reading the notation during the event see the new
    // one.
    StaticReferences::SetNotation(mode);
    if (Engine::Text* label = notationButtonText.Get())
        label->SetText(text);
    EventHandler::UpdateUi();
}

void NotationSetter::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(notationButton);
    map.Remap(notationButtonText);
}

} // namespace Corvanta::Utilities
