#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace FoundationOfProgressNameSpace::UI
{

// The button that hides or shows the rows of automatically bought buildings.
class AutomatedBuildingHider : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> hiderButton;
    Engine::Ref<Engine::Text> hiderButtonText;

    void HiderButtonClickActions();
    void SetText();

protected:
    void Start() override;
};

} // namespace FoundationOfProgressNameSpace::UI
