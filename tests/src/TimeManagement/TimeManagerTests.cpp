/*
 * Pins down how the clock turns the open tab into a time scale and moves the current time between
 * its two limits. A tab signal sets the base scale, TempTimeScale; the next frame derives the
 * stored scale from it, taking offline time and the limits into account, and then advances and
 * clamps the current time. Texts, slider and buttons are checked as the visible side of the same
 * state. Because of this split, tests call OpenTab first and then Steps before they expect the
 * stored scale or the time to change.
 */
#include "tests/src/TimeManagement/ClockFixture.h"

#include "src/TextColourStrings.h"
#include "src/UpgradeSystem/IUpgradable.h"

#include <cmath>
#include <limits>

namespace TimelineTests
{
namespace
{

using Corvanta::SaveData::TextColourStrings;
using Engine::LogLevel;

// The whole expected text of the scale label at a limit. It opens with the same colour tag as
// ColourRed and has no closing colour tag.
const std::string VoidLull = "<color=#C56260><b>Void Lull</b>";

// Banked and active offline time would double the scale elsewhere, but the hub's base of 0 stays
// 0. The time is set to 30 so that a drift in either direction would show over the three frames.
TEST_F(ClockTest, HubIsPausedWithAmberTimeWhateverTheOfflineSetting)
{
    auto& clock = LoadClock();
    StaticReferences::SetOfflineTime(50);
    StaticReferences::SetOfflineTimeActive(true);
    StaticReferences::SetCurrentTime(30);
    OpenTab(Tab::Zero);
    Steps(3);

    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);
    EXPECT_EQ(StaticReferences::CurrentTime(), 30.0f);
    EXPECT_EQ(TextOf(clock.timeScaleText), "Paused");
    // rfind with position 0 matches only at the start of the text, so this is a prefix test; the
    // other colour checks use the same form.
    EXPECT_EQ(TextOf(clock.timeText).rfind(TextColourStrings::ColourOrange, 0), 0u) << TextOf(clock.timeText);
}

// Storing a tab is not enough: without the signal the base scale keeps its initial 0, and ten
// frames move nothing.
TEST_F(ClockTest, ClockStandsUntilTheFirstTabSignal)
{
    LoadClock();
    StaticReferences::SetLayerTab(Tab::FoundationOfProduction);
    Steps(10);
    EXPECT_EQ(Clock().TempTimeScale(), 0.0f);
    EXPECT_EQ(StaticReferences::CurrentTime(), 0.0f);
}

// The base is the TimeScale stat of 2, negated for the backward realms and multiplied by 10 with
// developer speed: 2 * 10 = 20 for ChronicleArchives, -20 for CollapseOfTime. The hub gives 0 with
// or without the factor.
TEST_F(ClockTest, BaseScaleFollowsTheTabAndTheDeveloperFactor)
{
    LoadClock();
    const struct
    {
        Tab tab;
        bool devSpeed;
        float expected;
    } cases[] = {
        {Tab::Zero, false, 0.0f},
        {Tab::Zero, true, 0.0f},
        {Tab::FoundationOfProduction, false, 2.0f},
        {Tab::EnginesOfExpansion, false, 2.0f},
        {Tab::ChronicleArchives, true, 20.0f},
        {Tab::RealmOfResearch, false, -2.0f},
        {Tab::CollapseOfTime, true, -20.0f},
        {Tab::TemporalRifts, false, -2.0f},
    };
    for (const auto& c : cases)
    {
        StaticReferences::SetDevSpeed(c.devSpeed);
        OpenTab(c.tab);
        EXPECT_EQ(Clock().TempTimeScale(), c.expected) << static_cast<int>(c.tab) << " dev " << c.devSpeed;
    }
}

TEST_F(ClockTest, SetTimeScaleLeavesTheStoredScaleToTheNextFrameAndAlwaysRaisesTheTextEvent)
{
    auto& clock = LoadClock();
    // Drops the events counted during loading, so the counts below belong to the two OpenTab
    // calls.
    textEvents = 0;
    OpenTab(Tab::FoundationOfProduction);
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);
    EXPECT_EQ(textEvents, 1);
    EXPECT_EQ(TextOf(clock.offlineTimeText), "<b>Time Gathered</b> | ∞");

    // The same tab again: the base scale is unchanged, the event comes anyway.
    OpenTab(Tab::FoundationOfProduction);
    EXPECT_EQ(textEvents, 2);

    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), 2.0f);
}

TEST_F(ClockTest, TabOutsideTheRangeKeepsTheOldScaleAndLogsNoTab)
{
    LoadClock();
    // Gives the clock a base of -2 first, so that keeping the old scale can be told apart from
    // falling back to 0.
    OpenTab(Tab::RealmOfResearch);
    textEvents = 0;
    // Cleared so that the warning found below can only come from the invalid tab.
    log->Clear();
    OpenTab(static_cast<Tab>(9));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "NoTab"));
    EXPECT_EQ(Clock().TempTimeScale(), -2.0f);
    EXPECT_EQ(textEvents, 1);

    // Neither forward nor backward: it moves like the hub would, with the old base scale.
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), -2.0f);
}

TEST_F(ClockTest, ForwardRealmRunsForwardAndBackwardRealmRunsBackward)
{
    auto& clock = LoadClock();
    OpenTab(Tab::FoundationOfProduction);
    // 60 frames of 1/60 s at scale 2 add 2 s. The tolerance absorbs the rounding of 60 separate
    // float additions.
    Steps(60);
    EXPECT_NEAR(StaticReferences::CurrentTime(), 2.0f, 1e-4);
    EXPECT_EQ(TextOf(clock.timeScaleText), "Time Scale | <color=#98C560>2.0");
    EXPECT_EQ(TextOf(clock.timeText).rfind(TextColourStrings::ColourGreen, 0), 0u);

    OpenTab(Tab::CollapseOfTime);
    // 120 frames at scale -2 take off 4 s, so the time goes from 2 through zero to -2.
    Steps(120);
    EXPECT_NEAR(StaticReferences::CurrentTime(), -2.0f, 1e-4);
    EXPECT_EQ(TextOf(clock.timeScaleText), "Time Scale | <color=#98C560>-2.0");
    // Backward time keeps its minus sign.
    EXPECT_NE(TextOf(clock.timeText).find('-'), std::string::npos) << TextOf(clock.timeText);
}

TEST_F(ClockTest, VoidLullShortOfTheForwardLimitAndRunningDownAgainOnABackwardRealm)
{
    auto& clock = LoadClock();
    // 120 - 0.05 = 119.95 lies inside the last 0.1 s before the limit, where a forward clock is
    // halted. The time must then stay exactly as set, without being moved up to 120.
    const float nearLimit = clock.MaxForwardTime() - 0.05f;
    StaticReferences::SetCurrentTime(nearLimit);
    OpenTab(Tab::FoundationOfProduction);
    Steps(1);

    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);
    EXPECT_EQ(StaticReferences::CurrentTime(), nearLimit);
    EXPECT_EQ(TextOf(clock.timeScaleText), VoidLull);
    EXPECT_EQ(TextOf(clock.timeText).rfind(TextColourStrings::ColourRed, 0), 0u);

    // The halt depends on the direction: from the same position a backward realm leads away from
    // the forward limit, so the clock runs again.
    OpenTab(Tab::RealmOfResearch);
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), -2.0f);
    EXPECT_LT(StaticReferences::CurrentTime(), nearLimit);
}

TEST_F(ClockTest, ClockHaltsWithinATenthOfTheLimitAndALargeStepLandsExactlyOnIt)
{
    auto& clock = LoadClock();
    OpenTab(Tab::FoundationOfProduction);
    StaticReferences::SetCurrentTime(110);
    // From 110 to the halt mark at 119.9 are 9.9 s, at 2/60 s a frame about 297 frames, so 400 are
    // enough to reach it and show that the clock stays there.
    Steps(400);
    const float halted = StaticReferences::CurrentTime();
    // It stops on the first frame that ends within 0.1 s of the limit: one step of 2/60 s past that mark at most.
    EXPECT_GE(static_cast<double>(halted), clock.MaxForwardTime() - 0.1);
    EXPECT_LE(static_cast<double>(halted), clock.MaxForwardTime() - 0.1 + 2.0 * Frame + 1e-4);
    EXPECT_EQ(StaticReferences::TimeScale(), 0.0f);

    // Backward: one frame of a third of a second at scale -2 overshoots and is clamped onto the limit.
    OpenTab(Tab::TemporalRifts);
    // Starts at -109.7, still outside the 0.1 s halt zone, so the frame does run. It would move
    // the time by -2/3 s to about -110.37, and the clamp puts it on -110.
    StaticReferences::SetCurrentTime(clock.MaxBackwardTime() + 0.3f);
    Steps(1, 1.0 / 3.0);
    EXPECT_EQ(StaticReferences::CurrentTime(), clock.MaxBackwardTime());
}

TEST_F(ClockTest, OfflineTimeMultipliesTheScaleAndIsNotUsedUp)
{
    LoadClock();
    OpenTab(Tab::RealmOfResearch);
    // Active offline time with an empty bank has no effect; both the switch and a bank above zero
    // are needed for the faster scale.
    StaticReferences::SetOfflineTimeActive(true);
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), -2.0f) << "no banked time, plain scale";

    // With time banked the scale doubles from -2 to -4. The bank still holds exactly 30 after 60
    // frames, so running faster costs nothing.
    StaticReferences::SetOfflineTime(30);
    Steps(60);
    EXPECT_EQ(StaticReferences::TimeScale(), -4.0f);
    EXPECT_EQ(StaticReferences::OfflineTime(), 30.0);

    StaticReferences::SetOfflineTimeActive(false);
    Steps(1);
    EXPECT_EQ(StaticReferences::TimeScale(), -2.0f);
}

TEST_F(ClockTest, AwayForBanksTheSecondsAndEnablesTheOfflineButton)
{
    auto& clock = LoadClock();
    EXPECT_FALSE(clock.offlineActivateButton->Interactable());
    EXPECT_EQ(TextOf(clock.offlineActivateButtonText), "Inactive");
    EXPECT_EQ(TextOf(clock.autoDisableOfflineTimeButtonText), "Off");

    // The bank starts empty in a new tree, so it holds exactly the 600 s reported here. The button
    // can be pressed from then on, without a frame in between.
    Corvanta::EventHandler::AwayForTime(600);
    EXPECT_EQ(StaticReferences::OfflineTime(), 600.0);
    EXPECT_TRUE(clock.offlineActivateButton->Interactable());

    // The two buttons switch their preferences and relabel themselves.
    clock.offlineActivateButton->Press();
    EXPECT_TRUE(StaticReferences::OfflineTimeActive());
    EXPECT_EQ(TextOf(clock.offlineActivateButtonText), "Active");
    clock.autoDisableOfflineTimeButton->Press();
    EXPECT_TRUE(StaticReferences::OfflineTimeAutoDisable());
    EXPECT_EQ(TextOf(clock.autoDisableOfflineTimeButtonText), "On");
    clock.autoDisableOfflineTimeButton->Press();
    EXPECT_EQ(TextOf(clock.autoDisableOfflineTimeButtonText), "Off");
}

TEST_F(ClockTest, ChangedStoredScaleRaisesTheTextEventOnce)
{
    LoadClock();
    StaticReferences::SetLayerTab(Tab::FoundationOfProduction);
    // Sets the base scale directly, without the tab signal. The stored scale is still 0 at this
    // point, so the next frame changes it to 2 and raises the one event expected.
    Clock().SetTimeScale();
    textEvents = 0;
    Steps(1);
    EXPECT_EQ(textEvents, 1);
    Steps(5);
    EXPECT_EQ(textEvents, 1) << "an unchanged scale raises nothing";

    // A change below the game's float tolerance counts as none.
    StaticReferences::SetTimeScale(2.0f + 1e-7f);
    Steps(1);
    EXPECT_EQ(textEvents, 1);
}

TEST_F(ClockTest, SliderPlacesTimeZeroInTheMiddleAndTheLimitsAtTheEnds)
{
    // Each side is scaled by its own limit, so zero stays in the middle although the limits
    // differ: 60 of 120 gives 0.5 + 0.25 = 0.75, and -55 of -110 gives 0.5 - 0.25 = 0.25.
    auto& clock = LoadClock();
    const struct
    {
        float time;
        float value;
    } cases[] = {
        {0.0f, 0.5f}, {clock.MaxBackwardTime(), 0.0f}, {clock.MaxForwardTime(), 1.0f}, {60.0f, 0.75f}, {-55.0f, 0.25f},
    };
    for (const auto& c : cases)
    {
        StaticReferences::SetCurrentTime(c.time);
        // Called directly, so the slider is updated without a frame that could move or clamp the
        // time.
        clock.SetTimeline();
        EXPECT_FLOAT_EQ(clock.timeLine->Value(), c.value) << c.time;
    }
    EXPECT_EQ(TextOf(clock.maxForwardTimeText).rfind("Max Forward Time | <color=#98C560>", 0), 0u);
    EXPECT_EQ(TextOf(clock.maxBackwardTimeText).rfind("Max Backward Time | <color=#98C560>", 0), 0u);
    // The limits are shown without a sign.
    EXPECT_EQ(TextOf(clock.maxBackwardTimeText).find('-'), std::string::npos) << TextOf(clock.maxBackwardTimeText);
}

TEST_F(ClockTest, LoweredLimitPullsTheClockBackInTheNextStep)
{
    auto& clock = LoadClock();
    StaticReferences::SetCurrentTime(115);
    // CacheStat must follow a change of baseValue, as the limits use the cached value. The forward
    // limit drops from 120 to 100 + 0, below the current 115. No tab has been opened, so the clamp
    // alone moves the time.
    clock.GetStat(StatType::MaxForwardsTime)->baseValue = 0;
    clock.GetStat(StatType::MaxForwardsTime)->CacheStat();
    Steps(1);
    EXPECT_EQ(StaticReferences::CurrentTime(), 100.0f);

    StaticReferences::SetCurrentTime(-109);
    // MaxTime is part of both limits; the backward one becomes -(50 + 10) = -60.
    clock.GetStat(StatType::MaxTime)->baseValue = 50;
    clock.GetStat(StatType::MaxTime)->CacheStat();
    Steps(1);
    EXPECT_EQ(StaticReferences::CurrentTime(), -60.0f);
}

TEST_F(ClockTest, LimitsAddTheStatsAsFloats)
{
    auto& clock = LoadClock();
    // The expected sums are compared exactly, so the float arithmetic must match. MaxBackwardsTime
    // keeps the fixture's 10, and the backward limit is the negated sum.
    clock.GetStat(StatType::MaxTime)->baseValue = 0.1;
    clock.GetStat(StatType::MaxTime)->CacheStat();
    clock.GetStat(StatType::MaxForwardsTime)->baseValue = 0.2;
    clock.GetStat(StatType::MaxForwardsTime)->CacheStat();
    EXPECT_EQ(clock.MaxForwardTime(), 0.1f + 0.2f);
    EXPECT_EQ(clock.MaxBackwardTime(), -(0.1f + 10.0f));
}

TEST_F(ClockTest, UpgradesReachTheClockThroughItsTagAndStats)
{
    int registered = 0;
    int unregistered = 0;
    // Installed before the clock is loaded, because it registers while the scene starts.
    UpgradeSystem::IUpgradable::InstallRegistry([&](UpgradeSystem::IUpgradable&) { ++registered; },
                                                [&](UpgradeSystem::IUpgradable&) { ++unregistered; });
    auto& clock = LoadClock();
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(clock.GetTags(), std::vector<std::string>{"Timeline"});
    EXPECT_NE(clock.GetStat(StatType::TimeScale), nullptr);
    EXPECT_EQ(clock.GetStat(StatType::FopProduction), nullptr);

    // Deactivating the object is enough to unregister the clock; it need not be destroyed.
    clock.GetGameObject().SetActive(false);
    EXPECT_EQ(unregistered, 1);
    // The callbacks refer to local counters, so they must be removed before this test returns.
    UpgradeSystem::IUpgradable::RemoveRegistry();
}

TEST_F(ClockTest, SecondClockRemovesItselfAndAClockWithoutItsStatsStands)
{
    LoadClock(
        [](Engine::Scene& scene)
        {
            auto& extra = scene.CreateObject("SecondClock");
            extra.AddComponent<TimeManagement::TimeManager>();
        });
    // One more frame lets the removal finish. The whole second object is gone, not just its
    // component.
    Steps(1);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Find("SecondClock"), nullptr);

    // Discards the first clock, so that the next one is not treated as a second clock and removed
    // as well.
    Engine::Application::Reset();
    log->Clear();
    LoadClock({}, false);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "MaxTime"));
    // Even with a forward tab open, a clock without stats has no scale or limits to run with, so
    // the time stays at 0.
    OpenTab(Tab::FoundationOfProduction);
    Steps(10);
    EXPECT_EQ(StaticReferences::CurrentTime(), 0.0f);
}

} // namespace
} // namespace TimelineTests
