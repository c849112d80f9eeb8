#pragma once

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

// A fresh application with one root canvas on a 1080x1920 screen, the setting most widget tests start from.
class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        scene = &Engine::SceneManager::ActiveScene();
        canvas = &Engine::UiFactory::CreateCanvas(*scene);
    }
    void TearDown() override { Engine::Application::Reset(); }

    Engine::Scene* scene = nullptr;
    Engine::GameObject* canvas = nullptr;
};
