/*
 * Puts the panel into its saved state at Start and flips it on each button press. Start only reads
 * the preference, and Toggle stores the state that FoldoutView::Toggle returns.
 */
#include "src/RealmOfResearchNamespace/UI/ResearchBuildingFoldout.h"

#include "engine/core/GameObject.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/Utilities/FoldoutView.h"

namespace RealmOfResearchNamespace::UI
{

using Refs = RealmOfResearchStaticReferences;

void ResearchBuildingFoldout::Start()
{
    if (Engine::Button* button = FoldoutButton.Get())
        button->onClick.AddListener(this, &ResearchBuildingFoldout::Toggle);
    // Without its panel the arrow is left as it is.
    if (FoldoutPanel.Get())
        Corvanta::Utilities::FoldoutView::Show(FoldoutPanel.Get(), expandedImage.Get(),
                                               Refs::ResearchBuildingFoldoutPreference());
}

void ResearchBuildingFoldout::Toggle()
{
    // Without a panel there is nothing to flip, and the saved preference keeps its value.
    if (FoldoutPanel.Get())
        Refs::SetResearchBuildingFoldoutPreference(
            Corvanta::Utilities::FoldoutView::Toggle(FoldoutPanel.Get(), expandedImage.Get()));
}

} // namespace RealmOfResearchNamespace::UI
