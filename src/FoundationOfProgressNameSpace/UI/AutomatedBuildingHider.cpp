/*
 * Flips the shared flag that hides automated buildings and keeps the button's label in step with
 * it. The flag lives in the static references, not in this component, so Start only has to read it
 * for the label.
 */
#include "src/FoundationOfProgressNameSpace/UI/AutomatedBuildingHider.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace::UI
{

using Refs = FoundationOfProductionStaticReferences;

void AutomatedBuildingHider::Start()
{
    if (Engine::Button* button = hiderButton.Get())
        button->onClick.AddListener(this, &AutomatedBuildingHider::HiderButtonClickActions);
    SetText();
}

void AutomatedBuildingHider::HiderButtonClickActions()
{
    Refs::SetHideAutomatedBuildings(!Refs::HideAutomatedBuildings());
    SetText();
    // Raised after the flag is stored, so a listener that reads it sees the new choice.
    FoundationOfProductionEvents::OnAutomatedBuildingsHideShow();
}

void AutomatedBuildingHider::SetText()
{
    if (Engine::Text* text = hiderButtonText.Get())
        text->SetText(std::string("Automated Buildings | ") + (Refs::HideAutomatedBuildings() ? "Hidden" : "Shown"));
}

} // namespace FoundationOfProgressNameSpace::UI
