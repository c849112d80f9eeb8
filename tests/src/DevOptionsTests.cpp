/*
 * Drives the developer panel with simulated pointer clicks and checks what each button does to the
 * saved flag, the goal line and the clock. LoadPanel builds the canvas, panel and goal controller
 * on top of the unlock fixture and runs one step to start them. The tests then press buttons,
 * switch tabs through OpenTab and step frames. Where a step is placed is part of each check, since
 * some effects come with the press itself and others need a frame or a tab switch.
 */
#include "src/DevOptions.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiTestPointer.h"
#include "src/GoalController.h"
#include "src/OverlordEvents.h"
#include "tests/src/UnlockNexus/UnlockFixture.h"

namespace UnlockTests
{
namespace
{

using Corvanta::DevOptions;
using Corvanta::GoalController;
using Engine::UiTestPointer;
using Tab = Corvanta::SaveData::SaveData::Tab;

// The panel's three buttons on a canvas the pointer reaches, with the goal line and the clock (scale 1, limits 120 s
// forward and 110 s backward).
class DevOptionsTest : public UnlockTest
{
protected:
    // Must be called first in a test, because the component pointers below are null until its
    // callback has run.
    void LoadPanel()
    {
        Load(
            [this](UnlockManager& m)
            {
                AddBase(m, Entry(Keys::FoundationOfResearch, false));
                // Without an event system the pointer clicks would have nothing to dispatch them
                // to the buttons.
                Engine::UiFactory::CreateEventSystem(*scene);
                Engine::Text& goalText = Engine::UiFactory::CreateText(*canvas, "Goal", "", 30, {1, 1, 1, 1});
                goals = &scene->CreateObject("GoalController").AddComponent<GoalController>();
                goals->goalText = &goalText;

                Engine::GameObject& panel = Engine::UiFactory::CreateRect(*canvas, "DevOptions");
                options = &panel.AddComponent<DevOptions>();
                speed = &Button(panel, "Speed", 0);
                forwards = &Button(panel, "Forwards", 1);
                backwards = &Button(panel, "Backwards", 2);
                options->devSpeedButton = speed;
                options->devSpeedText = Engine::UiFactory::LabelOf(speed->GetGameObject());
                options->setMaxForwardsButton = forwards;
                options->setMaxBackwardsButton = backwards;
                options->goalController = goals;
            });
        // One step lets the new components start before a test presses anything.
        Steps(1);
    }

    // The buttons are 100 high and placed 200 apart, which leaves a gap of 100 between neighbours,
    // so a click in the middle of one cannot land on another.
    static Engine::Button& Button(Engine::GameObject& panel, const char* name, int index)
    {
        Engine::Button& button = Engine::UiFactory::CreateButton(panel, name, "");
        auto& rect = static_cast<Engine::RectTransform&>(button.GetTransform());
        rect.SetSizeDelta({300, 100});
        rect.SetAnchoredPosition({0, 200.0f * index});
        return button;
    }

    // Goes through the pointer rather than invoking onClick, so the button must really be
    // reachable on the canvas.
    static void Press(Engine::Button& button)
    {
        UiTestPointer::Click(static_cast<Engine::RectTransform&>(button.GetTransform()));
    }

    // The tab is stored before the event is raised, because the clock picks its scale for the tab
    // it finds at that moment.
    static void OpenTab(Tab tab)
    {
        StaticReferences::SetLayerTab(tab);
        Corvanta::OverlordEvents::OnUpdateTimescale();
    }

    std::string Label() const { return options->devSpeedText->GetText(); }
    static TimeManagement::TimeManager& Clock() { return *TimeManagement::TimeManager::timeManager.Get(); }

    GoalController* goals = nullptr;
    DevOptions* options = nullptr;
    Engine::Button* speed = nullptr;
    Engine::Button* forwards = nullptr;
    Engine::Button* backwards = nullptr;
};

TEST_F(DevOptionsTest, TheSpeedButtonFlipsTheFlagItsLabelAndRefreshesTheGoalLine)
{
    LoadPanel();
    EXPECT_EQ(Label(), "Inactive");
    EXPECT_EQ(goals->goalText->GetText(), "");
    Press(*speed);
    EXPECT_TRUE(StaticReferences::DevSpeed());
    EXPECT_EQ(Label(), "Active");
    // No step lies between the press and this check, so a periodic refresh could not have filled
    // the line.
    EXPECT_EQ(goals->goalText->GetText(), "Reach maximum forwards time!") << "refreshed by the press, not the timer";
    Press(*speed);
    EXPECT_FALSE(StaticReferences::DevSpeed());
    EXPECT_EQ(Label(), "Inactive");
}

TEST_F(DevOptionsTest, DeveloperSpeedTakesEffectAtTheNextTabSwitch)
{
    LoadPanel();
    OpenTab(Tab::FoundationOfProduction);
    EXPECT_EQ(Clock().TempTimeScale(), 1.0f);
    Press(*speed);
    // Two frames with the flag on leave the scale at 1, which shows that the flag is not read
    // every frame.
    Steps(2);
    EXPECT_EQ(Clock().TempTimeScale(), 1.0f);
    EXPECT_EQ(StaticReferences::TimeScale(), 1.0f);
    OpenTab(Tab::RealmOfResearch);
    // The switch picks up the flag: ten times the usual speed, and negative because this realm
    // runs backwards.
    EXPECT_EQ(Clock().TempTimeScale(), -10.0f);
    OpenTab(Tab::Zero);
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f) << "the hub stays paused";
}

TEST_F(DevOptionsTest, TheJumpsPutTheClockAtEitherLimitAndAForwardTabThenStands)
{
    LoadPanel();
    OpenTab(Tab::FoundationOfProduction);
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), 1.0f);
    Press(*forwards);
    EXPECT_EQ(StaticReferences::CurrentTime(), Clock().MaxForwardTime());
    // The jump itself moves the current time; the scale drops to 0 on the following step, and the
    // time stays at 120 instead of passing it.
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);
    EXPECT_EQ(StaticReferences::CurrentTime(), 120.0f);

    Press(*backwards);
    EXPECT_EQ(StaticReferences::CurrentTime(), -110.0f);
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), 1.0f) << "a forward realm moves away from the backward limit";
}

} // namespace
} // namespace UnlockTests
