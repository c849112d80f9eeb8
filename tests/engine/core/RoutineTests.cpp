/*
 * Drives coroutines on a Runner component through stepped frames and checks when their bodies
 * resume, by reading the notes they leave in its events list. Runner holds small routines, one for
 * each kind of wait or failure, and its late update leaves a note too, which marks the point in
 * the frame against which resumptions are ordered. A test calls Make first, starts a routine, then
 * advances time with Steps. Failures that are logged are counted by a LogCapture opened before the
 * failing action.
 */
#include "EngineFixture.h"

#include "engine/core/Log.h"

#include <stdexcept>

using namespace Engine;
using namespace EngineTests;
using ::testing::ElementsAre;

namespace
{

class Runner : public Component
{
public:
    std::vector<std::string> events;
    // Runs parallel to events: entry i is the frame in which note i was made. Both grow in Note,
    // so an index into one is valid for the other.
    std::vector<int> frames;
    bool flag = false;

    void Note(const std::string& what)
    {
        events.push_back(what);
        frames.push_back(Time::FrameCount());
    }
    void LateUpdate() override { Note("late"); }

    Routine WaitSeconds(float seconds)
    {
        Note("begin");
        co_await WaitForSeconds{seconds};
        Note("end");
    }
    Routine Frames()
    {
        Note("a");
        co_await WaitForNextFrame{};
        Note("b");
        co_await WaitForEndOfFrame{};
        Note("c");
    }
    Routine Until()
    {
        // The predicate reads flag through this each time it is asked, so a test can release the
        // wait from outside.
        co_await WaitUntil{[this] { return flag; }};
        Note("until");
    }
    Routine Inner()
    {
        Note("inner");
        co_await WaitForNextFrame{};
        Note("inner done");
    }
    Routine Outer()
    {
        Note("outer");
        co_await Inner();
        Note("outer done");
    }
    Routine Forever()
    {
        for (;;)
        {
            Note("tick");
            co_await WaitForNextFrame{};
        }
    }
    Routine Faulty()
    {
        co_await WaitForNextFrame{};
        throw std::runtime_error("routine fault");
    }
};

class RoutineTests : public EngineTest
{
protected:
    Runner& Make()
    {
        // The scene is loaded empty and the runner is added afterwards, so a test starts with no
        // notes and no frames counted.
        Load([](Scene&) {});
        return SceneManager::ActiveScene().CreateObject("runner").AddComponent<Runner>();
    }
};

TEST_F(RoutineTests, AOneSecondWaitResumesOnFrameSixtyAtAFixedSixtiethStep)
{
    Runner& r = Make();
    r.StartCoroutine(r.WaitSeconds(1.0f));
    Steps(59);
    EXPECT_THAT(r.events, ::testing::Not(::testing::Contains("end")));
    Steps(1);
    ASSERT_EQ(r.events.back(), "late"); // frame 60 resumed it before its late update
    // The notes are begin, 59 times late, end, late: 62 entries, so size minus 2 is index 60, the
    // end note.
    EXPECT_EQ(r.frames[r.events.size() - 2], 60);
    EXPECT_EQ(r.events[r.events.size() - 2], "end");
}

TEST_F(RoutineTests, ARoutineRunsSynchronouslyUntilItsFirstWait)
{
    Runner& r = Make();
    r.StartCoroutine(r.Frames());
    EXPECT_THAT(r.events, ElementsAre("a"));
    Steps(1);
    // The next frame resumes it after the updates, the end of frame after the late updates.
    EXPECT_THAT(r.events, ElementsAre("a", "b", "late", "c"));
}

TEST_F(RoutineTests, WaitUntilIsCheckedEachFrame)
{
    Runner& r = Make();
    r.StartCoroutine(r.Until());
    Steps(3);
    EXPECT_THAT(r.events, ::testing::Not(::testing::Contains("until")));
    r.flag = true;
    Steps(1);
    EXPECT_THAT(r.events, ::testing::Contains("until"));
}

TEST_F(RoutineTests, AnAwaitedRoutineRunsToItsEndBeforeTheOuterGoesOn)
{
    Runner& r = Make();
    r.StartCoroutine(r.Outer());
    EXPECT_THAT(r.events, ElementsAre("outer", "inner"));
    Steps(1);
    // Both routines finish in the same frame: the outer one resumes as soon as the inner one ends,
    // without waiting for another frame.
    EXPECT_THAT(r.events, ElementsAre("outer", "inner", "inner done", "outer done", "late"));
}

TEST_F(RoutineTests, StartByNameWithOneArgumentAndStopByName)
{
    Runner& r = Make();
    r.RegisterCoroutine("WaitSeconds", &Runner::WaitSeconds);
    r.StartCoroutine("WaitSeconds", 0.5f);
    EXPECT_THAT(r.events, ElementsAre("begin"));
    r.StopCoroutine("WaitSeconds");
    // Half a second is 30 frames, so 40 steps go well past the point where an unstopped routine
    // would have noted end.
    Steps(40);
    EXPECT_THAT(r.events, ::testing::Not(::testing::Contains("end")));

    LogCapture log;
    // A wrong argument type and an unknown name both give a false result and one logged error, not
    // an exception.
    EXPECT_FALSE(r.StartCoroutine("WaitSeconds", std::string("not a float")));
    EXPECT_FALSE(r.StartCoroutine("Missing", 1));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(RoutineTests, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyedButNotWhenDisabled)
{
    Runner& r = Make();
    r.StartCoroutine(r.Forever());
    r.SetEnabled(false);
    Steps(2);
    // One tick comes from the start itself and two from the steps; disabling the component did not
    // stop it.
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "tick"), 3);

    r.SetEnabled(true);
    r.GetGameObject().SetActive(false);
    // Reactivating does not revive the routine: the count stays at 3 over the next two steps.
    r.GetGameObject().SetActive(true);
    Steps(2);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "tick"), 3);

    r.StartCoroutine(r.Forever());
    Destroy(r.GetGameObject());
    Steps(2); // reaching freed memory here would be caught by the sanitizers
}

TEST_F(RoutineTests, ARoutineCannotStartOnAnInactiveObject)
{
    Runner& r = Make();
    r.GetGameObject().SetActive(false);
    LogCapture log;
    EXPECT_FALSE(r.StartCoroutine(r.Forever()));
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RoutineTests, AnExceptionInARoutineIsLoggedWithTheObjectNameAndEndsIt)
{
    Runner& r = Make();
    r.StartCoroutine(r.Faulty());
    LogCapture log;
    // The throw comes in the first step. The two further steps show that the ended routine is not
    // resumed and logs nothing more.
    Steps(3);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine fault"));
    EXPECT_EQ(log.Entries()[0].context, "runner");
}

TEST_F(RoutineTests, StopAllCoroutinesInsideARoutineIsSafe)
{
    Runner& r = Make();
    // The runner is passed as a parameter, not captured, because parameters are kept in the
    // coroutine frame while captures stay in the lambda object.
    auto selfStopping = [](Runner& self) -> Routine
    {
        self.Note("x");
        co_await WaitForNextFrame{};
        self.StopAllCoroutines();
        // Stopping does not cut the body short: it runs on to its next wait and is not resumed
        // from there.
        self.Note("after stop");
        co_await WaitForNextFrame{};
        self.Note("never");
    };
    r.StartCoroutine(selfStopping(r));
    Steps(3);
    EXPECT_THAT(r.events, ::testing::Contains("after stop"));
    EXPECT_THAT(r.events, ::testing::Not(::testing::Contains("never")));
}

} // namespace
