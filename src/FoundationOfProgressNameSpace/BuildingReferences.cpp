/*
 * Connects a row's expander button to its info panel and applies the starting visibility of the
 * extra text under the cost.
 */
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/Utilities/FoldoutView.h"

namespace FoundationOfProgressNameSpace
{

void BuildingReferences::Start()
{
    // Both references are optional; a row without one skips that step.
    if (Engine::Button* expander = infoExpander.Get())
        expander->onClick.AddListener(this, &BuildingReferences::ExpandInfo);
    if (Engine::Text* extra = extraInfoUnderCost.Get())
        extra->GetGameObject().SetActive(extraInfoUnderCostActive);
}

void BuildingReferences::ExpandInfo()
{
    Corvanta::Utilities::FoldoutView::Toggle(expandedInfo.Get(), infoExpanderImage.Get());
}

} // namespace FoundationOfProgressNameSpace
