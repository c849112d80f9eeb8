#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ChronicleArchivesNamespace
{

// One entry of the archive's simulation list. Only the info expander acts; the other references are its layout.
class SimReferences : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Button> infoExpander;
    Engine::Ref<Engine::Image> infoExpanderImage;
    Engine::Ref<Engine::GameObject> expandedInfo;
    Engine::Ref<Engine::Text> simName;
    Engine::Ref<Engine::Text> simNameAnimator;
    Engine::Ref<Engine::Text> owned;
    Engine::Ref<Engine::Text> production;
    Engine::Ref<Engine::Text> generating;
    Engine::Ref<Engine::Text> buyButtonText;
    Engine::Ref<Engine::Text> additionalInfo;
    Engine::Ref<Engine::Text> upgradesMathBaseProduction;
    Engine::Ref<Engine::Text> upgradesMathBaseCreation;
    Engine::Ref<Engine::Text> upgradesMathMultiplier;
    Engine::Ref<Engine::Text> upgradesMathCostMulti;
    Engine::Ref<Engine::Text> lore;
    Engine::Ref<Engine::Image> progressBar1;
    Engine::Ref<Engine::Text> progressBar1Text;
    Engine::Ref<Engine::Image> progressBar2;
    Engine::Ref<Engine::Text> progressBar2Text;
    Engine::Ref<Engine::GameObject> progressBar2Parent;
    Engine::Ref<Engine::GameObject> costParent;
    Engine::Ref<Engine::GameObject> buyButtonParent;

    // Opens or closes the detail panel; the arrow points the other way while it is closed.
    void ExpandInfo();

protected:
    void Start() override;
};

} // namespace ChronicleArchivesNamespace
