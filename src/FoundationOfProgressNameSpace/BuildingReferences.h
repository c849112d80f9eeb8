#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace FoundationOfProgressNameSpace
{

// The row of one building tier: the texts its building writes, its buy button and the info fold-out. The Realm of
// Research's rows reuse it.
class BuildingReferences : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> infoExpander;
    Engine::Ref<Engine::Image> infoExpanderImage;
    Engine::Ref<Engine::GameObject> expandedInfo;
    Engine::Ref<Engine::Text> buildingName;
    // The name as shown; it shakes while the text carries the shake tag.
    Engine::Ref<Engine::Text> buildingNameAnimator;
    Engine::Ref<Engine::Text> owned;
    Engine::Ref<Engine::Text> production;
    Engine::Ref<Engine::Text> cost;
    Engine::Ref<Engine::Text> buyButtonText;
    Engine::Ref<Engine::Text> additionalInfo;
    Engine::Ref<Engine::Text> upgradesMathBaseProduction;
    Engine::Ref<Engine::Text> upgradesMathBaseCreation;
    Engine::Ref<Engine::Text> upgradesMathMultiplier;
    Engine::Ref<Engine::Text> upgradesMathCostMulti;
    Engine::Ref<Engine::Text> lore;
    Engine::Ref<Engine::Text> extraInfoUnderCost;
    bool extraInfoUnderCostActive = false;

    // Opens or closes the info panel; the arrow points down while it is closed.
    void ExpandInfo();

protected:
    void Start() override;
};

} // namespace FoundationOfProgressNameSpace
