/*
 * Checks two utilities: a component that hands its own transform back to a pool after a delay, and
 * a weight range that yields random values. The first test advances frames by hand, so the delay
 * is counted in simulated frames.
 */
#include "src/Utilities/ReturnToPool/ReturnDeathEffectToPool.h"
#include "src/Utilities/WeightedSpawnSO.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTestPointer.h"

#include <gtest/gtest.h>

using Corvanta::Utilities::WeightedSpawnSO;
using Corvanta::Utilities::ReturnToPool::ReturnDeathEffectToPool;

namespace
{

TEST(ReturnDeathEffectToPoolTest, TheEffectGoesBackAfterItsDurationOfGameTime)
{
    Engine::Application::Reset();
    Engine::GameObject& effect = Engine::SceneManager::ActiveScene().CreateObject("Burst");
    auto& returner = effect.AddComponent<ReturnDeathEffectToPool>();
    returner.duration = 0.5f;
    std::vector<Engine::Transform*> released;
    // The test never takes anything from this pool, so the factory can return null; the release
    // callback records what comes back.
    Engine::ObjectPool<Engine::Transform*> pool([] { return nullptr; }, {},
                                                [&](Engine::Transform*& t) { released.push_back(t); });
    Engine::UiTestPointer::Frame();
    returner.ReturnToPool(pool);
    Engine::UiTestPointer::Frame(29);
    // Nothing may return during the first 29 frames after the call; the thirtieth must release
    // exactly one transform.
    EXPECT_TRUE(released.empty());
    Engine::UiTestPointer::Frame();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], &effect.GetTransform());
    EXPECT_EQ(pool.CountInactive(), 1);
    Engine::Application::Reset();
}

TEST(WeightedSpawnSOTest, WeightsFallBetweenTheBoundsBothIncluded)
{
    WeightedSpawnSO spawn;
    spawn.SetWeight(0.25f, 0.75f);
    // 0.25 and 0.75 are exact in binary, so float and double compare equal.
    EXPECT_DOUBLE_EQ(spawn.MinWeight, 0.25);
    EXPECT_DOUBLE_EQ(spawn.MaxWeight, 0.75);
    // A fixed seed makes the 200 draws repeatable.
    Engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i)
    {
        const float weight = spawn.GetWeight();
        EXPECT_GE(weight, 0.25f);
        EXPECT_LE(weight, 0.75f);
    }
    // Equal bounds leave 0.5 as the only allowed result.
    spawn.SetWeight(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(spawn.GetWeight(), 0.5f);
}

} // namespace
