/*
 * Drives the timescale setting through simulated clicks, checking that the label and the saved
 * flag change together.
 */
#include "src/ValueDisplayTimescaleSetting.h"

#include "tests/src/Utilities/SettingsControlFixture.h"

#include <gtest/gtest.h>

using Corvanta::SaveData::StaticReferences;
using Engine::UiTestPointer;

namespace
{

using ValueDisplayTimescaleSettingTest = SettingsTests::SettingsControlTest;

TEST_F(ValueDisplayTimescaleSettingTest, PressesFlipBetweenRealtimeAndTimescaleWithoutAnEvent)
{
    auto& setting = scene->CreateObject("Setting").AddComponent<ValueDisplayTimescaleSetting>();
    Engine::Button& button = AddButton("Timescale", setting.timescaleButton, setting.timescaleText);
    // Both references are assigned before this frame runs, and the label is first read after it.
    UiTestPointer::Frame();
    EXPECT_EQ(setting.timescaleText->GetText(), "Realtime");

    Click(&button);
    EXPECT_TRUE(StaticReferences::UseScaledTimeForValues());
    EXPECT_EQ(setting.timescaleText->GetText(), "Timescale");
    Click(&button);
    EXPECT_FALSE(StaticReferences::UseScaledTimeForValues());
    EXPECT_EQ(setting.timescaleText->GetText(), "Realtime");
    // The fixture is rebuilt for each test, so the count starts at zero and covers both presses.
    EXPECT_EQ(uiUpdates, 0);
}

} // namespace
