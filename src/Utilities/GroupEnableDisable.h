#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
} // namespace Engine

namespace Corvanta::Utilities
{

// Switches fixed sets of objects on and off when it starts, and flips one object on request.
class GroupEnableDisable : public Engine::Cloneable<GroupEnableDisable>
{
public:
    Engine::Ref<Engine::GameObject> objectToToggle;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToEnable;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToDisable;

    void ToggleObject();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

} // namespace Corvanta::Utilities
