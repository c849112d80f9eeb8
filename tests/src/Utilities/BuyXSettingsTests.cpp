#include "src/Utilities/BuyXSettings.h"

#include "tests/src/Utilities/SettingsControlFixture.h"

#include <gtest/gtest.h>

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Corvanta::Utilities::BuyXSettings;
using Engine::UiTestPointer;
using BuyMode = SaveData::BuyMode;

namespace
{

const std::string Orange = "<color=#C69B60>";

// The three buttons as the settings panel lays them out, pressed through the event system.
class BuyXSettingsTest : public SettingsTests::SettingsControlTest
{
protected:
    void SetUp() override
    {
        SettingsControlTest::SetUp();
        settings = &scene->CreateObject("BuyXSettings").AddComponent<BuyXSettings>();
        float y = 400;
        for (auto [button, text] : {std::pair{&settings->button, &settings->buttonText},
                                    std::pair{&settings->ExtraBuyOptionsButton, &settings->ExtraBuyOptionsText},
                                    std::pair{&settings->RoundedBulkBuyButton, &settings->RoundedBulkBuyText}})
        {
            Engine::Button& made = AddButton("Button", *button, *text);
            Engine::UiFactory::RectOf(made.GetGameObject()).SetAnchoredPosition({0, y});
            y -= 200;
        }
    }

    std::string ModeLabel() const { return settings->buttonText->GetText(); }

    BuyXSettings* settings = nullptr;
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
