/*
 * Flips the saved hide-maxed choice on each button press, relabels the button and then raises the
 * event; Start wires the button and labels it from the saved choice.
 */
#include "src/RealmOfResearchNamespace/UI/MaxedResearchHider.h"

#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace::UI
{

using Refs = RealmOfResearchStaticReferences;

void MaxedResearchHider::Start()
{
    if (Engine::Button* button = hiderButton.Get())
        button->onClick.AddListener(this, &MaxedResearchHider::HiderButtonClickActions);
    SetText();
}

void MaxedResearchHider::SetText()
{
    if (Engine::Text* text = hiderButtonText.Get())
        text->SetText(std::string("Maxed Upgrades | ") + (Refs::HideMaxedResearches() ? "Hidden" : "Shown"));
}

void MaxedResearchHider::HiderButtonClickActions()
{
    Refs::SetHideMaxedResearches(!Refs::HideMaxedResearches());
    SetText();
    // Raised after the choice is stored, so a handler that reads it gets the new value.
    RealmOfResearchEvents::OnSetMaxedResearches();
}

} // namespace RealmOfResearchNamespace::UI
