#include "src/Utilities/BuyXSettings.h"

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
using Corvanta::Utilities::BuyXSettings;
using Engine::UiTestPointer;
using BuyMode = SaveData::BuyMode;

namespace
{

const std::string Orange = "<color=#C69B60>";

// The three buttons as the settings panel lays them out, pressed through the event system.
class BuyXSettingsTest : public testing::Test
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

        settings = &scene.CreateObject("BuyXSettings").AddComponent<BuyXSettings>();
        float y = 400;
        for (auto [button, text] : {std::pair{&settings->button, &settings->buttonText},
                                    std::pair{&settings->ExtraBuyOptionsButton, &settings->ExtraBuyOptionsText},
                                    std::pair{&settings->RoundedBulkBuyButton, &settings->RoundedBulkBuyText}})
        {
            Engine::Button& made = Engine::UiFactory::CreateButton(canvas, "Button", "");
            Engine::UiFactory::RectOf(made.GetGameObject()).SetAnchoredPosition({0, y});
            y -= 200;
            *button = &made;
            *text = Engine::UiFactory::LabelOf(made.GetGameObject());
        }
    }
    void TearDown() override
    {
        Corvanta::EventHandler::UpdateUiEvent.Unsubscribe(this);
        Engine::Application::Reset();
        StaticReferences::InstallTree(std::make_unique<SaveData>());
    }

    static void Click(const Engine::Ref<Engine::Button>& button)
    {
        UiTestPointer::Click(Engine::UiFactory::RectOf(button->GetGameObject()));
    }
    std::string ModeLabel() const { return settings->buttonText->GetText(); }

    BuyXSettings* settings = nullptr;
    int uiUpdates = 0;
};

TEST_F(BuyXSettingsTest, ANewGameShowsMaxAndBothTogglesOn)
{
    UiTestPointer::Frame();
    EXPECT_EQ(ModeLabel(), Orange + "Max");
    EXPECT_EQ(settings->ExtraBuyOptionsText->GetText(), "On");
    EXPECT_EQ(settings->RoundedBulkBuyText->GetText(), "On");
    EXPECT_EQ(uiUpdates, 1);
}

TEST_F(BuyXSettingsTest, TheBuyModeCyclesThroughFiveWithExtraOptionsAndThreeWithout)
{
    StaticReferences::SetPurchaseMode(BuyMode::Buy1);
    UiTestPointer::Frame();
    EXPECT_EQ(ModeLabel(), Orange + "1");
    const struct
    {
        BuyMode mode;
        const char* label;
    } withExtra[] = {{BuyMode::Buy10, "10"},
                     {BuyMode::Buy50, "50"},
                     {BuyMode::Buy100, "100"},
                     {BuyMode::BuyMax, "Max"},
                     {BuyMode::Buy1, "1"}};
    for (const auto& step : withExtra)
    {
        Click(settings->button);
        EXPECT_EQ(StaticReferences::PurchaseMode(), step.mode);
        EXPECT_EQ(ModeLabel(), Orange + step.label);
    }
    EXPECT_EQ(uiUpdates, 6);

    Click(settings->ExtraBuyOptionsButton);
    EXPECT_FALSE(StaticReferences::ExtraBuyOptions());
    EXPECT_EQ(settings->ExtraBuyOptionsText->GetText(), "Off");
    const struct
    {
        BuyMode mode;
        const char* label;
    } withoutExtra[] = {{BuyMode::Buy50, "50"}, {BuyMode::BuyMax, "Max"}, {BuyMode::Buy1, "1"}};
    for (const auto& step : withoutExtra)
    {
        Click(settings->button);
        EXPECT_EQ(StaticReferences::PurchaseMode(), step.mode);
        EXPECT_EQ(ModeLabel(), Orange + step.label);
    }
}

TEST_F(BuyXSettingsTest, SwitchingExtraOptionsOffKeepsAnExtraModeUntilTheNextPress)
{
    StaticReferences::SetPurchaseMode(BuyMode::Buy100);
    UiTestPointer::Frame();
    Click(settings->ExtraBuyOptionsButton);
    EXPECT_EQ(StaticReferences::PurchaseMode(), BuyMode::Buy100);
    EXPECT_EQ(ModeLabel(), Orange + "100");
    Click(settings->button);
    EXPECT_EQ(StaticReferences::PurchaseMode(), BuyMode::BuyMax);

    Click(settings->ExtraBuyOptionsButton);
    EXPECT_TRUE(StaticReferences::ExtraBuyOptions());
    EXPECT_EQ(settings->ExtraBuyOptionsText->GetText(), "On");
}

TEST_F(BuyXSettingsTest, RoundedBulkBuyingTogglesAndRelabels)
{
    UiTestPointer::Frame();
    Click(settings->RoundedBulkBuyButton);
    EXPECT_FALSE(StaticReferences::RoundedBulkBuy());
    EXPECT_EQ(settings->RoundedBulkBuyText->GetText(), "Off");
    Click(settings->RoundedBulkBuyButton);
    EXPECT_TRUE(StaticReferences::RoundedBulkBuy());
    EXPECT_EQ(settings->RoundedBulkBuyText->GetText(), "On");
    // Neither toggle touches the buy mode.
    EXPECT_EQ(StaticReferences::PurchaseMode(), BuyMode::BuyMax);
}

TEST_F(BuyXSettingsTest, AStoredModeOutsideTheCycleKeepsTheLabelAndIgnoresPresses)
{
    StaticReferences::SetPurchaseMode(static_cast<BuyMode>(9));
    settings->buttonText->SetText("before");
    UiTestPointer::Frame();
    EXPECT_EQ(ModeLabel(), "before");
    Click(settings->button);
    EXPECT_EQ(static_cast<int>(StaticReferences::PurchaseMode()), 9);
    EXPECT_EQ(ModeLabel(), "before");
}

} // namespace
