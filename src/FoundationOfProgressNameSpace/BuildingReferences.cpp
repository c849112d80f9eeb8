#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"

namespace FoundationOfProgressNameSpace
{

void BuildingReferences::Start()
{
    if (Engine::Button* expander = infoExpander.Get())
        expander->onClick.AddListener(this, &BuildingReferences::ExpandInfo);
    if (Engine::Text* extra = extraInfoUnderCost.Get())
        extra->GetGameObject().SetActive(extraInfoUnderCostActive);
}

void BuildingReferences::ExpandInfo()
{
    Engine::GameObject* panel = expandedInfo.Get();
    if (!panel)
        return;
    panel->SetActive(!panel->ActiveSelf());
    if (Engine::Image* image = infoExpanderImage.Get())
        image->SetFlipVertical(!panel->ActiveSelf());
}

} // namespace FoundationOfProgressNameSpace
