#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/ObjectPool.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Corvanta::Utilities::ReturnToPool
{

// A pooled effect that goes back to its pool once it has played for its duration of game time.
class ReturnDeathEffectToPool : public Engine::Cloneable<ReturnDeathEffectToPool>
{
public:
    float duration = 0;

    void ReturnToPool(Engine::ObjectPool<Engine::Transform*>& pool);

private:
    Engine::Routine ReturnAfterDelay();

    Engine::ObjectPool<Engine::Transform*>* pool = nullptr;
};

} // namespace Corvanta::Utilities::ReturnToPool
