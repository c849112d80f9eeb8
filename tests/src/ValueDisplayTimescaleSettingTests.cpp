#include "src/ValueDisplayTimescaleSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"

#include <gtest/gtest.h>

#include <memory>

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Engine::UiTestPointer;

TEST(ValueDisplayTimescaleSettingTest, PressesFlipBetweenRealtimeAndTimescaleWithoutAnEvent)
{
    Engine::Application::Reset();
    Engine::Screen::SetSize(1080, 1920);
    StaticReferences::InstallTree(std::make_unique<SaveData>());
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
    Engine::UiFactory::CreateEventSystem(scene);
    int uiUpdates = 0;
    Corvanta::EventHandler::UpdateUiEvent.Subscribe(&uiUpdates, [&] { ++uiUpdates; });

    auto& setting = scene.CreateObject("Setting").AddComponent<ValueDisplayTimescaleSetting>();
    Engine::Button& button = Engine::UiFactory::CreateButton(canvas, "Timescale", "");
    setting.timescaleButton = &button;
    setting.timescaleText = Engine::UiFactory::LabelOf(button.GetGameObject());
    UiTestPointer::Frame();
    EXPECT_EQ(setting.timescaleText->GetText(), "Realtime");

    UiTestPointer::Click(Engine::UiFactory::RectOf(button.GetGameObject()));
    EXPECT_TRUE(StaticReferences::UseScaledTimeForValues());
    EXPECT_EQ(setting.timescaleText->GetText(), "Timescale");
    UiTestPointer::Click(Engine::UiFactory::RectOf(button.GetGameObject()));
    EXPECT_FALSE(StaticReferences::UseScaledTimeForValues());
    EXPECT_EQ(setting.timescaleText->GetText(), "Realtime");
    EXPECT_EQ(uiUpdates, 0);

    Corvanta::EventHandler::UpdateUiEvent.Unsubscribe(&uiUpdates);
    Engine::Application::Reset();
    StaticReferences::InstallTree(std::make_unique<SaveData>());
}
