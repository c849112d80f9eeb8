#include "src/RealmOfResearchNamespace/UI/ResearchBuildingFoldout.h"

#include "engine/core/GameObject.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace::UI
{

using Refs = RealmOfResearchStaticReferences;

void ResearchBuildingFoldout::Start()
{
    if (Engine::Button* button = FoldoutButton.Get())
        button->onClick.AddListener(this, &ResearchBuildingFoldout::Toggle);
    Engine::GameObject* panel = FoldoutPanel.Get();
    if (!panel)
        return;
    panel->SetActive(Refs::ResearchBuildingFoldoutPreference());
    // The arrow points the other way while the list is folded in.
    if (Engine::Image* image = expandedImage.Get())
        image->SetFlipVertical(!panel->ActiveSelf());
}

void ResearchBuildingFoldout::Toggle()
{
    Engine::GameObject* panel = FoldoutPanel.Get();
    if (!panel)
        return;
    panel->SetActive(!panel->ActiveSelf());
    Refs::SetResearchBuildingFoldoutPreference(panel->ActiveSelf());
    if (Engine::Image* image = expandedImage.Get())
        image->SetFlipVertical(!panel->ActiveSelf());
}

} // namespace RealmOfResearchNamespace::UI
