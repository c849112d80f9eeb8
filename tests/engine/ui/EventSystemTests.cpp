/*
 * Checks which pointer events objects hear when one of them is destroyed halfway through a
 * gesture. A panel holds a smaller item, and a listener on each writes the object's name and the
 * event to one shared log. Each case plays a gesture with the mouse or a finger, and the log must
 * then match the expected list exactly, order included. The item dies either by the test's hand or
 * inside one of its own handlers.
 */
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Pointer = UiTestPointer;

namespace
{

// Shared by both listeners, so it shows the order of events across objects; SetUp empties it.
std::vector<std::string> heard;

// Hears every pointer event on its object and destroys the object on the one it is told to.
class Listener : public Cloneable<Listener>,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler
{
public:
    // Compared with the event names passed to Hear, such as "down" or "drag". An empty string
    // matches none of them.
    std::string destroyOn;

    void OnPointerEnter(PointerEventData&) override { Hear("enter"); }
    void OnPointerExit(PointerEventData&) override { Hear("exit"); }
    void OnPointerDown(PointerEventData&) override { Hear("down"); }
    void OnPointerUp(PointerEventData&) override { Hear("up"); }
    void OnPointerClick(PointerEventData&) override { Hear("click"); }
    void OnBeginDrag(PointerEventData&) override { Hear("begin drag"); }
    void OnDrag(PointerEventData&) override { Hear("drag"); }
    void OnEndDrag(PointerEventData&) override { Hear("end drag"); }

private:
    // Logs before destroying, so the event that kills the object is still in the list as the last
    // one it hears.
    void Hear(const std::string& what)
    {
        heard.push_back(GetGameObject().Name() + " " + what);
        if (what == destroyOn)
        {
            Destroy(GetGameObject());
        }
    }
};

class EventSystemTest : public ::testing::Test
{
protected:
    // Also called by the test itself before each case, so it must rebuild everything: the reset
    // drops the old scene, and panel and item are pointed at new listeners.
    void SetUp() override
    {
        Application::Reset();
        heard.clear();
        Screen::SetSize(1080, 1920);
        Scene& scene = SceneManager::ActiveScene();
        GameObject& canvas = UiFactory::CreateCanvas(scene);
        UiFactory::CreateEventSystem(scene);
        GameObject& panelObject = UiFactory::CreateImage(canvas, "panel", Color{}).GetGameObject();
        Centered(panelObject, {600, 900});
        panel = &panelObject.AddComponent<Listener>();
        // The item is a child of the panel, so hovering the item enters the panel too.
        GameObject& itemObject = UiFactory::CreateImage(panelObject, "item", Color{0, 0, 0, 1}).GetGameObject();
        Centered(itemObject, {300, 300});
        item = &itemObject.AddComponent<Listener>();
        Input::SetMousePresent(true);
        center = Pointer::Center(UiFactory::RectOf(itemObject));
        outside = {5, 5};
        // Starts the pointer away from both objects, so the first enter in the log comes from the
        // gesture.
        Pointer::MoveTo(outside);
    }
    void TearDown() override { Application::Reset(); }
    // With both anchors at the parent's centre, the size delta is the object's whole size.
    static void Centered(GameObject& object, Vector2 size)
    {
        RectTransform& rect = UiFactory::RectOf(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
    }

    Listener* panel = nullptr;
    Listener* item = nullptr;
    Vector2 center, outside;
};

// The pressed or hovered object goes away in the middle of a gesture, from outside the event system or from one
// of its own handlers: it hears nothing more, its parent takes the hover over, and nothing touches freed memory
// (the sanitizer build runs these).
TEST_F(EventSystemTest, AnObjectDestroyedMidGestureHearsNothingMoreAndItsParentCarriesOn)
{
    struct Case
    {
        const char* name;
        const char* destroyOn; // the item's own event that destroys it; empty: the test destroys it after a frame
        std::function<void()> gesture;
        std::vector<std::string> expected;
    };
    // Both offsets are smaller than 150, half the item's height, so the drag is not meant to leave
    // the item's area.
    const Vector2 drag{0, 50}, further{0, 100};
    const std::vector<Case> cases = {
        {"pressed, then destroyed, then dragged and released",
         "",
         [&]
         {
             // A mouse press without a move before it logs the down ahead of the enters. After the
             // destruction the hover is rebuilt, which the panel hears as an exit and an enter.
             // The release gives the panel no click, because the press belonged to the item.
             Pointer::Press(center);
             Destroy(item->GetGameObject());
             Pointer::Frame();
             Pointer::MoveTo(center + drag);
             Pointer::Release(center + drag);
         },
         {"item down", "item enter", "panel enter", "panel exit", "panel enter"}},
        {"destroys itself when pressed; the release clicks what handles it now",
         "down",
         [&] { Pointer::ClickAt(center); },
         {"item down", "panel enter", "panel exit", "panel enter", "panel click"}},
        {"destroys itself in its first drag; the drag goes nowhere after it",
         "drag",
         [&]
         {
             // The first move past the press yields both begin drag and drag. The item dies in the
             // latter, so the second move and the release add no drag or end drag, and the panel
             // does not inherit the drag.
             Pointer::Press(center);
             Pointer::MoveTo(center + drag);
             Pointer::MoveTo(center + further);
             Pointer::Release(center + further);
         },
         {"item down", "item enter", "panel enter", "item begin drag", "item drag", "panel exit", "panel enter"}},
        {"hovered, then destroyed, then the pointer leaves",
         "",
         [&]
         {
             Pointer::MoveTo(center);
             Destroy(item->GetGameObject());
             Pointer::Frame();
             // Leaving gives the last panel exit, which proves that the panel really held the
             // hover.
             Pointer::MoveTo(outside);
         },
         {"item enter", "panel enter", "panel exit", "panel enter", "panel exit"}},
        {"a finger down on it, then it is destroyed, then the finger moves and lifts",
         "",
         [&]
         {
             // A touch is fed first and acted on in the next frame. Unlike the mouse press above,
             // it logs the enters before the down, and lifting the finger ends the hover, hence
             // the closing panel exit.
             Input::FeedTouch(0, TouchPhase::Began, center);
             Pointer::Frame();
             Destroy(item->GetGameObject());
             Input::FeedTouch(0, TouchPhase::Moved, center + drag);
             Pointer::Frame();
             Input::FeedTouch(0, TouchPhase::Ended, center + drag);
             Pointer::Frame();
         },
         {"item enter", "panel enter", "item down", "panel exit", "panel enter", "panel exit"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        // Must follow SetUp, which has just replaced the item.
        item->destroyOn = c.destroyOn;
        c.gesture();
        // Extra frames give a late event the chance to appear in the log and fail the comparison.
        Pointer::Frame(2);
        EXPECT_THAT(heard, ::testing::ElementsAreArray(c.expected));
        EXPECT_EQ(SceneManager::ActiveScene().Find("item"), nullptr);
    }
}

} // namespace
