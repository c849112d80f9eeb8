#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Corvanta::Utilities
{

// A category with an open and a close button; the choice is kept in the device's preference store (1 open,
// 0 closed) under the category's guid, outside the save, so wiping the save keeps it.
class CategoryStateSaver : public Engine::Cloneable<CategoryStateSaver>
{
public:
    std::string guid;
    std::vector<Engine::Ref<Engine::GameObject>> openObjects;
    std::vector<Engine::Ref<Engine::GameObject>> closeObjects;
    Engine::Ref<Engine::Button> openButton;
    Engine::Ref<Engine::Button> closeButton;

    void Open();
    void Close();
    void SetState(int state);
    void SetGUID();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

} // namespace Corvanta::Utilities
