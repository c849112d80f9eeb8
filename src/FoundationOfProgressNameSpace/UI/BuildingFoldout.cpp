/*
 * Opens or closes the building list and keeps the choice as a stored preference. Start applies the
 * stored preference to the panel and image, and each click stores the state the shared fold helper
 * returns.
 */
#include "src/FoundationOfProgressNameSpace/UI/BuildingFoldout.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/Utilities/FoldoutView.h"

namespace FoundationOfProgressNameSpace::UI
{

using Refs = FoundationOfProductionStaticReferences;

void BuildingFoldout::Start()
{
    if (Engine::Button* button = FoldoutButton.Get())
        button->onClick.AddListener(this, &BuildingFoldout::Toggle);
    Corvanta::Utilities::FoldoutView::Show(FoldoutPanel.Get(), expandedImage.Get(), Refs::BuildingFoldoutPreference());
}

void BuildingFoldout::Toggle()
{
    // Without a panel the stored preference stays as it was.
    if (FoldoutPanel.Get())
        Refs::SetBuildingFoldoutPreference(
            Corvanta::Utilities::FoldoutView::Toggle(FoldoutPanel.Get(), expandedImage.Get()));
}

} // namespace FoundationOfProgressNameSpace::UI
