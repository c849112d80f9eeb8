#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Corvanta
{

class GoalController;

// The developer panel: a tenfold clock (taken by the clock at its next tab switch) and jumps to either limit.
class DevOptions : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> devSpeedButton;
    Engine::Ref<Engine::Text> devSpeedText;
    Engine::Ref<Engine::Button> setMaxForwardsButton;
    Engine::Ref<Engine::Button> setMaxBackwardsButton;
    Engine::Ref<GoalController> goalController;

    void ChangeDevSpeed();
    void SetDevSpeedText();
    void SetMaxForwards();
    void SetMaxBackwards();

protected:
    void Start() override;
};

} // namespace Corvanta
