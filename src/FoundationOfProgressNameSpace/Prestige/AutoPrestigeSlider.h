#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace FoundationOfProgressNameSpace::Prestige
{

// The automatic Resurgence controls: a slider on a log10 scale that sets the gain threshold, and its on/off switch.
class AutoPrestigeSlider : public Engine::Component
{
public:
    Engine::Ref<Engine::Slider> autoPrestigeSlider;
    Engine::Ref<Engine::Text> autoPrestigeValueText;
    double actualMin = 100.0;
    double actualMax = 5000.0;
    Engine::Ref<Engine::Button> autoPrestigeToggle;
    Engine::Ref<Engine::Text> autoPrestigeToggleText;

    // The slider moved; the argument is ignored in favour of the position the slider holds.
    void SetAmountToBreakFor(float position);
    void ToggleAutoPrestige();
    void SetAutoPrestigeToggleText();

protected:
    void Start() override;
};

} // namespace FoundationOfProgressNameSpace::Prestige
