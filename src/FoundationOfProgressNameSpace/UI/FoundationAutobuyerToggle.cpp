/*
 * Switches automatic buying on or off through the shared setting. The component holds no copy: a
 * click writes the negated setting and then reads it back for the label, as Start does for the
 * first label.
 */
#include "src/FoundationOfProgressNameSpace/UI/FoundationAutobuyerToggle.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

using Refs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;

void FoundationAutobuyerToggle::Start()
{
    if (Engine::Button* button = autobuyerButton.Get())
        button->onClick.AddListener(this, &FoundationAutobuyerToggle::SetButton);
    LoadState();
}

void FoundationAutobuyerToggle::SetButton()
{
    Refs::SetAutoBuyEnabled(!Refs::AutoBuyEnabled());
    LoadState();
}

void FoundationAutobuyerToggle::LoadState()
{
    if (Engine::Text* text = autobuyerButtonText.Get())
        text->SetText(Refs::AutoBuyEnabled() ? "Active" : "Inactive");
}
