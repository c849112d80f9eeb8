#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Corvanta::Utilities
{

// Holds the five tab buttons of a panel for the scene to reach; it does nothing by itself.
class TabRememberer : public Engine::Cloneable<TabRememberer>
{
public:
    Engine::Ref<Engine::Button> tab1;
    Engine::Ref<Engine::Button> tab2;
    Engine::Ref<Engine::Button> tab3;
    Engine::Ref<Engine::Button> tab4;
    Engine::Ref<Engine::Button> tab5;

    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Corvanta::Utilities
