#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/StaticReferences.h"

namespace RealmTests
{

// A fresh engine and a fresh save tree per test, and a scene built in code around a logic object.
class RealmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        ::Corvanta::SaveData::StaticReferences::InstallTree(std::make_unique<::Corvanta::SaveData::SaveData>());
    }
    void TearDown() override { Engine::Application::Reset(); }

    static constexpr double Step60 = 1.0 / 60.0;

    static void Steps(int count, double seconds = Step60)
    {
        for (int i = 0; i < count; ++i)
            Engine::Application::Step(seconds);
    }

    // The always-active object the realms' logic components sit on, made on first use.
    static Engine::GameObject& Logic(Engine::Scene& scene)
    {
        Engine::GameObject* logic = scene.Find("Logic");
        return logic ? *logic : scene.CreateObject("Logic");
    }

    static Engine::Scene& Load(std::function<void(Engine::Scene&)> build)
    {
        Engine::SceneManager::LoadSceneWith(std::move(build), "test");
        return Engine::SceneManager::ActiveScene();
    }
};

} // namespace RealmTests
