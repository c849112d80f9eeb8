#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine
{
class Text;
}

namespace UnlockNexus
{

// The card that stands for a locked feature: its name, what it does and what opens it. Copied from a template for
// each locked entry that asks for one.
class UnlockCardReferences : public Engine::Cloneable<UnlockCardReferences>
{
public:
    Engine::Ref<Engine::Text> unlockName;
    Engine::Ref<Engine::Text> unlockDescription;
    Engine::Ref<Engine::Text> unlockCondition;

    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace UnlockNexus
