/*
 * Presses the notation button and checks the stored notation, the label and the number of UI
 * updates. The base fixture supplies the scene, the button helper and the update counter. A frame
 * has to run first, since it starts the component and writes the first label.
 */
#include "src/Utilities/NotationSetter.h"

#include "tests/src/Utilities/SettingsControlFixture.h"

#include <gtest/gtest.h>

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Corvanta::Utilities::NotationSetter;
using Engine::UiTestPointer;
using NumberTypes = SaveData::NumberTypes;

namespace
{

class NotationSetterTest : public SettingsTests::SettingsControlTest
{
protected:
    void SetUp() override
    {
        // The base goes first because it provides the scene used on the next line.
        SettingsControlTest::SetUp();
        setter = &scene->CreateObject("NotationSetter").AddComponent<NotationSetter>();
        button = &AddButton("Notation", setter->notationButton, setter->notationButtonText);
    }

    void Click() { SettingsControlTest::Click(button); }
    std::string Label() const { return setter->notationButtonText->GetText(); }

    NotationSetter* setter = nullptr;
    Engine::Button* button = nullptr;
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
    // One update from the start and one from each of the three presses.
    EXPECT_EQ(uiUpdates, 4);
}

TEST_F(NotationSetterTest, TheStoredNotationIsShownAtStartAndAnUnknownOneIsLeftAlone)
{
    StaticReferences::SetNotation(NumberTypes::Engineering);
    UiTestPointer::Frame();
    EXPECT_EQ(Label(), "<color=#C69B60>Engineering");

    // 7 is none of the three notations. The component has already started, so LoadState is called
    // by hand; it must leave the label alone, and a press must leave the stored value.
    StaticReferences::SetNotation(static_cast<NumberTypes>(7));
    setter->LoadState();
    EXPECT_EQ(Label(), "<color=#C69B60>Engineering");
    Click();
    EXPECT_EQ(static_cast<int>(StaticReferences::Notation()), 7);
}

} // namespace
