#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace ChronicleArchivesNamespace::Quorvane
{

// The widgets of one minigame building's row. Only the info expander has behaviour: it opens and closes the row's
// detail panel.
class QvrFacilityReferences : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> infoExpander;
    Engine::Ref<Engine::Image> infoExpanderImage;
    Engine::Ref<Engine::GameObject> expandedInfo;
    Engine::Ref<Engine::Text> Name;
    Engine::Ref<Engine::Text> NameAnimator;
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

    // Opens the detail panel when closed and closes it when open; the arrow is flipped while it is closed.
    void ExpandInfo();

protected:
    void Start() override;
};

} // namespace ChronicleArchivesNamespace::Quorvane
