#include "src/Utilities/NotationSetter.h"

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
using Corvanta::Utilities::NotationSetter;
using Engine::UiTestPointer;
using NumberTypes = SaveData::NumberTypes;

namespace
{

class NotationSetterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        Engine::Scene& scene = Engine::SceneManager::ActiveScene();
        Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
        Engine::UiFactory::CreateEventSystem(scene);
        Corvanta::EventHandler::UpdateUiEvent.Subscribe(this, [this] { ++uiUpdates; });
        setter = &scene.CreateObject("NotationSetter").AddComponent<NotationSetter>();
        button = &Engine::UiFactory::CreateButton(canvas, "Notation", "");
        setter->notationButton = button;
        setter->notationButtonText = Engine::UiFactory::LabelOf(button->GetGameObject());
    }
    void TearDown() override
    {
        Corvanta::EventHandler::UpdateUiEvent.Unsubscribe(this);
        Engine::Application::Reset();
        StaticReferences::InstallTree(std::make_unique<SaveData>());
    }

    void Click() { UiTestPointer::Click(Engine::UiFactory::RectOf(button->GetGameObject())); }
    std::string Label() const { return setter->notationButtonText->GetText(); }

    NotationSetter* setter = nullptr;
    Engine::Button* button = nullptr;
    int uiUpdates = 0;
};

TEST_F(NotationSetterTest, ThreePressesPassEveryNotationAndReturn)
{
    UiTestPointer::Frame();
    EXPECT_EQ(Label(), "<color=#C69B60>Standard");
    EXPECT_EQ(uiUpdates, 1);
    const struct
    {
        NumberTypes notation;
        const char* label;
    } steps[] = {{NumberTypes::Scientific, "<color=#C69B60>Scientific"},
                 {NumberTypes::Engineering, "<color=#C69B60>Engineering"},
                 {NumberTypes::Standard, "<color=#C69B60>Standard"}};
    for (const auto& step : steps)
    {
        Click();
        EXPECT_EQ(StaticReferences::Notation(), step.notation);
        EXPECT_EQ(Label(), step.label);
    }
    EXPECT_EQ(uiUpdates, 4);
}

TEST_F(NotationSetterTest, TheStoredNotationIsShownAtStartAndAnUnknownOneIsLeftAlone)
{
    StaticReferences::SetNotation(NumberTypes::Engineering);
    UiTestPointer::Frame();
    EXPECT_EQ(Label(), "<color=#C69B60>Engineering");

    StaticReferences::SetNotation(static_cast<NumberTypes>(7));
    setter->LoadState();
    EXPECT_EQ(Label(), "<color=#C69B60>Engineering");
    Click();
    EXPECT_EQ(static_cast<int>(StaticReferences::Notation()), 7);
}

} // namespace
