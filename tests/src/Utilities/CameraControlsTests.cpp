/*
 * Drives the camera mover, the pan-and-zoom component and the pinchable scroll view with simulated
 * touches, mouse and wheel, then checks camera size, camera position or content scale. Input is
 * queued through Input or UiTestPointer and takes effect when a frame is run, so the order feed,
 * frame, expect matters throughout. The fixtures reset the global application state before and
 * after a test, because scene, screen size and input are reached through static calls. Expected
 * values are worked out by hand from the screen size and the distances the fingers travel.
 */
#include "src/Utilities/CameraMover.h"
#include "src/Utilities/PanAndZoom.h"
#include "src/Utilities/PinchableScrollRect.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"

#include <gtest/gtest.h>

#include <vector>

using Corvanta::Utilities::CameraMover;
using Corvanta::Utilities::PanAndZoom;
using Corvanta::Utilities::PinchableScrollRect;
using Engine::Input;
using Engine::TouchPhase;
using Engine::UiTestPointer;
using Engine::Vector2;

namespace
{

// A 1000 x 1000 screen over an orthographic camera of size 5 at the origin: 100 pixels per world unit.
class CameraControlsTest : public testing::Test
{
protected:
    // Reset comes first: the screen size and the active scene used below are global, and a camera
    // made before the reset would belong to the old state.
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Screen::SetSize(1000, 1000);
        camera = &Engine::SceneManager::ActiveScene().CreateObject("Main Camera").AddComponent<Engine::Camera>();
    }
    void TearDown() override { Engine::Application::Reset(); }

    // Only feeds the event; the tests run a frame afterwards to let components see it. Two calls
    // before one frame make both fingers act in that same frame.
    static void Touch(int finger, TouchPhase phase, Vector2 at) { Input::FeedTouch(finger, phase, at); }
    // Drops the depth, so tests compare only the position in the screen plane.
    Vector2 CameraAt() const { return static_cast<Vector2>(camera->GetTransform().Position()); }

    Engine::Camera* camera = nullptr;
};

TEST_F(CameraControlsTest, CameraMoverKeepsTheGrabbedPointUnderOneFinger)
{
    Input::SetTouchSupported(true);
    // The frame after this runs with no touch down, so the mover has already started when the
    // first finger lands.
    Engine::SceneManager::ActiveScene().CreateObject("Mover").AddComponent<CameraMover>();
    UiTestPointer::Frame();
    Touch(0, TouchPhase::Began, {500, 500});
    UiTestPointer::Frame();
    Touch(0, TouchPhase::Moved, {600, 450});
    UiTestPointer::Frame();
    // The finger went 100 pixels right and 50 down. To keep the same world point under it, the
    // camera goes the opposite way: 1 unit left and half a unit up.
    EXPECT_NEAR(CameraAt().x, -1, 1e-4);
    EXPECT_NEAR(CameraAt().y, 0.5f, 1e-4);
}

TEST_F(CameraControlsTest, CameraMoverPinchZoomsWithoutAJumpWhenTheSecondFingerLands)
{
    Input::SetTouchSupported(true);
    Engine::SceneManager::ActiveScene().CreateObject("Mover").AddComponent<CameraMover>();
    UiTestPointer::Frame();
    // The first finger gets a frame of its own, so the mover is already following one finger when
    // the second lands. The size must still be 5 after that landing; zoom starts from the 300
    // pixel spread found there, not from zero.
    Touch(0, TouchPhase::Began, {350, 500});
    UiTestPointer::Frame();
    Touch(1, TouchPhase::Began, {650, 500});
    UiTestPointer::Frame();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
    // Spreads of 350 and then 400 pixels, centred on x = 500 like the landing points, so only the
    // distance between the fingers changes.
    const float spreads[][2] = {{325, 675}, {300, 700}};
    for (const auto& spread : spreads)
    {
        Touch(0, TouchPhase::Moved, {spread[0], 500});
        Touch(1, TouchPhase::Moved, {spread[1], 500});
        UiTestPointer::Frame();
    }
    // 300 to 400 pixels apart: 5 - 100 x 0.01.
    EXPECT_NEAR(camera->OrthographicSize(), 4, 1e-4);
}

TEST_F(CameraControlsTest, CameraMoverPanLetGoOverTheInterfaceEndsBeforeTheNextOne)
{
    Input::SetTouchSupported(false);
    Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    scene.CreateObject("Mover").AddComponent<CameraMover>();
    Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
    Engine::UiFactory::CreateEventSystem(scene);
    Engine::Image& panel = Engine::UiFactory::CreateImage(canvas, "Panel", {1, 1, 1, 1});
    // Covers the left fifth of the screen, so x = 100 is over the interface while 500, 800 and 900
    // are clear of it.
    Engine::UiFactory::RectOf(panel.GetGameObject()).SetAnchors({0, 0}, {0.2f, 1});
    UiTestPointer::Frame();
    UiTestPointer::Press({500, 500});
    UiTestPointer::MoveTo({600, 500});
    EXPECT_NEAR(CameraAt().x, -1, 1e-4);
    // Let go over the panel, then wait off it with the button up: the pan is over.
    UiTestPointer::MoveTo({100, 500});
    UiTestPointer::Release({100, 500});
    UiTestPointer::MoveTo({800, 500});
    // Idle frames with the button up give a pan that had not ended the chance to show itself
    // before the next press.
    UiTestPointer::Frame(3);
    // Taken after the idle frames, so the checks below measure only what the second press and drag
    // do. That drag of 100 pixels must again shift the camera by 1 unit.
    const Vector2 before = CameraAt();
    UiTestPointer::Press({800, 500});
    EXPECT_NEAR(CameraAt().x, before.x, 1e-4); // a new grab, not the old one
    UiTestPointer::MoveTo({900, 500});
    EXPECT_NEAR(CameraAt().x, before.x - 1, 1e-4);
}

TEST_F(CameraControlsTest, CameraMoverWheelAndSliderSettings)
{
    auto& mover = Engine::SceneManager::ActiveScene().CreateObject("Mover").AddComponent<CameraMover>();
    const struct
    {
        float size, axis, minimum, maximum, expected;
    } cases[] = {
        {1.5f, 1, 1, 10, 1},   // clamped, not -8.5
        {5, 0.1f, 1, 10, 4},   // one notch of the classic axis
        {9.5f, -1, 1, 10, 10}, // zooming out stops at the widest
        {5, 0, 3, 2, 3},       // crossed bounds: the lower one wins
    };
    for (const auto& c : cases)
    {
        camera->SetOrthographicSize(c.size);
        mover.minFOV = c.minimum;
        mover.maxFOV = c.maximum;
        // The size drops by ten times the axis and is then held within the bounds: 1.5 - 10 = -8.5
        // becomes 1, and 9.5 + 10 = 19.5 becomes 10. With an axis of 0 the bounds still apply,
        // which is how the last case turns 5 into 3.
        mover.ApplyScrollZoom(c.axis);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.expected) << c.size << " " << c.axis;
    }
    // The last case left crossed bounds and a size of 3, so both are put back before the wheel is
    // tried.
    mover.minFOV = 1;
    mover.maxFOV = 10;
    camera->SetOrthographicSize(5);
    // A real notch of the wheel, as the engine reports it (1 per notch), with the mouse.
    Input::SetTouchSupported(false);
    // A raw notch of 1 must act like an axis of 0.1 in the table above: the size goes from 5 to 4.
    // Taken unscaled it would lose 10 and end at the lower bound, 1.
    Input::FeedScroll({0, 1});
    UiTestPointer::Frame();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);

    Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(Engine::SceneManager::ActiveScene());
    Engine::Slider& slider = Engine::UiFactory::CreateSlider(canvas, "Sensitivity");
    mover.sensitivitySetter = &slider;
    auto& second = Engine::SceneManager::ActiveScene().CreateObject("Mover2").AddComponent<CameraMover>();
    // The slider is set before this mover's first frame and changed after it. The mover takes a
    // tenth of the slider's value: 0.5 gives 0.05.
    second.sensitivitySetter = &slider;
    UiTestPointer::Frame();
    slider.SetValue(0.5f);
    EXPECT_FLOAT_EQ(second.touchZoomSensitivity, 0.05f);
}

// Collects what the component signals, in order of arrival. A pinch is stored as the finger
// distance before and after the change, in pixels.
struct PanAndZoomRecord
{
    std::vector<Vector2> starts, ends, taps, swipes;
    std::vector<std::pair<float, float>> pinches;
};

class PanAndZoomTest : public CameraControlsTest
{
protected:
    void SetUp() override
    {
        // The base set-up must run first, since it resets the application and makes the camera;
        // the mouse setting and the component would otherwise land in state that is about to be
        // cleared.
        CameraControlsTest::SetUp();
        Input::SetMousePresent(false);
        pan = &Engine::SceneManager::ActiveScene().CreateObject("Pan").AddComponent<PanAndZoom>();
        pan->onStartTouch.Subscribe(this, [this](Vector2 at) { record.starts.push_back(at); });
        pan->onEndTouch.Subscribe(this, [this](Vector2 at) { record.ends.push_back(at); });
        pan->onTap.Subscribe(this, [this](Vector2 at) { record.taps.push_back(at); });
        pan->onSwipe.Subscribe(this, [this](Vector2 delta) { record.swipes.push_back(delta); });
        pan->onPinch.Subscribe(this, [this](float from, float to) { record.pinches.emplace_back(from, to); });
        // Lets the component run once before a test feeds its first touch.
        UiTestPointer::Frame();
    }

    PanAndZoom* pan = nullptr;
    PanAndZoomRecord record;
};

TEST_F(PanAndZoomTest, ATouchIsATapOnlyWhenShortAndNearItsStart)
{
    const struct
    {
        // Frames run from the feeding of Began up to the feeding of Ended. At 60 frames a second,
        // 18 are 0.3 s and 30 are 0.5 s.
        int frames;
        float distance;
        bool tap;
    } cases[] = {{18, 30, true}, {30, 30, false}, {18, 50, false}};
    // The second case changes only the time and the third only the distance, so each limit is
    // shown to rule out a tap by itself. The limits lie between 18 and 30 frames and between 30
    // and 50 pixels.
    for (const auto& c : cases)
    {
        // The lists grow with each signal, so they are emptied to let the counts below start from
        // zero.
        record = {};
        Touch(0, TouchPhase::Began, {500, 500});
        UiTestPointer::Frame();
        Touch(0, TouchPhase::Moved, {500 + c.distance, 500});
        // One frame has already passed since the touch began, hence the minus one. The finger
        // rests after its single move, so a single swipe is expected however many frames follow.
        UiTestPointer::Frame(c.frames - 1);
        Touch(0, TouchPhase::Ended, {500 + c.distance, 500});
        UiTestPointer::Frame();
        // A further frame with no finger down: the end must not be signalled twice, and the
        // component must no longer report a touch.
        UiTestPointer::Frame();
        EXPECT_EQ(record.starts.size(), 1u);
        EXPECT_EQ(record.swipes.size(), 1u);
        EXPECT_EQ(record.ends.size(), 1u);
        EXPECT_EQ(record.taps.size(), c.tap ? 1u : 0u) << c.frames << " frames, " << c.distance << " pixels";
        EXPECT_FALSE(pan->isTouching());
    }
}

TEST_F(PanAndZoomTest, SwipeMovesTheCameraWithTheFingerAndPinchKeepsThePointBetweenTheFingers)
{
    Touch(0, TouchPhase::Began, {500, 500});
    UiTestPointer::Frame();
    Touch(0, TouchPhase::Moved, {600, 500});
    UiTestPointer::Frame();
    EXPECT_NEAR(CameraAt().x, -1, 1e-4);
    Touch(0, TouchPhase::Ended, {600, 500});
    UiTestPointer::Frame(2);

    // Undoes the swipe so the pinch starts from the origin. Both fingers then land before the same
    // frame, 100 pixels apart.
    camera->GetTransform().SetPosition({0, 0, 0});
    Touch(0, TouchPhase::Began, {650, 500});
    Touch(1, TouchPhase::Began, {750, 500});
    UiTestPointer::Frame();
    const Engine::Vector3 before = camera->ScreenToWorldPoint({750, 500, 0});
    Touch(0, TouchPhase::Moved, {600, 500});
    Touch(1, TouchPhase::Moved, {800, 500});
    UiTestPointer::Frame();
    ASSERT_EQ(record.pinches.size(), 1u);
    EXPECT_FLOAT_EQ(record.pinches[0].first, 100);
    EXPECT_FLOAT_EQ(record.pinches[0].second, 200);
    // Doubling the distance halves the size: 5 x 100 / 200.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.5f);
    // At size 5 the point 750 lies 2.5 units right of the centre and the midpoint 700 lies 2,
    // hence the half unit below. At size 2.5 a unit is 200 pixels, so the camera has to move to x
    // = 1 for pixel 700 to stay at 2.
    const Engine::Vector3 after = camera->ScreenToWorldPoint({700, 500, 0});
    EXPECT_NEAR(after.x, before.x - 0.5f, 1e-4); // the midpoint (700, 500) kept its world point
    EXPECT_NEAR(after.y, before.y, 1e-4);

    // The same gesture on a perspective camera changes the field of view instead of the size. Here
    // the fingers close from 200 to 100 pixels, so the view widens.
    camera->SetOrthographic(false);
    Touch(0, TouchPhase::Moved, {650, 500});
    Touch(1, TouchPhase::Moved, {750, 500});
    UiTestPointer::Frame();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 120); // 60 x 200 / 100

    // Cuts the camera off from the gesture but not the subscribers: the view stays at 120 while a
    // third pinch is recorded.
    pan->CancelCamera();
    const float field = camera->FieldOfView();
    Touch(0, TouchPhase::Moved, {600, 500});
    Touch(1, TouchPhase::Moved, {800, 500});
    UiTestPointer::Frame();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), field);
    EXPECT_EQ(record.pinches.size(), 3u); // the signal still comes
}

TEST_F(PanAndZoomTest, BoundsLimitTheSizeByHeightFirstThenByWidthAndClampThePosition)
{
    pan->useBounds = true;
    pan->cam = camera;
    const struct
    {
        int width, height;
        // The expected sizes fit a region 300 units on a side, less 0.001. In portrait the height
        // decides: 300 / 2 = 150. In landscape that size would show 533 units across, so the width
        // decides: 84.375 makes the view exactly 300 wide.
        float expected;
    } cases[] = {{1080, 1920, 149.999f}, {1920, 1080, 300.0f * 1080 / 3840 - 0.001f}};
    for (const auto& c : cases)
    {
        Engine::Screen::SetSize(c.width, c.height);
        // Set again for both shapes, because the first case has already shrunk it.
        camera->SetOrthographicSize(200);
        UiTestPointer::Frame();
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-3) << c.width << " x " << c.height;
    }
    Engine::Screen::SetSize(1000, 1000);
    camera->SetOrthographicSize(10);
    camera->GetTransform().SetPosition({1000, -1000, 0});
    UiTestPointer::Frame();
    // On a square screen a size of 10 shows 10 units to either side, so the centre may go no
    // further than 150 - 10 = 140 from the origin.
    EXPECT_NEAR(CameraAt().x, 140, 1e-3);
    EXPECT_NEAR(CameraAt().y, -140, 1e-3);
}

// A 1080 x 1920 canvas (scale 1) with a scroll view whose 600 x 600 content sits centred in its viewport.
class PinchableScrollRectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Scene& scene = Engine::SceneManager::ActiveScene();
        Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
        Engine::UiFactory::CreateEventSystem(scene);
        Engine::Image& view = Engine::UiFactory::CreateImage(canvas, "View", {0.1f, 0.1f, 0.1f, 1});
        Engine::RectTransform& viewRect = Engine::UiFactory::RectOf(view.GetGameObject());
        viewRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        viewRect.SetSizeDelta({800, 800});
        Engine::GameObject& content = Engine::UiFactory::CreateRect(view.GetGameObject(), "Content");
        contentRect = &Engine::UiFactory::RectOf(content);
        contentRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        contentRect->SetSizeDelta({600, 600});
        Engine::UiFactory::CreateImage(content, "Card", {1, 1, 1, 1});
        scroll = &view.GetGameObject().AddComponent<PinchableScrollRect>();
        scroll->SetContent(contentRect);
        // Free movement and no inertia leave the content where zoom or drag put it; a spring back
        // or a glide would disturb the position checks.
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
    }
    void TearDown() override { Engine::Application::Reset(); }

    // Points of the content measured from its lower-left corner, so they do not move with the pivot.
    Vector2 ScreenOf(Vector2 fromCorner) const
    {
        // Transform points are relative to the pivot. With a centred pivot on 600 x 600 content,
        // (450, 400) from the corner becomes (150, 100).
        const Vector2 local = fromCorner - Vector2::Scale(contentRect->Pivot(), contentRect->Size());
        return static_cast<Vector2>(contentRect->GetTransform().TransformPoint({local.x, local.y, 0}));
    }
    // The inverse of ScreenOf: finds the content point at a screen position, again measured from
    // the corner.
    Vector2 PointUnder(Vector2 screen) const
    {
        Vector2 local;
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*contentRect, screen, nullptr, local);
        return local + Vector2::Scale(contentRect->Pivot(), contentRect->Size());
    }

    Engine::RectTransform* contentRect = nullptr;
    PinchableScrollRect* scroll = nullptr;
};

TEST_F(PinchableScrollRectTest, ContentEasesTowardTheTargetZoomFromTheFirstFrame)
{
    UiTestPointer::Frame();
    // The target zoom is 1.2 from a start of 1, and a frame of 1/60 s at rate 10 covers a sixth of
    // the gap: about 1.033 after one frame.
    EXPECT_NEAR(contentRect->LocalScale().x, 1 + 0.2f * 10.0f / 60.0f, 1e-4);
    UiTestPointer::Frame(120);
    EXPECT_NEAR(contentRect->LocalScale().x, 1.2f, 0.002f);
}

TEST_F(PinchableScrollRectTest, WheelZoomsAboutThePointerInsteadOfScrolling)
{
    // Lets the scale settle at 1.2 first, so that the easing in from 1 does not mix with the zoom
    // under test.
    UiTestPointer::Frame(120);
    const Vector2 pointer = UiTestPointer::Center(*contentRect) + Vector2{150, 100};
    // At scale 1.2 the offset (150, 100) is (125, 83.3) in content units, so this is about (425,
    // 383.3) from the corner.
    const Vector2 grabbed = PointUnder(pointer);
    UiTestPointer::Scroll(pointer, 1);
    // The target jumps by a tenth at once, while the visible scale eases after it; that is why the
    // next checks wait 120 frames.
    EXPECT_NEAR(scroll->_currentZoom, 1.2f * 1.1f, 1e-4);
    UiTestPointer::Frame(120);
    EXPECT_NEAR(contentRect->LocalScale().x, 1.32f, 0.002f);
    const Vector2 now = ScreenOf(grabbed);
    EXPECT_NEAR(now.x, pointer.x, 0.5f);
    EXPECT_NEAR(now.y, pointer.y, 0.5f);
    for (int i = 0; i < 40; ++i)
        UiTestPointer::Scroll(pointer, 1);
    // Growing by a tenth per notch from 1.32 would pass 3 at the ninth notch, so forty show that
    // the zoom stops there.
    EXPECT_FLOAT_EQ(scroll->_currentZoom, 3);
}

TEST_F(PinchableScrollRectTest, TwoFingersZoomByTheirSpreadAndHoldThePanUntilBothLift)
{
    UiTestPointer::Frame(120);
    const Vector2 center = UiTestPointer::Center(*contentRect);
    Input::FeedTouch(0, TouchPhase::Began, center - Vector2{50, 0});
    Input::FeedTouch(1, TouchPhase::Began, center + Vector2{50, 0});
    UiTestPointer::Frame();
    EXPECT_TRUE(scroll->_isPincching);
    EXPECT_TRUE(scroll->blockPan);
    // Read once the pinch has begun, as the reference for the drag check. The fingers then spread
    // evenly about the centre, so their midpoint does not move.
    const Vector2 position = contentRect->AnchoredPosition();
    for (int step = 1; step <= 5; ++step)
    {
        Input::FeedTouch(0, TouchPhase::Moved, center - Vector2{50.0f + 10 * step, 0});
        Input::FeedTouch(1, TouchPhase::Moved, center + Vector2{50.0f + 10 * step, 0});
        UiTestPointer::Frame();
    }
    // The spread goes from 100 to 200 pixels in five steps, doubling the settled zoom of 1.2.
    EXPECT_NEAR(scroll->_currentZoom, 1.2f * 2, 0.01f);
    Input::FeedTouch(1, TouchPhase::Ended, center + Vector2{100, 0});
    UiTestPointer::Frame();
    // The finger left on the glass drags, but the content stays until both fingers are up.
    Input::FeedTouch(0, TouchPhase::Moved, center - Vector2{250, 0});
    UiTestPointer::Frame();
    EXPECT_FALSE(scroll->_isPincching);
    EXPECT_TRUE(scroll->blockPan);
    // A second move, made with the pinch already over, shows that the block on panning outlasts
    // it: 100 more pixels of drag leave the content in place.
    Input::FeedTouch(0, TouchPhase::Moved, center - Vector2{350, 0});
    UiTestPointer::Frame();
    EXPECT_NEAR(contentRect->AnchoredPosition().x, position.x, 1e-3);
    Input::FeedTouch(0, TouchPhase::Ended, center - Vector2{350, 0});
    UiTestPointer::Frame(2);
    // The block is lifted only now, with the last finger up.
    EXPECT_FALSE(scroll->blockPan);
}

} // namespace
