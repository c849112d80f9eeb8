/*
 * Fixes the order in which the engine calls components when a scene loads, objects are switched on
 * and off, frames run, objects are destroyed, scenes change and the application closes. A typical
 * test builds a scene of Probe components, clears the shared trace, does one thing and compares
 * the trace with the exact expected list. Switching an object acts inside the call, whereas a
 * destroy or scene load asked for in a callback is carried out at the end of a frame, so those
 * tests step before they check.
 */
#include "EngineFixture.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <stdexcept>

using namespace Engine;
using namespace EngineTests;
using ::testing::ElementsAre;

namespace
{

// Adds nothing to Probe but a type of its own, because ExecutionOrder sets priorities by type.
class EarlyProbe : public Probe
{
public:
    using Probe::Probe;
};
class LateProbe : public Probe
{
public:
    using Probe::Probe;
};

class LifecycleTests : public EngineTest
{
protected:
    void SetUp() override
    {
        // The reset comes before the clear, so anything it makes a probe note does not reach the
        // test.
        EngineTest::SetUp();
        Probe::trace.clear();
        ExecutionOrder::Set<EarlyProbe>(-10);
        ExecutionOrder::Set<LateProbe>(10);
    }
};

TEST_F(LifecycleTests, LoadWakesAndEnablesByPriorityThenStartsBeforeTheFirstUpdate)
{
    Load(
        [](Scene& s)
        {
            // Created against priority order on purpose.
            s.CreateObject("late").AddComponent<LateProbe>("L");
            s.CreateObject("mid").AddComponent<Probe>("M");
            s.CreateObject("early").AddComponent<EarlyProbe>("E");
        });
    // A lower number goes first: -10, then the plain Probe, then 10. Awake and OnEnable come as a
    // pair for each component, while Start, Update and LateUpdate below each finish a round over
    // all components before the next begins.
    EXPECT_THAT(Probe::trace, ElementsAre("E.Awake", "E.OnEnable", "M.Awake", "M.OnEnable", "L.Awake", "L.OnEnable"));

    Probe::trace.clear();
    Steps(1);
    EXPECT_THAT(Probe::trace, ElementsAre("E.Start", "M.Start", "L.Start", "E.Update", "M.Update", "L.Update",
                                          "E.LateUpdate", "M.LateUpdate", "L.LateUpdate"));
}

TEST_F(LifecycleTests, AnObjectInactiveAtLoadWakesEnablesAndStartsWhenFirstActivated)
{
    GameObject* hidden = nullptr;
    Load(
        [&](Scene& s)
        {
            hidden = &s.CreateObject("hidden");
            hidden->AddComponent<Probe>("H");
            // Switched off while the scene is still being built, before it wakes, so not even
            // OnDisable is noted.
            hidden->SetActive(false);
        });
    Steps(3);
    EXPECT_TRUE(Probe::trace.empty());

    hidden->SetActive(true);
    // Start is not part of the call; it waits for the next frame.
    EXPECT_THAT(Probe::trace, ElementsAre("H.Awake", "H.OnEnable")); // inside the call
    Steps(1);
    EXPECT_THAT(Probe::trace, ElementsAre("H.Awake", "H.OnEnable", "H.Start", "H.Update", "H.LateUpdate"));

    Probe::trace.clear();
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_THAT(Probe::trace, ElementsAre("H.OnDisable", "H.OnEnable")); // never a second Awake or Start
    Steps(1);
    EXPECT_THAT(Only(Probe::trace, "Start"), ElementsAre());
}

TEST_F(LifecycleTests, DeactivatingASiblingDuringAnUpdateSkipsItsUpdateThatFrame)
{
    GameObject* second = nullptr;
    Load(
        [&](Scene& s)
        {
            auto& switcher = s.CreateObject("switcher").AddComponent<Probe>("A");
            second = &s.CreateObject("panel");
            second->AddComponent<Probe>("B");
            switcher.onUpdate = [&](Probe&)
            {
                // The first step passes with the panel on, so both Start calls are over and the
                // second frame shows the switch alone.
                if (Time::FrameCount() == 2)
                {
                    second->SetActive(false);
                }
            };
        });
    Steps(1);
    Probe::trace.clear();
    Steps(1);
    // B misses LateUpdate as well as Update, and its OnDisable comes inside A's Update.
    EXPECT_THAT(Probe::trace, ElementsAre("A.Update", "B.OnDisable", "A.LateUpdate"));
}

TEST_F(LifecycleTests, DeactivatingAParentDisablesEveryComponentBelowInsideTheCall)
{
    GameObject* parent = nullptr;
    Load(
        [&](Scene& s)
        {
            parent = &s.CreateObject("parent");
            s.CreateObject("child", parent).AddComponent<Probe>("C");
            auto& off = s.CreateObject("off", parent);
            off.AddComponent<Probe>("O");
            // Off by its own flag, so it must stay off whatever the parent does.
            off.SetActive(false);
        });
    Probe::trace.clear();
    parent->SetActive(false);
    // O is missing because it was not enabled in the first place.
    EXPECT_THAT(Probe::trace, ElementsAre("C.OnDisable"));
    // The parent's switch leaves the child's own flag as it was; just the state worked out through
    // the hierarchy changes.
    EXPECT_TRUE(parent->GetChild(0).ActiveSelf());
    EXPECT_FALSE(parent->GetChild(0).ActiveInHierarchy());

    Probe::trace.clear();
    parent->SetActive(true);
    EXPECT_THAT(Probe::trace, ElementsAre("C.OnEnable")); // the child that is off itself stays asleep
}

TEST_F(LifecycleTests, AComponentDisabledEarlierInTheFrameIsNotUpdated)
{
    Probe* target = nullptr;
    Load(
        [&](Scene& s)
        {
            auto& first = s.CreateObject("a").AddComponent<Probe>("A");
            target = &s.CreateObject("b").AddComponent<Probe>("B");
            // A was created first and updates first, so B is disabled before its turn comes.
            first.onUpdate = [&](Probe&) { target->SetEnabled(false); };
        });
    Steps(1);
    EXPECT_THAT(Only(Probe::trace, "Update"), ElementsAre("A.Update"));
    // Disabling a component leaves its object active.
    EXPECT_FALSE(target->IsActiveAndEnabled());
    EXPECT_TRUE(target->GetGameObject().ActiveInHierarchy());
}

TEST_F(LifecycleTests, DestroyIsDeferredToTheEndOfTheFrameButReadsAsAbsentAtOnce)
{
    Ref<Probe> victim;
    GameObject* victimObject = nullptr;
    Load(
        [&](Scene& s)
        {
            auto& killer = s.CreateObject("killer").AddComponent<Probe>("K");
            victimObject = &s.CreateObject("victim");
            victim = &victimObject->AddComponent<Probe>("V");
            killer.onUpdate = [&](Probe&)
            {
                Destroy(victimObject);
                // The handle reads as null and the search skips the victim while its OnDisable and
                // OnDestroy are still to come.
                EXPECT_EQ(victim.Get(), nullptr);
                EXPECT_EQ(SceneManager::ActiveScene().FindObjectsOfType<Probe>().size(), 1u);
            };
        });
    Probe::trace.clear();
    Steps(1);
    // V has started but gets no Update, since K destroyed it earlier in the same round. Its last
    // callbacks follow LateUpdate.
    EXPECT_THAT(Probe::trace,
                ElementsAre("K.Start", "V.Start", "K.Update", "K.LateUpdate", "V.OnDisable", "V.OnDestroy"));
    EXPECT_EQ(SceneManager::ActiveScene().Roots().size(), 1u);
}

// The unique-manager pattern: the first one registers itself, a second destroys itself in Awake.
class Manager : public Probe
{
public:
    // Static, so it outlives a test; each test that uses it sets it to null first. A Ref whose
    // target has been destroyed counts as false.
    static inline Ref<Manager> instance;
    static inline int liveAtWake = -1;

    using Probe::Probe;
    void Awake() override
    {
        Probe::Awake();
        // Recorded before the decision below, so a test can ask whether the latest manager to wake
        // saw a live one.
        liveAtWake = instance ? 1 : 0;
        if (instance)
        {
            Destroy(GetGameObject());
            // Leaves before the assignment, so the first manager stays registered.
            return;
        }
        instance = this;
    }
};

TEST_F(LifecycleTests, AnObjectDestroyedInItsOwnAwakeGetsNoFurtherCallbacks)
{
    Manager::instance = nullptr;
    Load(
        [](Scene& s)
        {
            s.CreateObject("first").AddComponent<Manager>("first");
            s.CreateObject("second").AddComponent<Manager>("second");
        });
    // Frames, a focus change and the close each give the second object a chance to receive a
    // callback it must not get.
    Steps(2);
    Application::SetFocus(false);
    Application::Close();
    std::vector<std::string> second;
    for (const auto& t : Probe::trace)
    {
        if (t.starts_with("second."))
        {
            second.push_back(t);
        }
    }
    // It was not enabled, so there is no OnDisable before OnDestroy.
    EXPECT_THAT(second, ElementsAre("second.Awake", "second.OnDestroy"));
    // Close destroyed the first manager too, and the handle shows it without being reset.
    EXPECT_EQ(Manager::instance.Get(), nullptr);
}

TEST_F(LifecycleTests, ASingletonDestroyedByASceneReloadReadsAsAbsentAndTheNewOneTakesOver)
{
    Manager::instance = nullptr;
    SceneManager::Register(0, "game", [](Scene& s) { s.CreateObject("manager").AddComponent<Manager>("M"); });
    // Asked for outside a frame, so the scene is loaded when the call returns and the instance can
    // be read at once.
    SceneManager::LoadScene(0);
    Ref<Manager> old = Manager::instance;
    ASSERT_TRUE(old);
    old->onUpdate = [](Probe&) { SceneManager::LoadScene(0); }; // a reload asked for inside a callback
    Probe::trace.clear();
    Steps(1);

    EXPECT_FALSE(old);
    EXPECT_EQ(Manager::liveAtWake, 0); // the new one did not see the old one as live
    ASSERT_TRUE(Manager::instance);    // the new one may sit where the old one was freed: only the handles tell
    // The reload asked for in Update waits until LateUpdate is done. The old manager is then
    // destroyed before the new one wakes, and the new one's Start is left for the next frame.
    EXPECT_THAT(Probe::trace, ElementsAre("M.Start", "M.Update", "M.LateUpdate", "M.OnDisable", "M.OnDestroy",
                                          "M.Awake", "M.OnEnable"));
}

TEST_F(LifecycleTests, ASceneLoadDisablesAndDestroysTheWholeOldSceneBeforeTheNewOneWakes)
{
    SceneManager::Register(0, "a",
                           [](Scene& s)
                           {
                               auto& root = s.CreateObject("root");
                               root.AddComponent<Probe>("A1");
                               s.CreateObject("child", &root).AddComponent<Probe>("A2");
                           });
    SceneManager::Register(1, "b", [](Scene& s) { s.CreateObject("b").AddComponent<Probe>("B"); });
    SceneManager::LoadScene("a");
    Probe::trace.clear();
    SceneManager::LoadScene("b");
    // The old scene is disabled as a whole before its first OnDestroy, parent before child in both
    // rounds.
    EXPECT_THAT(Probe::trace,
                ElementsAre("A1.OnDisable", "A2.OnDisable", "A1.OnDestroy", "A2.OnDestroy", "B.Awake", "B.OnEnable"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "b");
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
}

TEST_F(LifecycleTests, CloseSendsFocusLostThenQuitThenDisableThenDestroy)
{
    Load(
        [](Scene& s)
        {
            s.CreateObject("a").AddComponent<Probe>("A");
            s.CreateObject("b").AddComponent<Probe>("B");
        });
    Steps(1);
    Probe::trace.clear();
    Application::Close();
    // Each stage reaches both objects before the next stage starts.
    EXPECT_THAT(Probe::trace, ElementsAre("A.FocusLost", "B.FocusLost", "A.Quit", "B.Quit", "A.OnDisable",
                                          "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
}

// Fails in each Update, to show that one component's exception does not stop the others.
class Thrower : public Component
{
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTests, AnExceptionInAnUpdateIsLoggedWithTheObjectNameAndTheNextComponentStillUpdates)
{
    Load(
        [](Scene& s)
        {
            s.CreateObject("Faulty").AddComponent<Thrower>();
            s.CreateObject("after").AddComponent<Probe>("N");
        });
    // Created after the load, so it has just the entries of the two steps to count.
    LogCapture log;
    Steps(2);
    EXPECT_THAT(Only(Probe::trace, "Update"), ElementsAre("N.Update", "N.Update"));
    // Two frames give two errors: a component that threw is still updated in the next frame.
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Entries()[0].context, "Faulty");
    EXPECT_NE(log.Entries()[0].message.find("boom"), std::string::npos);
}

TEST_F(LifecycleTests, AComponentAddedToALiveActiveObjectWakesAtOnceAndStartsNextFrame)
{
    // Starts with an empty scene, so that the object is added once loading is over.
    Scene& scene = Load([](Scene&) {});
    GameObject& object = scene.CreateObject("runtime");
    object.AddComponent<Probe>("R");
    // Both callbacks ran inside AddComponent, with no frame stepped.
    EXPECT_THAT(Probe::trace, ElementsAre("R.Awake", "R.OnEnable"));
    Steps(1);
    EXPECT_THAT(Only(Probe::trace, "Start"), ElementsAre("R.Start"));
}

} // namespace

namespace
{

TEST_F(LifecycleTests, ALoadAskedForInsideACallbackOutsideAFrameWaitsForTheEndOfTheNextFrame)
{
    SceneManager::Register(0, "a", [](Scene& s) { s.CreateObject("a").AddComponent<Probe>("A"); });
    SceneManager::Register(1, "b", [](Scene& s) { s.CreateObject("b").AddComponent<Probe>("B"); });
    SceneManager::LoadScene(0);
    Probe* a = SceneManager::ActiveScene().FindObjectOfType<Probe>();
    // Set after the load, so the first OnEnable has passed and does not ask for scene 1.
    a->onEnable = [](Probe&) { SceneManager::LoadScene(1); };
    // Switching off and on again makes OnEnable run once more, this time with the hook.
    a->SetEnabled(false);
    a->SetEnabled(true); // the load is asked for inside OnEnable
    EXPECT_TRUE(SceneManager::LoadPending());
    // While the load is pending, scene a and its probe are still alive. The step below replaces
    // them, so the pointer must not be used after it.
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "a");
    Steps(1);
    EXPECT_FALSE(SceneManager::LoadPending());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "b");
}

} // namespace
