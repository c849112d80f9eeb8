/*
 * Checks the geometry that images build, a button clicked by touch, the camera's conversions
 * between screen and world, and the reuse of pooled objects. The image tests change one property
 * at a time and ask for the mesh again, so each expectation rests on all the settings before it.
 * Mesh positions are relative to the image's centre: a 200 by 100 image spans -100 to 100 and -50
 * to 50.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ObjectPool.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"

#include "tests/engine/ui/CanvasTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

class GraphicTest : public CanvasTest
{
protected:
    Image& SizedImage(Vector2 size)
    {
        Image& image = UiFactory::CreateImage(*canvas, "Image", Color{});
        RectTransform& rect = UiFactory::RectOf(image.GetGameObject());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
        return image;
    }
};

// The x of every vertex, rounded, in order.
std::vector<float> Xs(const VertexHelper& vh)
{
    std::vector<float> xs;
    for (const UIVertex& v : vh.Vertices())
    {
        xs.push_back(v.position.x);
    }
    return xs;
}

} // namespace

TEST_F(GraphicTest, SlicedImageKeepsItsCornersAndShrinksThemInSmallRects)
{
    Image& image = SizedImage({200, 100});
    image.SetSprite(SpriteFactory::RoundedRect(19)); // border 20 px = 20 canvas units
    image.SetType(Image::Type::Sliced);
    const VertexHelper& full = image.Mesh();
    // Nine patches of four vertices each, drawn as two triangles or six indices per patch.
    EXPECT_EQ(full.CurrentVertCount(), 9 * 4);
    EXPECT_EQ(full.CurrentIndexCount(), 9 * 6);
    // Patches run column by column, three to a column, so patch 3 opens the middle column and its
    // first vertex is number 12, at x = -80.
    EXPECT_FLOAT_EQ(full.Vertices()[4 * 3].position.x, -100 + 20); // the middle column starts after the border

    // Only the middle patch goes; the eight around it stay.
    image.SetFillCenter(false);
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 8 * 4);

    // Narrower than both borders: they share what width there is.
    UiFactory::RectOf(image.GetGameObject()).SetSizeDelta({20, 100});
    image.SetFillCenter(true);
    // The two 20 unit borders need 40 but only 20 is there, so no vertex may pass -10 or 10.
    const VertexHelper& narrow = image.Mesh();
    for (const UIVertex& v : narrow.Vertices())
    {
        EXPECT_GE(v.position.x, -10);
        EXPECT_LE(v.position.x, 10);
    }
}

TEST_F(GraphicTest, FilledImageCutsItsQuadFromTheOrigin)
{
    Image& image = SizedImage({200, 100});
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillOrigin(Image::FillOrigin::RightOrTop);
    image.SetFillAmount(0.25f);
    // A quarter of 200 is 50, measured from the right edge: the quad runs from 50 to 100, its two
    // left vertices first.
    EXPECT_EQ(Xs(image.Mesh()), (std::vector<float>{50, 50, 100, 100}));

    image.SetFillAmount(2); // clamped
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    // A sliver this thin, 0.1 of 200 units, produces no quad at all.
    image.SetFillAmount(0.0005f);
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 0);

    // Flipped vertically, a vertical fill from the bottom grows from the top.
    image.SetFillMethod(Image::FillMethod::Vertical);
    image.SetFillOrigin(Image::FillOrigin::LeftOrBottom);
    image.SetFillAmount(0.5f);
    image.SetFlipVertical(true);
    // Unflipped, this half would cover y from -50 to 0; the flip mirrors it to 0 to 50.
    for (const UIVertex& v : image.Mesh().Vertices())
    {
        EXPECT_GE(v.position.y, 0);
    }
}

TEST_F(GraphicTest, TouchTapClicksAButton)
{
    // The button gets its tap through the event system, so the scene needs one.
    UiFactory::CreateEventSystem(*scene);
    Button& button = UiFactory::CreateButton(*canvas, "Button", "Tap");
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    UiTestPointer::Tap(UiTestPointer::Center(UiFactory::RectOf(button.GetGameObject())));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GraphicTest, CameraMapsScreenPointsToTheWorld)
{
    GameObject& object = scene->CreateObject("Camera");
    object.GetTransform().SetLocalPosition({10, 20, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    ASSERT_EQ(Camera::Main(), &camera);

    // z is the distance from the camera: 10 in front of a camera at z = -10 is the plane z = 0.
    // The middle of the screen falls on the camera's own x and y.
    Vector3 center = camera.ScreenToWorldPoint({540, 960, 10});
    EXPECT_FLOAT_EQ(center.x, 10);
    EXPECT_FLOAT_EQ(center.y, 20);
    Vector3 corner = camera.ScreenToWorldPoint({1080, 1920, 10});
    // The orthographic size is half the view's height, and the width follows the screen's aspect:
    // 5 * 1080 / 1920 = 2.8125, so x is 12.8125.
    EXPECT_FLOAT_EQ(corner.x, 10 + 5 * 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(corner.y, 25);
    Vector3 back = camera.WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 1080, 1e-3f);
    EXPECT_NEAR(back.y, 1920, 1e-3f);

    camera.SetOrthographic(false);
    camera.SetFieldOfView(90); // half height = distance
    // The tangent of 45 degrees is 1, so at distance 10 the top edge lies 10 above the camera: 20
    // + 10 = 30.
    EXPECT_NEAR(camera.ScreenToWorldPoint({540, 1920, 10}).y, 30, 1e-4f);
}

TEST(ObjectPool, ReusesReleasedObjectsAndRefusesADoubleRelease)
{
    int made = 0, destroyed = 0;
    // Objects are numbered as they are made, so a is 1 and b is 2. The last argument lets the pool
    // keep one idle object.
    ObjectPool<int> pool([&] { return ++made; }, {}, {}, [&](int&) { ++destroyed; }, true, 4, 1);
    int a = pool.Get();
    int b = pool.Get();
    EXPECT_EQ(pool.CountActive(), 2);
    pool.Release(a);
    // Getting 1 back, not 3, shows that the idle object was reused.
    EXPECT_EQ(pool.Get(), a);
    pool.Release(a);
    {
        // Captures the log for this block only; the refused release must leave exactly one entry.
        LogCapture capture;
        pool.Release(a); // would hand a out twice
        ASSERT_EQ(capture.Entries().size(), 1u);
    }
    EXPECT_EQ(pool.CountInactive(), 1);
    pool.Release(b); // beyond the kept maximum: destroyed
    EXPECT_EQ(destroyed, 1);
    // Only a is left, idle in the pool; the destroyed b no longer counts.
    EXPECT_EQ(pool.CountAll(), 1);
}
