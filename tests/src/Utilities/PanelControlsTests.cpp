/*
 * Drives panel dragging, panel resizing, wheel zoom and a hold button with simulated pointer input
 * and checks the resulting transforms. A drag is a press, a small move that passes the drag
 * threshold, a longer move and a release. Pointer distances are in screen pixels, while positions
 * and sizes are in canvas units; the panel fixture has two units to a pixel, so a missing
 * conversion would show as a factor of two. The zoom and hold tests have no fixture and reset the
 * application themselves at both ends.
 */
#include "src/Utilities/ButtonHeld.h"
#include "src/Utilities/DraggableMenu.h"
#include "src/Utilities/ResizePanel.h"
#include "src/Utilities/ZoomImage.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"

#include <gtest/gtest.h>

using Corvanta::Utilities::ButtonHeld;
using Corvanta::Utilities::ResizePanel;
using Corvanta::Utilities::ZoomImage;
using Engine::UiTestPointer;
using Engine::Vector2;

namespace
{

// A 1080 x 1920 screen at half the reference resolution's scale (2160 x 3840): 2 canvas units per pixel. A 400 x
// 300 panel anchored at the centre with its pivot at its top-left corner, a grip along its top edge and a resize
// handle in its lower-right corner; a second panel drawn above it.
class PanelControlsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Scene& scene = Engine::SceneManager::ActiveScene();
        Engine::GameObject& canvasObject = Engine::UiFactory::CreateCanvas(scene);
        canvasObject.GetComponent<Engine::Canvas>()->SetReferenceResolution({2160, 3840});
        Engine::UiFactory::CreateEventSystem(scene);
        Engine::Image& panelImage = Engine::UiFactory::CreateImage(canvasObject, "Panel", {0.2f, 0.2f, 0.2f, 1});
        panel = &Engine::UiFactory::RectOf(panelImage.GetGameObject());
        panel->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // With the pivot at the top left, a change of size moves the right and lower edges and
        // leaves that corner in place, as a handle at the lower right needs.
        panel->SetPivot({0, 1});
        panel->SetSizeDelta({400, 300});
        // Created after the panel and so drawn above it, which gives the panel something to
        // overtake when it is brought to the front. It is anchored to the canvas corner, away from
        // the panel.
        Engine::UiFactory::RectOf(
            Engine::UiFactory::CreateImage(canvasObject, "Other", {0.3f, 0.3f, 0.3f, 1}).GetGameObject())
            .SetAnchors({0, 0}, {0, 0});

        Engine::Image& gripImage = Engine::UiFactory::CreateImage(panelImage.GetGameObject(), "Grip", {1, 1, 1, 1});
        grip = &Engine::UiFactory::RectOf(gripImage.GetGameObject());
        // The anchors span the panel's top edge, so a width delta of 0 means the full width and
        // the grip follows a resize.
        grip->SetAnchors({0, 1}, {1, 1});
        grip->SetPivot({0.5f, 1});
        grip->SetSizeDelta({0, 40});
        menu = &gripImage.GetGameObject().AddComponent<DraggableMenu>();

        Engine::Image& handleImage = Engine::UiFactory::CreateImage(panelImage.GetGameObject(), "Handle", {1, 1, 1, 1});
        handle = &Engine::UiFactory::RectOf(handleImage.GetGameObject());
        // Pinned to the lower-right corner, the handle moves with a resize, so its centre has to
        // be read again before the next press.
        handle->SetAnchors({1, 0}, {1, 0});
        handle->SetPivot({1, 0});
        handle->SetSizeDelta({40, 40});
        resize = &handleImage.GetGameObject().AddComponent<ResizePanel>();
        // The limits are in canvas units, like the size delta they bound.
        resize->minSize = {100, 100};
        resize->maxSize = {800, 600};
        // Starts the components and settles the layout before a test reads a position.
        UiTestPointer::Frame();
    }
    void TearDown() override { Engine::Application::Reset(); }

    Engine::RectTransform* panel = nullptr;
    Engine::RectTransform* grip = nullptr;
    Engine::RectTransform* handle = nullptr;
    DraggableMenu* menu = nullptr;
    ResizePanel* resize = nullptr;
};

TEST_F(PanelControlsTest, DraggingTheGripMovesThePanelByTheCanvasDistanceAndBringsItToTheFront)
{
    // SetUp assigns neither link: the component finds the panel, which is its parent, and the
    // canvas by itself.
    EXPECT_EQ(menu->dragRectTransform.Get(), panel);
    ASSERT_NE(menu->canvas.Get(), nullptr);
    EXPECT_FLOAT_EQ(menu->canvas->ScaleFactor(), 0.5f);
    const Vector2 start = panel->AnchoredPosition();
    const Vector2 from = UiTestPointer::Center(*grip);
    UiTestPointer::Press(from);
    // The last child is drawn on top, and the press alone has to bring the panel there, before the
    // pointer moves.
    EXPECT_EQ(&panel->GetGameObject(), panel->GetGameObject().Parent()->Children().back());
    // The first 10 pixels only decide that it is a drag; every move after them carries the panel.
    UiTestPointer::MoveTo(from + Vector2{20, 0});
    UiTestPointer::MoveTo(from + Vector2{120, -50});
    UiTestPointer::Release(from + Vector2{120, -50});
    // 120 and -50 pixels at a scale of 0.5 are 240 and -100 units, so the move that passed the
    // threshold counts in full.
    EXPECT_NEAR(panel->AnchoredPosition().x - start.x, 240, 1e-3);
    EXPECT_NEAR(panel->AnchoredPosition().y - start.y, -100, 1e-3);
}

// The height grows as the pointer's y falls, so a drag of (70, -45) adds to both sides: 400 + 140
// and 300 + 90. The drags after it go far past the limits and must stop exactly on them.
TEST_F(PanelControlsTest, DraggingTheHandleResizesThePanelWithinItsLimits)
{
    const Vector2 from = UiTestPointer::Center(*handle);
    UiTestPointer::Press(from);
    UiTestPointer::MoveTo(from + Vector2{20, -20});
    UiTestPointer::MoveTo(from + Vector2{70, -45});
    UiTestPointer::Release(from + Vector2{70, -45});
    // From the press on: 70 and 45 pixels, 140 and 90 canvas units, rightward and downward.
    EXPECT_NEAR(panel->SizeDelta().x, 540, 1e-3);
    EXPECT_NEAR(panel->SizeDelta().y, 390, 1e-3);

    const struct
    {
        Vector2 move;
        Vector2 size;
    } cases[] = {{{-2000, 2000}, {100, 100}}, {{2000, -2000}, {800, 600}}};
    for (const auto& c : cases)
    {
        const Vector2 at = UiTestPointer::Center(*handle);
        UiTestPointer::Press(at);
        // A hundredth of the way is 20 pixels on both axes, enough to start the drag before the
        // long move.
        UiTestPointer::MoveTo(at + c.move * 0.01f);
        UiTestPointer::MoveTo(at + c.move);
        UiTestPointer::Release(at + c.move);
        EXPECT_NEAR(panel->SizeDelta().x, c.size.x, 1e-3);
        EXPECT_NEAR(panel->SizeDelta().y, c.size.y, 1e-3);
    }
    // Crossed limits: the smallest size wins.
    resize->maxSize = {50, 50};
    // The drag goes outward from 800 x 600, yet the width drops to 100: the maximum of 50 lies
    // below the minimum of 100, and the minimum has the last word.
    const Vector2 at = UiTestPointer::Center(*handle);
    UiTestPointer::Drag(at, at + Vector2{100, -100}, 4);
    EXPECT_NEAR(panel->SizeDelta().x, 100, 1e-3);
}

// One wheel step changes the scale by 0.5, between 0.5 and 3. From 1, four steps up reach 3 and
// five steps down from there reach 0.5; both lists add one more step, so the repeated last value
// shows the limit holding.
TEST(ZoomImageTest, WheelStepsTheScaleWithinItsLimitsAboutThePointer)
{
    Engine::Application::Reset();
    Engine::Screen::SetSize(1080, 1920);
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
    Engine::UiFactory::CreateEventSystem(scene);
    Engine::Image& image = Engine::UiFactory::CreateImage(canvas, "Map", {1, 1, 1, 1});
    Engine::RectTransform& rect = Engine::UiFactory::RectOf(image.GetGameObject());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({400, 400});
    auto& zoom = image.GetGameObject().AddComponent<ZoomImage>();
    UiTestPointer::Frame();
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1);
    // Off the centre, but well inside the image, which must be under the pointer to receive the
    // wheel.
    const Vector2 pointer = UiTestPointer::Center(rect) + Vector2{40, 20};
    // Opened before the first step, so the first entry comes from the scrolling.
    Engine::LogCapture capture;
    const float ups[] = {1.5f, 2, 2.5f, 3, 3};
    for (float expected : ups)
    {
        UiTestPointer::Scroll(pointer, 1);
        EXPECT_FLOAT_EQ(rect.LocalScale().x, expected);
        EXPECT_FLOAT_EQ(rect.LocalScale().y, expected);
    }
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_EQ(capture.Entries().front().message, "scrolling");
    const float downs[] = {2.5f, 2, 1.5f, 1, 0.5f, 0.5f};
    for (float expected : downs)
    {
        UiTestPointer::Scroll(pointer, -1);
        EXPECT_FLOAT_EQ(rect.LocalScale().x, expected);
    }
    (void)zoom;
    Engine::Application::Reset();
}

// Drags 160 pixels with the pointer down on a button inside a list. The content must stay where it
// was, since the held button keeps the drag from the scroll view.
TEST(ButtonHeldTest, AHeldButtonRefusesTheDragSoTheViewDoesNotScroll)
{
    Engine::Application::Reset();
    Engine::Screen::SetSize(1080, 1920);
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
    Engine::UiFactory::CreateEventSystem(scene);
    Engine::ScrollRect& scroll = Engine::UiFactory::CreateScrollView(canvas, "List");
    Engine::UiFactory::RectOf(scroll.GetGameObject()).SetSizeDelta({600, 600});
    // Without inertia the content cannot glide on after a drag, so its position depends on the
    // pointer alone.
    scroll.SetInertia(false);
    for (int i = 0; i < 12; ++i)
        Engine::UiFactory::CreateButton(scroll.Content()->GetGameObject(), "Row", "Row");
    Engine::Button& first = *scroll.Content()->GetGameObject().Children().front()->GetComponent<Engine::Button>();
    auto& held = first.GetGameObject().AddComponent<ButtonHeld>();
    UiTestPointer::Frame(2);
    // Read after two frames, when the rows have been laid out, so that the layout itself does not
    // change the position compared below.
    const float start = scroll.Content()->AnchoredPosition().y;
    const Vector2 at = UiTestPointer::Center(Engine::UiFactory::RectOf(first.GetGameObject()));
    UiTestPointer::Press(at);
    EXPECT_TRUE(held.buttonHeld);
    // Two moves, as in the panel drags: the first passes the threshold, and the second would do
    // the scrolling.
    UiTestPointer::MoveTo(at + Vector2{0, 60});
    UiTestPointer::MoveTo(at + Vector2{0, 160});
    EXPECT_FLOAT_EQ(scroll.Content()->AnchoredPosition().y, start);
    UiTestPointer::Release(at + Vector2{0, 160});
    // The release comes 160 pixels from the press and still ends the hold.
    EXPECT_FALSE(held.buttonHeld);
    Engine::Application::Reset();
}

} // namespace
