#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/SaveData/SaveData.h"

#include <vector>

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Corvanta
{

// The tab bar: the player shows one layer at a time, the hub or one of the six realms. A switch hides every
// layer's objects, shows the chosen layer's, greys out its button, remembers the choice and tells the clock.
class LayerSwitcher : public Engine::Component
{
public:
    using Tab = SaveData::SaveData::Tab;
    using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

    Engine::Ref<Engine::Button> zero;
    Engine::Ref<Engine::Button> one;
    Engine::Ref<Engine::Button> five;
    Engine::Ref<Engine::Button> twenty;
    Engine::Ref<Engine::Button> minusOne;
    Engine::Ref<Engine::Button> minusFive;
    Engine::Ref<Engine::Button> minusTwenty;

    Objects zeroObjects;
    Objects oneObjects;
    Objects fiveObjects;
    Objects twentyObjects;
    Objects minusOneObjects;
    Objects minusFiveObjects;
    Objects minusTwentyObjects;
    // Hidden at the start of every switch.
    Objects toDisable;

    void SetTab(Tab t, bool save);
    // Presses the layer's button, so everything bound to it runs.
    void SetSavedTab(Tab t);
    void EnableAllButtons();
    void DisableAll();

    // For controls wired in the scene; these do not store the choice.
    void SetLayerZero();
    void SetLayerOne();
    void SetLayerFive();
    void SetLayerTwenty();
    void SetLayerMinusOne();
    void SetLayerMinusFive();
    void SetLayerMinusTwenty();

    // The button of a layer, or nullptr for a value outside the tabs.
    Engine::Button* ButtonOf(Tab t) const;

protected:
    void Start() override;

private:
    const Objects* ObjectsOf(Tab t) const;
};

} // namespace Corvanta
