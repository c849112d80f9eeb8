#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine
{
class Button;
class Text;
} // namespace Engine

// The settings control that shows rates and remaining times per scaled second ("Timescale") or per real second
// ("Realtime"). Each press writes the live save tree, so the choice is saved with it.
class ValueDisplayTimescaleSetting : public Engine::Cloneable<ValueDisplayTimescaleSetting>
{
public:
    Engine::Ref<Engine::Button> timescaleButton;
    Engine::Ref<Engine::Text> timescaleText;

    // Flips the preference and relabels; raises no event.
    void ChangeTimescale();
    void SetText();

    static std::string Label(bool useScaledTime);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};
