#include "src/FoundationOfProgressNameSpace/UI/BuildingFoldout.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace::UI
{

using Refs = FoundationOfProductionStaticReferences;

void BuildingFoldout::Start()
{
    if (Engine::Button* button = FoldoutButton.Get())
        button->onClick.AddListener(this, &BuildingFoldout::Toggle);
    Apply(Refs::BuildingFoldoutPreference());
}

void BuildingFoldout::Toggle()
{
    Engine::GameObject* panel = FoldoutPanel.Get();
    if (!panel)
        return;
    const bool shown = !panel->ActiveSelf();
    Apply(shown);
    Refs::SetBuildingFoldoutPreference(shown);
}

void BuildingFoldout::Apply(bool shown)
{
    if (Engine::GameObject* panel = FoldoutPanel.Get())
        panel->SetActive(shown);
    // The arrow points the other way while the list is folded in.
    if (Engine::Image* image = expandedImage.Get())
        image->SetFlipVertical(!shown);
}

} // namespace FoundationOfProgressNameSpace::UI
