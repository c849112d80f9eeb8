#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"

namespace SettingsTests
{

// A settings control's buttons on a canvas with an event system, a fresh save tree, and a count of the UpdateUiEvent
// raises; presses go through the event system.
class SettingsControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        ::Corvanta::SaveData::StaticReferences::InstallTree(std::make_unique<::Corvanta::SaveData::SaveData>());
        scene = &Engine::SceneManager::ActiveScene();
        canvas = &Engine::UiFactory::CreateCanvas(*scene);
        Engine::UiFactory::CreateEventSystem(*scene);
        Corvanta::EventHandler::UpdateUiEvent.Subscribe(this, [this] { ++uiUpdates; });
    }
    void TearDown() override
    {
        Corvanta::EventHandler::UpdateUiEvent.Unsubscribe(this);
        Engine::Application::Reset();
        ::Corvanta::SaveData::StaticReferences::InstallTree(std::make_unique<::Corvanta::SaveData::SaveData>());
    }

    // A button on the canvas, wired with its label into the control's two references.
    template <class ButtonRef, class TextRef>
    Engine::Button& AddButton(const std::string& name, ButtonRef& button, TextRef& label)
    {
        Engine::Button& made = Engine::UiFactory::CreateButton(*canvas, name, "");
        button = &made;
        label = Engine::UiFactory::LabelOf(made.GetGameObject());
        return made;
    }

    static void Click(const Engine::Ref<Engine::Button>& button)
    {
        Engine::UiTestPointer::Click(Engine::UiFactory::RectOf(button->GetGameObject()));
    }

    Engine::Scene* scene = nullptr;
    Engine::GameObject* canvas = nullptr;
    int uiUpdates = 0;
};

} // namespace SettingsTests
