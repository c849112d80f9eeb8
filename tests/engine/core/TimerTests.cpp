/*
 * Drives component timers frame by frame and checks on which frame each callback runs. A test
 * makes a Ticker in a newly loaded scene, schedules lambdas that note a label and the current
 * frame number, advances with Steps and compares the notes. The expected numbers rest on steps of
 * a sixtieth of a second and on a frame count that reads 1 during the first step.
 */
#include "EngineFixture.h"

#include "engine/core/Log.h"

#include <stdexcept>

using namespace Engine;
using namespace EngineTests;
using ::testing::ElementsAre;

namespace
{

class Ticker : public Component
{
public:
    // Grows together with frames, so equal positions in both describe the same call. Clearing only
    // one of them ends that pairing.
    std::vector<std::string> fired;
    std::vector<int> frames;
    void Record(const std::string& what)
    {
        fired.push_back(what);
        frames.push_back(Time::FrameCount());
    }
};

class TimerTests : public EngineTest
{
protected:
    Ticker& Make()
    {
        // The empty callback adds no objects, and the load has to come before ActiveScene is asked
        // to create the ticker.
        Load([](Scene&) {});
        return SceneManager::ActiveScene().CreateObject("ticker").AddComponent<Ticker>();
    }
};

TEST_F(TimerTests, AFirstDelayOfZeroFiresOnTheNextTimerPassNotInsideTheCall)
{
    Ticker& t = Make();
    t.InvokeRepeating(
        "Tick", [&] { t.Record("Tick"); }, 0, 1);
    EXPECT_TRUE(t.fired.empty());
    Steps(1);
    EXPECT_THAT(t.frames, ElementsAre(1));
}

TEST_F(TimerTests, ATimerScheduledByATimerWaitsForTheNextPass)
{
    Ticker& t = Make();
    Ticker& later = SceneManager::ActiveScene().CreateObject("later").AddComponent<Ticker>();
    t.Invoke(
        "Outer",
        [&]
        {
            t.Record("Outer");
            // Zero delay would make Inner due at once, but it was added during the pass of frame 1
            // and so runs on frame 2.
            t.Invoke(
                "Inner", [&] { t.Record("Inner"); }, 0);
            later.Invoke(
                "Other", [&] { t.Record("Other"); }, 0); // a component the pass has not reached yet
        },
        0);
    Steps(1);
    EXPECT_THAT(t.fired, ElementsAre("Outer"));
    Steps(1);
    EXPECT_THAT(t.fired, ElementsAre("Outer", "Inner", "Other"));
    EXPECT_THAT(t.frames, ElementsAre(1, 2, 2));
}

TEST_F(TimerTests, IntervalsCountExactlyInFrames)
{
    Ticker& t = Make();
    // 0.1 seconds are six steps, hence frames 6, 12 and 18. Neither 0.1f nor a sixtieth is exact
    // in binary, so a timer drifting through rounding would miss this list by a frame.
    t.InvokeRepeating(
        "Tick", [&] { t.Record("Tick"); }, 0.1f, 0.1f);
    Steps(18);
    EXPECT_THAT(t.frames, ElementsAre(6, 12, 18));
}

TEST_F(TimerTests, TwoSchedulesOfOneNameCoexistAndCancelByNameRemovesBoth)
{
    Ticker& t = Make();
    t.InvokeRepeating(
        "Tick", [&] { t.Record("a"); }, 0, 0.5f);
    t.InvokeRepeating(
        "Tick", [&] { t.Record("b"); }, 0, 0.5f);
    t.InvokeRepeating(
        "Other", [&] { t.Record("other"); }, 0, 0.5f);
    Steps(1);
    EXPECT_THAT(t.fired, ElementsAre("a", "b", "other"));
    t.CancelInvoke("Tick");
    EXPECT_FALSE(t.IsInvoking("Tick"));
    EXPECT_TRUE(t.IsInvoking("Other"));
    t.fired.clear();
    // Half a second is 30 steps: after frame 1 the surviving timer is due once more, on frame 31.
    Steps(30);
    EXPECT_THAT(t.fired, ElementsAre("other"));
}

TEST_F(TimerTests, ATimerCancelledInsideItsOwnCallStopsThere)
{
    Ticker& t = Make();
    t.InvokeRepeating(
        "Once",
        [&]
        {
            t.Record("Once");
            t.CancelInvoke("Once");
        },
        0, 0.1f);
    // Left alone, the timer would have run on frames 1, 7, 13, 19 and 25.
    Steps(30);
    EXPECT_THAT(t.fired, ElementsAre("Once"));
}

TEST_F(TimerTests, TimersHoldWhileDisabledOrInactiveAndFireAgainAfterwards)
{
    Ticker& t = Make();
    t.InvokeRepeating(
        "Tick", [&] { t.Record("Tick"); }, 0.1f, 0.1f);
    // The call due on frame 6 stays overdue through 30 disabled and 30 inactive steps. It then
    // runs once on frame 61, without making up the missed intervals, and again on 67.
    t.SetEnabled(false);
    Steps(30);
    EXPECT_TRUE(t.fired.empty());
    t.SetEnabled(true);
    t.GetGameObject().SetActive(false);
    Steps(30);
    EXPECT_TRUE(t.fired.empty());
    t.GetGameObject().SetActive(true);
    Steps(7);
    // Fires at once on its return, then keeps its interval from there.
    EXPECT_THAT(t.frames, ElementsAre(61, 67));
}

TEST_F(TimerTests, AThrowingTimerIsLoggedAndKeepsItsSchedule)
{
    Ticker& t = Make();
    t.InvokeRepeating(
        "Bad",
        [&]
        {
            t.Record("Bad");
            throw std::runtime_error("timer fault");
        },
        0, 0.1f);
    // Capturing starts before the steps, since the fault is logged while they run. Record comes
    // before the throw, so the two entries are the calls begun on frames 1 and 7.
    LogCapture log;
    Steps(7);
    EXPECT_EQ(t.fired.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "timer fault"));
    EXPECT_EQ(log.Entries()[0].context, "ticker");
}

TEST_F(TimerTests, ADestroyedComponentsTimersStop)
{
    Ticker& t = Make();
    int calls = 0;
    t.InvokeRepeating(
        "Tick", [&] { ++calls; }, 0, 0.1f);
    Steps(1);
    Destroy(t.GetGameObject());
    Steps(30);
    EXPECT_EQ(calls, 1);
}

} // namespace
