/*
 * Remembers the live pump in a function-local static, so repeated EnsureInActiveScene calls create
 * another only when that reference tests empty; each Update then hands control to GameServices to
 * run its queued answers.
 */
#include "engine/platform/GameServicesPump.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/GameServices.h"

namespace Engine
{

namespace
{

Ref<GameServicesPump>& Live()
{
    static Ref<GameServicesPump> pump;
    return pump;
}

} // namespace

void GameServicesPump::EnsureInActiveScene()
{
    if (Live())
        return;
    GameObject& object = SceneManager::ActiveScene().CreateObject("GameServices");
    Live() = &object.AddComponent<GameServicesPump>();
}

void GameServicesPump::Update()
{
    GameServices::DeliverPending();
}

} // namespace Engine
