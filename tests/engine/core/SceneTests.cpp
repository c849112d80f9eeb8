/*
 * Builds small object trees and checks how scenes copy, search, reorder, move and place them.
 * Trees are mostly made in the callback given to Load, then reached through Roots and GetChild,
 * whose indices follow creation order until a test changes it. Holder carries references for the
 * copying test, and the two tag classes give lookups a base and a derived type to tell apart.
 * Activity runs through many of the checks, since an object under an inactive parent counts as
 * inactive even when its own flag is set.
 */
#include "EngineFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

using namespace Engine;
using namespace EngineTests;
using ::testing::ElementsAre;

namespace
{

class Holder : public Cloneable<Holder>
{
public:
    Ref<GameObject> target;    // inside the copied tree: remapped
    Ref<GameObject> outside;   // outside it: kept
    GameObject* raw = nullptr; // inside: remapped too
    int value = 0;
    // Instantiation copies the fields as they are, so a new reference field has to be passed to
    // the map here or the copy keeps pointing into the original tree.
    void RemapReferences(const CloneMap& map) override
    {
        map.Remap(target);
        map.Remap(outside);
        map.Remap(raw);
    }
};

class Tag : public Component
{
};
class SpecialTag : public Tag
{
};

using SceneTests = EngineTest;

TEST_F(SceneTests, InstantiateCopiesTheTreeAndRemapsReferencesInsideIt)
{
    // This scene is not loaded, so components in it do not awake; the last check on h relies on
    // that.
    Scene templates; // dormant: a holder of templates
    GameObject& outsideObject = templates.CreateObject("outside");
    GameObject& original = templates.CreateObject("card");
    GameObject& label = templates.CreateObject("label", &original);
    // Hidden before the copy so that the test can see the child's own inactive flag carried over.
    label.SetActive(false);
    Holder& h = original.AddComponent<Holder>();
    h.target = &label;
    h.outside = &outsideObject;
    h.raw = &label;
    h.value = 7;
    original.GetTransform().SetLocalPosition({1, 2, 3});

    Scene& scene = Load([](Scene& s) { s.CreateObject("parent"); });
    GameObject& parent = *scene.Roots()[0];
    // Passing a component copies the whole object that owns it, children included, and returns the
    // matching component of the copy.
    Holder& copy = scene.Instantiate(h, &parent);
    GameObject& copyObject = copy.GetGameObject();
    EXPECT_EQ(copyObject.Parent(), &parent);
    EXPECT_EQ(copyObject.Name(), "card");
    EXPECT_EQ(copy.value, 7);
    ASSERT_EQ(copyObject.ChildCount(), 1);
    // The target must be the copied label, not the one in templates. The outside object has no
    // copy, so that reference stays as it was.
    EXPECT_EQ(copy.target.Get(), &copyObject.GetChild(0));
    EXPECT_EQ(copy.raw, &copyObject.GetChild(0));
    EXPECT_EQ(copy.outside.Get(), &outsideObject);
    EXPECT_FALSE(copyObject.GetChild(0).ActiveSelf());
    EXPECT_EQ(copyObject.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(copy.HasAwoken());
    EXPECT_FALSE(h.HasAwoken());
}

TEST_F(SceneTests, FindAndComponentLookupsHonourActivityAndSubclasses)
{
    Scene& scene = Load(
        [](Scene& s)
        {
            auto& root = s.CreateObject("root");
            root.AddComponent<Tag>();
            auto& hidden = s.CreateObject("hidden", &root);
            hidden.AddComponent<SpecialTag>();
            hidden.SetActive(false);
            // The leaf's own flag stays set; it is inactive because of hidden above it.
            s.CreateObject("leaf", &hidden);
        });
    EXPECT_EQ(scene.FindObjectsOfType<Tag>().size(), 1u);
    // Passing true takes in inactive objects, so the derived tag on hidden joins the plain one on
    // root.
    EXPECT_EQ(scene.FindObjectsOfType<Tag>(true).size(), 2u);
    EXPECT_EQ(scene.FindObjectsOfType<SpecialTag>(true).size(), 1u);
    GameObject* leaf = scene.Find("leaf", true);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(scene.Find("leaf"), nullptr);
    EXPECT_NE(leaf->GetComponentInParent<SpecialTag>(true), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<SpecialTag>(), nullptr);
    // The search goes upwards and stops at the nearest match: hidden's derived tag satisfies Tag
    // before root's own is reached.
    EXPECT_EQ(leaf->GetComponentInParent<Tag>(true), leaf->Parent()->GetComponent<SpecialTag>());
}

// Lookups are cached per object: what they return follows components added, destroyed and objects moved or hidden.
TEST_F(SceneTests, CachedLookupsFollowEveryChangeOfComponentsAndActivity)
{
    Scene& scene = Load(
        [](Scene& s)
        {
            s.CreateObject("a");
            s.CreateObject("off").SetActive(false);
        });
    GameObject& a = *scene.Roots()[0];
    GameObject& off = *scene.Roots()[1];
    // Asking before any tag exists lets the lookup store an empty answer, which the following
    // AddComponent must invalidate.
    EXPECT_EQ(a.GetComponent<Tag>(), nullptr);
    SpecialTag& special = a.AddComponent<SpecialTag>();
    Tag& plain = a.AddComponent<Tag>();
    // Both components match Tag, and the one added first wins.
    EXPECT_EQ(a.GetComponent<Tag>(), &special);
    EXPECT_EQ(a.GetComponent<SpecialTag>(), &special);
    EXPECT_THAT(a.GetComponents<Tag>(), ElementsAre(&special, &plain));
    ASSERT_EQ(a.ComponentsOf<Tag>().size(), 2u);
    EXPECT_EQ(a.ComponentsOf<Tag>().OwnerAt(1), &plain);

    Destroy(special); // absent at once, gone at the end of the frame
    // Checked before any step, so the lookup has to skip the destroyed component while it is still
    // waiting for removal.
    EXPECT_EQ(a.GetComponent<Tag>(), &plain);
    EXPECT_EQ(a.GetComponent<SpecialTag>(), nullptr);
    Steps(1);
    EXPECT_THAT(a.GetComponents<Tag>(), ElementsAre(&plain));

    GameObject& child = scene.CreateObject("child", &a);
    child.AddComponent<Tag>();
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_EQ(a.GetComponentInChildren<SpecialTag>(), nullptr);
    child.SetParent(&off);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's tag dropped out through its new parent's state, leaving the plain tag on a. No
    // component was added or removed, so the move itself must refresh the answer.
    EXPECT_EQ(scene.FindObjectsOfType<Tag>().size(), 1u);
    off.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_EQ(scene.FindObjectsOfType<Tag>().size(), 2u);
}

TEST_F(SceneTests, SiblingOrderAndReparenting)
{
    Scene& scene = Load(
        [](Scene& s)
        {
            auto& p = s.CreateObject("p");
            s.CreateObject("a", &p);
            s.CreateObject("b", &p);
            s.CreateObject("c", &p);
        });
    GameObject& p = *scene.Roots()[0];
    GameObject& a = p.GetChild(0);
    // The order goes from a, b, c to b, c, a, and index 0 below restores it. The reference a
    // follows the object, not the position.
    a.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(2).Name(), "a");
    EXPECT_EQ(a.SiblingIndex(), 2);
    a.SetSiblingIndex(0);
    EXPECT_EQ(p.GetChild(0).Name(), "a");

    LogCapture log;
    // Accepting this would close a loop in the tree. The call changes nothing and logs one error.
    p.SetParent(&a); // under its own child: refused
    EXPECT_EQ(p.Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    a.SetParent(nullptr);
    EXPECT_EQ(scene.Roots().size(), 2u);
    EXPECT_EQ(p.ChildCount(), 2);
    // An index past the last child throws instead of returning a null object.
    EXPECT_THROW(p.GetChild(5), std::out_of_range);
}

TEST_F(SceneTests, MovingAnObjectUnderAnInactiveParentDisablesIt)
{
    Probe::trace.clear();
    Scene& scene = Load(
        [](Scene& s)
        {
            s.CreateObject("off").SetActive(false);
            s.CreateObject("mover").AddComponent<Probe>("M");
        });
    GameObject& off = *scene.Roots()[0];
    GameObject& mover = *scene.Roots()[1];
    // Drops the hooks that ran during loading, so that the trace holds just what the move causes.
    Probe::trace.clear();
    mover.SetParent(&off);
    EXPECT_THAT(Probe::trace, ElementsAre("M.OnDisable"));
}

TEST_F(SceneTests, TransformsComposeThroughParents)
{
    Scene& scene = Load(
        [](Scene& s)
        {
            auto& p = s.CreateObject("p");
            p.GetTransform().SetLocalPosition({10, 0, 0});
            p.GetTransform().SetLocalRotation(90);
            p.GetTransform().SetLocalScale({2, 2, 1});
            s.CreateObject("c", &p).GetTransform().SetLocalPosition({1, 0, 0});
        });
    Transform& child = scene.Roots()[0]->GetChild(0).GetTransform();
    Vector3 world = child.Position();
    // The child's (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by 10 to
    // (10, 2). Another order of these steps would give a different point.
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    Vector3 back = scene.Roots()[0]->GetTransform().InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    EXPECT_EQ(child.ToString(), "c (Transform)");
}

TEST_F(SceneTests, APointBroughtIntoLocalSpaceAgainFollowsEveryMoveAbove)
{
    Scene& scene = Load(
        [](Scene& s)
        {
            auto& a = s.CreateObject("a");
            s.CreateObject("b", &a);
            s.CreateObject("c", &s.CreateObject("b", &a));
            s.CreateObject("other").GetTransform().SetLocalPosition({100, 0, 0});
        });
    GameObject& a = *scene.Roots()[0];
    // There are two children named b; c hangs under the second, hence index 1.
    Transform& c = a.GetChild(1).GetChild(0).GetTransform();
    const Vector3 point{5, 5, 0};
    // Calls through the same Transform each time, so a stale cached inverse would show up as an
    // old result.
    const auto local = [&] { return c.InverseTransformPoint(point); };
    EXPECT_FLOAT_EQ(local().x, 5);
    // Asked again after each change two levels up, beside, or of the chain itself.
    a.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(local().x, 4);
    a.GetChild(1).GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(local().x, 2);
    a.GetTransform().SetLocalRotation(90);
    // From the origin of a the point is (4, 5). Turning back by 90 degrees gives (5, -4), and
    // halving for the scale of b gives (2.5, -2).
    EXPECT_NEAR(local().x, 2.5f, 1e-5);
    EXPECT_NEAR(local().y, -2, 1e-5);
    a.GetChild(1).SetParent(scene.Roots()[1]);
    // Reparenting keeps the local scale of 2 and drops the old parent's move and turn: (5 - 100) /
    // 2 is -47.5 and 5 / 2 is 2.5.
    EXPECT_NEAR(local().x, -47.5f, 1e-5);
    EXPECT_NEAR(local().y, 2.5f, 1e-5);
}

} // namespace
