#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestPointer.h"

#include "tests/engine/ui/CanvasTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Engine;
using Pointer = UiTestPointer;

namespace
{

class WidgetTest : public CanvasTest
{
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        UiFactory::CreateEventSystem(*scene);
    }

    static RectTransform& RectOf(Component& c) { return UiFactory::RectOf(c.GetGameObject()); }
};

// A component that counts clicks, bound as a scene would bind it.
class ClickCounter : public Cloneable<ClickCounter>
{
public:
    void Count() { ++count; }
    int count = 0;
};

} // namespace

TEST_F(WidgetTest, ButtonClickRunsItsListenersOnceAndNoneWhenNotInteractable)
{
    Button& button = UiFactory::CreateButton(*canvas, "Buy", "Buy");
    int persistent = 0, runtime = 0;
    button.onClick.AddPersistentListener([&] { ++persistent; });
    button.onClick.AddListener([&] { ++runtime; });

    Pointer::Click(RectOf(button));
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 1);

    button.SetInteractable(false);
    Pointer::Click(RectOf(button));
    button.Press();
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 1);
    // The disabled state shows on the target graphic.
    EXPECT_EQ(button.TargetGraphic()->CanvasColor(), button.Colors().disabledColor);

    // Removing all listeners leaves the ones bound with the scene; code can still press it.
    button.SetInteractable(true);
    button.onClick.RemoveAllListeners();
    button.Press();
    EXPECT_EQ(persistent, 2);
    EXPECT_EQ(runtime, 1);

    // A press that slides off the button before release is no click.
    const Vector2 center = Pointer::Center(RectOf(button));
    Pointer::Drag(center, center + Vector2{0, 400}, 4);
    EXPECT_EQ(persistent, 2);
}

TEST_F(WidgetTest, CopiedButtonCallsTheCopiedTarget)
{
    Button& button = UiFactory::CreateButton(*canvas, "Row", "Buy");
    auto& counter = button.GetGameObject().AddComponent<ClickCounter>();
    button.onClick.AddPersistentListener(&counter, &ClickCounter::Count);
    button.onClick.AddListener([] { FAIL() << "run-time listeners are not copied"; });

    GameObject& copy = scene->Instantiate(button.GetGameObject(), canvas);
    copy.GetComponent<Button>()->Press();
    EXPECT_EQ(copy.GetComponent<ClickCounter>()->count, 1);
    EXPECT_EQ(counter.count, 0);

    // The copy's remapped listeners are its own: the original still calls its own target, and listeners added to
    // either later stay with it.
    int originalLater = 0, copyLater = 0;
    button.onClick.RemoveAllListeners();
    button.onClick.AddPersistentListener([&] { ++originalLater; });
    copy.GetComponent<Button>()->onClick.AddPersistentListener([&] { ++copyLater; });
    button.Press();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(copy.GetComponent<ClickCounter>()->count, 1);
    EXPECT_EQ(originalLater, 1);
    EXPECT_EQ(copyLater, 0);
}

// A listener bound to a component that is destroyed is skipped, at once and after the component is freed; the
// others still run.
TEST_F(WidgetTest, AListenerBoundToADestroyedComponentIsSkipped)
{
    Button& button = UiFactory::CreateButton(*canvas, "Buy", "Buy");
    auto& gone = button.GetGameObject().AddComponent<ClickCounter>();
    auto& kept = canvas->AddComponent<ClickCounter>();
    button.onClick.AddPersistentListener(&gone, &ClickCounter::Count);
    button.onClick.AddListener(&gone, &ClickCounter::Count);
    button.onClick.AddListener(&kept, &ClickCounter::Count);
    Destroy(gone);
    button.Press();
    EXPECT_EQ(gone.count, 0);
    EXPECT_EQ(kept.count, 1);
    Pointer::Frame();
    button.Press();
    EXPECT_EQ(kept.count, 2);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndGroupKeepsOneOn)
{
    Toggle& first = UiFactory::CreateToggle(*canvas, "First", "First");
    Toggle& second = UiFactory::CreateToggle(*canvas, "Second", "Second");
    RectOf(second).SetAnchoredPosition({0, -300});
    std::vector<bool> changes;
    first.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    Pointer::Click(RectOf(first));
    EXPECT_TRUE(first.IsOn());
    Pointer::Click(RectOf(first));
    EXPECT_FALSE(first.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(first.CheckGraphic()->CanvasColor().a, 0);

    auto& group = canvas->AddComponent<ToggleGroup>();
    first.SetGroup(&group);
    second.SetGroup(&group);
    Pointer::Click(RectOf(first));
    Pointer::Click(RectOf(second));
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    Pointer::Click(RectOf(second)); // the last one on stays on
    EXPECT_TRUE(second.IsOn());
}

TEST_F(WidgetTest, SliderDragChangesItsValueAndReportsEachChangeOnce)
{
    Slider& slider = UiFactory::CreateSlider(*canvas, "Slider");
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    const Rect track = RectOf(slider).WorldRect();
    const float y = track.Center().y;
    // From the left end past the right end, slowly: every whole number on the way, each once.
    Pointer::Drag({track.XMin() + 1, y}, {track.XMax() + 50, y}, 60);
    EXPECT_EQ(slider.Value(), 10);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), 10);
    for (size_t i = 1; i < changes.size(); ++i)
    {
        EXPECT_NE(changes[i], changes[i - 1]) << "reported a value that did not change";
    }
    EXPECT_EQ(changes.size(), 10u); // 1 .. 10 (it started at 0)

    changes.clear();
    slider.SetValue(25); // clamped to the maximum it already has
    slider.SetValueWithoutNotify(3);
    EXPECT_EQ(slider.Value(), 3);
    slider.SetValue(-4);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(changes, (std::vector<float>{0}));

    // Not interactable: a drag changes nothing.
    slider.SetInteractable(false);
    Pointer::Drag({track.XMin(), y}, {track.XMax(), y}, 5);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(WidgetTest, DropdownOptionIsPickedFromItsPopup)
{
    Dropdown& dropdown = UiFactory::CreateDropdown(*canvas, "Dropdown", {"Alpha", "Beta", "Gamma"});
    std::vector<int> changes;
    dropdown.onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Alpha");

    Pointer::Click(RectOf(dropdown));
    ASSERT_TRUE(dropdown.IsExpanded());
    GameObject* list = dropdown.ListObject();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Parent(), &dropdown.GetGameObject()); // built as child objects
    GameObject* item = scene->Find("Item 2: Gamma");
    ASSERT_NE(item, nullptr);

    Pointer::Click(UiFactory::RectOf(*item));
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Gamma");
    EXPECT_EQ(scene->Find("Item 2: Gamma"), nullptr);

    // A click beside the open list closes it and picks nothing.
    Pointer::Click(RectOf(dropdown));
    ASSERT_TRUE(dropdown.IsExpanded());
    Pointer::ClickAt({20, 20});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(changes.size(), 1u);

    // Clamped to the options, and quiet when nothing changes.
    dropdown.SetValue(99);
    EXPECT_EQ(dropdown.Value(), 2);
    dropdown.SetValue(-1);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

// Rebuilding the options keeps the choice: the caption shows it again and choosing another index notifies.
TEST_F(WidgetTest, DropdownKeepsItsChoiceWhileItsOptionsAreRebuilt)
{
    Dropdown& dropdown = UiFactory::CreateDropdown(*canvas, "Dropdown", {"Alpha", "Beta", "Gamma"});
    std::vector<int> changes;
    dropdown.onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    dropdown.SetValue(1);

    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "");
    dropdown.AddOptions(std::vector<std::string>{"Alpha", "Beta"});
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Beta");

    Pointer::Click(RectOf(dropdown));
    GameObject* item = scene->Find("Item 0: Alpha");
    ASSERT_NE(item, nullptr);
    Pointer::Click(UiFactory::RectOf(*item));
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Alpha");
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));

    // Fewer options than the choice: the caption is empty and the value waits for the next request.
    dropdown.SetValue(1);
    dropdown.SetOptions({{"Alpha", nullptr}});
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "");
    dropdown.SetValue(0);
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1, 0}));
}

namespace
{

struct ScrollFixture
{
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> rows;
};

ScrollFixture MakeScrollView(GameObject& canvas, int rowCount)
{
    ScrollFixture f;
    ScrollRect& scroll = UiFactory::CreateScrollView(canvas, "Scroll View");
    RectTransform& rect = UiFactory::RectOf(scroll.GetGameObject());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({600, 400});
    scroll.SetInertia(false);
    for (int i = 0; i < rowCount; ++i)
    {
        Image& row = UiFactory::CreateImage(scroll.Content()->GetGameObject(), "Row " + std::to_string(i),
                                            Color::FromRgba8(60, 60, static_cast<std::uint8_t>(i * 10)));
        row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(100);
        f.rows.push_back(&row.GetGameObject());
    }
    f.scroll = &scroll;
    return f;
}

} // namespace

TEST_F(WidgetTest, ScrollViewScrollsByDragAndWheelAndClipsItsContent)
{
    ScrollFixture f = MakeScrollView(*canvas, 20);
    RectTransform& content = *f.scroll->Content();
    const Vector2 center = Pointer::Center(UiFactory::RectOf(f.scroll->GetGameObject()));
    EXPECT_FLOAT_EQ(content.Size().y, 24 + 20 * 100 + 19 * 16 + 24);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);

    // Dragging up moves the content up by what the pointer moved after the drag began (30 px steps).
    Pointer::Drag(center, center + Vector2{0, 300}, 10);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 270);

    // One wheel notch towards the user shows what lies further down.
    Pointer::Scroll(center, -1);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 270 + f.scroll->ScrollSensitivity());

    // Rows pushed above the viewport are neither drawn nor hit there.
    const Rect view = UiFactory::RectOf(f.scroll->Viewport()->GetGameObject()).WorldRect();
    const Rect row0 = UiFactory::RectOf(*f.rows[0]).WorldRect();
    ASSERT_GT(row0.YMin(), view.YMax());
    std::vector<RaycastResult> hits;
    EventSystem::Current()->RaycastAll(row0.Center(), hits);
    for (const RaycastResult& hit : hits)
    {
        EXPECT_NE(hit.gameObject, f.rows[0]);
    }

    DrawList list;
    UiRenderer::BuildDrawList(*scene, list, 0);
    int depth = 0, rowsInClip = 0;
    bool sawViewportClip = false;
    for (const DrawCommand& command : list.Commands())
    {
        if (command.type == DrawCommandType::PushClip)
        {
            ++depth;
            sawViewportClip =
                sawViewportClip || command.rect == ScreenRect{view.x, 1920 - view.YMax(), view.width, view.height};
        }
        else if (command.type == DrawCommandType::PopClip)
        {
            --depth;
        }
        else if (depth > 0 && command.type == DrawCommandType::FillRect)
        {
            ++rowsInClip;
            const ScreenRect& r = command.rect;
            EXPECT_LT(r.y, 1920 - view.YMin()) << "a row entirely below the viewport was drawn";
            EXPECT_GT(r.y + r.height, 1920 - view.YMax()) << "a row entirely above the viewport was drawn";
        }
    }
    EXPECT_TRUE(sawViewportClip);
    EXPECT_EQ(depth, 0);
    EXPECT_GT(rowsInClip, 0);
    EXPECT_LT(rowsInClip, 20);
}

TEST_F(WidgetTest, ScrollViewSpringsBackAfterDraggingPastItsEnd)
{
    ScrollFixture f = MakeScrollView(*canvas, 2);
    RectTransform& content = *f.scroll->Content();
    const Vector2 center = Pointer::Center(UiFactory::RectOf(f.scroll->GetGameObject()));
    Pointer::Press(center);
    Pointer::MoveTo(center + Vector2{0, 20});
    Pointer::MoveTo(center + Vector2{0, 220});
    // Past the end the content follows with resistance: less than the 200 px the pointer moved.
    EXPECT_GT(content.AnchoredPosition().y, 0);
    EXPECT_LT(content.AnchoredPosition().y, 200);
    Pointer::Release(center + Vector2{0, 220});
    Pointer::Frame(120);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
}

namespace
{

// Lets every hit through and counts how often the event system asks.
class HitCounter : public Cloneable<HitCounter, UIBehaviour>, public ICanvasRaycastFilter
{
public:
    bool IsRaycastLocationValid(Vector2) const override
    {
        ++asked;
        return true;
    }
    mutable int asked = 0;
};

} // namespace

// A still pointer costs no raycast until something moves, shows or hides; a button that slides under it or away
// from it is highlighted and let go as if the pointer had moved.
TEST_F(WidgetTest, AStillPointerIsRaycastOnlyWhenWhatLiesUnderItChanges)
{
    Button& button = UiFactory::CreateButton(*canvas, "Buy", "Buy");
    RectTransform& rect = RectOf(button);
    HitCounter& counter = button.GetGameObject().AddComponent<HitCounter>();
    const Vector2 beside = Pointer::Center(rect) + Vector2{rect.WorldRect().width, 0};
    Pointer::MoveTo(beside);
    Pointer::Frame(2);
    EXPECT_FALSE(button.IsPointerInside());

    const int asked = counter.asked;
    Pointer::Frame(5);
    EXPECT_EQ(counter.asked, asked) << "nothing moved: no raycast";

    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{rect.WorldRect().width / rect.LossyScale().x, 0});
    Pointer::Frame();
    EXPECT_TRUE(button.IsPointerInside());
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Highlighted);

    button.GetGameObject().SetActive(false);
    Pointer::Frame();
    button.GetGameObject().SetActive(true);
    Pointer::Frame();
    EXPECT_TRUE(button.IsPointerInside()) << "shown again under the pointer";

    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{0, 3 * rect.WorldRect().height});
    Pointer::Frame();
    EXPECT_FALSE(button.IsPointerInside());
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Normal);
}

// Only what can change the hits of a still pointer costs a raycast: a text that is no hit target growing leaves the
// pointer alone, while a hit target resized away from it, or no longer taking hits, lets it go at once.
TEST_F(WidgetTest, AStillPointerIgnoresChangesNothingItCouldHitIsPartOf)
{
    Button& button = UiFactory::CreateButton(*canvas, "Buy", "Buy");
    HitCounter& counter = button.GetGameObject().AddComponent<HitCounter>();
    Image& spot = UiFactory::CreateImage(*canvas, "Spot", Color{1, 1, 1, 1});
    RectTransform& spotRect = RectOf(spot);
    spotRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    spotRect.SetAnchoredPosition(RectOf(button).AnchoredPosition() + Vector2{0, -400});
    spotRect.SetSizeDelta({200, 200});
    Pointer::MoveTo(Pointer::Center(RectOf(button)));
    Pointer::Frame();
    ASSERT_TRUE(button.IsPointerInside());

    const int asked = counter.asked;
    RectTransform& label = UiFactory::RectOf(UiFactory::LabelOf(button.GetGameObject())->GetGameObject());
    label.SetSizeDelta(label.SizeDelta() + Vector2{40, 10});
    UiFactory::LabelOf(button.GetGameObject())->SetText("Buy 1,234,567");
    Pointer::Frame(2);
    EXPECT_EQ(counter.asked, asked) << "the label takes no hits and holds nothing that does";
    EXPECT_TRUE(button.IsPointerInside());

    const EventSystem& events = *EventSystem::Current();
    Pointer::MoveTo(Pointer::Center(spotRect) + Vector2{0, 50});
    ASSERT_EQ(events.PointerData(PointerEventData::MousePointerId)->pointerEnter, &spot.GetGameObject());
    spotRect.SetSizeDelta({200, 2});
    Pointer::Frame();
    EXPECT_EQ(events.PointerData(PointerEventData::MousePointerId)->pointerEnter, nullptr) << "shrunk away";
    spotRect.SetSizeDelta({200, 200});
    Pointer::Frame();
    ASSERT_EQ(events.PointerData(PointerEventData::MousePointerId)->pointerEnter, &spot.GetGameObject());
    spot.SetRaycastTarget(false);
    Pointer::Frame();
    EXPECT_EQ(events.PointerData(PointerEventData::MousePointerId)->pointerEnter, nullptr) << "no longer a target";
}

// A widget hears at once when a canvas group above it locks or unlocks it, however the group changes: its flags,
// its own enabling, its destruction, or the widget moving under another parent.
TEST_F(WidgetTest, ASelectableFollowsTheCanvasGroupsAboveIt)
{
    GameObject& panel = UiFactory::CreateRect(*canvas, "Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    GameObject& holder = UiFactory::CreateRect(panel, "Holder");
    Button& button = UiFactory::CreateButton(holder, "Buy", "Buy");
    GameObject& elsewhere = UiFactory::CreateRect(*canvas, "Elsewhere");
    const auto locked = [&] { return !button.IsInteractable(); };
    const auto tinted = [&] { return button.TargetGraphic()->CanvasColor() == button.Colors().disabledColor; };

    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool locked;
        bool atOnce = true; // a destroyed group goes at the end of the frame
    };
    CanvasGroup* inner = nullptr;
    const std::vector<Step> steps = {
        {"group locks", [&] { group.SetInteractable(false); }, true},
        {"group turned off", [&] { group.SetEnabled(false); }, false},
        {"group turned on", [&] { group.SetEnabled(true); }, true},
        {"a group below ignores it",
         [&]
         {
             inner = &holder.AddComponent<CanvasGroup>();
             inner->SetIgnoreParentGroups(true);
         },
         false},
        {"no longer ignores it", [&] { inner->SetIgnoreParentGroups(false); }, true},
        {"holder moved out", [&] { holder.SetParent(&elsewhere); }, false},
        {"holder moved back", [&] { holder.SetParent(&panel); }, true},
        {"button moved out", [&] { button.GetGameObject().SetParent(&elsewhere); }, false},
        {"button moved back", [&] { button.GetGameObject().SetParent(&holder); }, true},
        {"group unlocks", [&] { group.SetInteractable(true); }, false},
        {"group locks again", [&] { group.SetInteractable(false); }, true},
        {"group destroyed", [&] { Destroy(group); }, false, false},
    };
    for (const Step& step : steps)
    {
        step.change();
        if (step.atOnce)
        {
            EXPECT_EQ(locked(), step.locked) << step.what;
            EXPECT_EQ(tinted(), step.locked) << step.what << ", shown without waiting for a frame";
        }
        Pointer::Frame();
        EXPECT_EQ(locked(), step.locked) << step.what;
        EXPECT_EQ(tinted(), step.locked) << step.what;
    }
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Pointer::Click(RectOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SpriteRenderersDrawBelowTheCanvasesWhileAnyExists)
{
    scene->CreateObject("Camera").AddComponent<Camera>();
    DrawList list;
    const auto build = [&]
    {
        list.Clear();
        UiRenderer::BuildDrawList(*scene, list, 0);
        return list.Commands().size();
    };
    const std::size_t canvasOnly = build();
    GameObject& sprite = scene->CreateObject("Sprite");
    sprite.AddComponent<SpriteRenderer>().SetSprite(SpriteFactory::White());
    ASSERT_EQ(build(), canvasOnly + 1);
    EXPECT_EQ(list.Commands()[0].type, DrawCommandType::Triangles);
    // A copy is a renderer of its own, and the last one gone leaves the canvases alone again.
    GameObject& copy = scene->Instantiate(sprite);
    EXPECT_EQ(build(), canvasOnly + 2);
    Destroy(sprite);
    Pointer::Frame();
    EXPECT_EQ(build(), canvasOnly + 1);
    Destroy(copy);
    Pointer::Frame();
    EXPECT_EQ(build(), canvasOnly);
}
