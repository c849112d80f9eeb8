/*
 * Remembers the given pool and starts a coroutine that waits for the duration, then releases this
 * object's transform to that pool.
 */
#include "src/Utilities/ReturnToPool/ReturnDeathEffectToPool.h"

#include "engine/core/Transform.h"

namespace Corvanta::Utilities::ReturnToPool
{

void ReturnDeathEffectToPool::ReturnToPool(Engine::ObjectPool<Engine::Transform*>& target)
{
    pool = &target;
    StartCoroutine(ReturnAfterDelay());
}

Engine::Routine ReturnDeathEffectToPool::ReturnAfterDelay()
{
    co_await Engine::WaitForSeconds{duration};
    if (pool)
        pool->Release(&GetTransform());
}

} // namespace Corvanta::Utilities::ReturnToPool
