/*
 * Checks layout and image helpers against hand-computed positions on a screen of known size. The
 * grid tests follow one path: build a centred rect, add the helper and set its fields, add child
 * cards, run a frame with a forced layout pass, then read the helper's results and the children's
 * corners. The sliced image tests read the generated mesh or ask for a hit directly. Where a table
 * builds an object for each case, the finished one is switched off, as the cases share one canvas.
 * The scene is global state, so the fixture resets it before and after a test.
 */
#include "src/Utilities/DynamicGridLayoutGroupThresholds.h"
#include "src/Utilities/FlexibleGridLayout.h"
#include "src/Utilities/ScreenSafeArea.h"
#include "src/Utilities/SetAlphaHitThreshold.h"
#include "src/Utilities/SlicedFilledImage.h"
#include "src/Utilities/UIColourSetter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Corvanta::Utilities;
using Engine::UiTestPointer;
using Engine::Vector2;

namespace
{

// A 1080 x 1920 screen with a canvas of scale 1 and a centred rect of a chosen size to put the helpers on.
class LayoutHelpersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The canvas is created last because it goes into the active scene, which the reset has
        // just renewed.
        Engine::Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        canvas = &Engine::UiFactory::CreateCanvas(Engine::SceneManager::ActiveScene());
    }
    void TearDown() override { Engine::Application::Reset(); }

    Engine::GameObject& Rect(Vector2 size, const char* name = "Rect")
    {
        Engine::GameObject& object = Engine::UiFactory::CreateRect(*canvas, name);
        Engine::RectTransform& rect = Engine::UiFactory::RectOf(object);
        // With both anchors at one point the size delta is the size itself, so a test gets exactly
        // the rect it asks for, whatever the canvas measures.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
        return object;
    }
    static void AddCards(Engine::GameObject& parent, int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::UiFactory::CreateRect(parent, "Card");
    }
    static Engine::RectTransform& Child(Engine::GameObject& parent, int index)
    {
        // The index counts from zero in the order of creation, so 4 is the fifth card; it must
        // refer to a child that exists.
        return Engine::UiFactory::RectOf(*parent.Children()[static_cast<size_t>(index)]);
    }
    // A child's top-left corner measured from the parent's top-left corner, y down, as layout groups place them.
    static Vector2 TopLeft(Engine::GameObject& parent, int index)
    {
        const Engine::Rect outer = Engine::UiFactory::RectOf(parent).WorldRect();
        const Engine::Rect inner = Child(parent, index).WorldRect();
        // World y grows upward, hence the reversed subtraction: a child 15 below the parent's top
        // edge gives y = 15, not -15.
        return {inner.XMin() - outer.XMin(), outer.YMax() - inner.YMax()};
    }

    // A frame, then the layouts brought up to date as before drawing.
    static void Rebuild()
    {
        UiTestPointer::Frame();
        Engine::Canvas::ForceUpdateCanvases();
    }

    // Not owned here: SetUp sets it afresh, and it is valid until the application is reset.
    Engine::GameObject* canvas = nullptr;
};

// The numbers follow one rule: take enough columns to keep the cards at most 300 wide, but no more
// than fit at 200 each with gaps of 10, then cap the width at 300. For 1000, three columns would
// give 980 / 3 = 326.7, so four are used, at 970 / 4 = 242.5.
TEST_F(LayoutHelpersTest, ResponsiveGridChoosesColumnsByTheCardWidthLimits)
{
    const struct
    {
        float inner;
        int columns;
        // 350 cannot hold two cards of 200 and a gap, so it gets one card, cut from 350 to 300.
        // 150 is below the narrowest card, and the single card takes what there is. 3000 stops at
        // six columns although 2950 / 6 = 491.7 is too wide, and the cards are cut to 300.
        float width;
    } cases[] = {{1000, 4, 242.5f}, {500, 2, 245}, {350, 1, 300}, {150, 1, 150}, {3000, 6, 300}};
    for (const auto& c : cases)
    {
        // The padding of 20 on the left and right takes 40, so this addition leaves exactly
        // c.inner for the cards.
        Engine::GameObject& object = Rect({c.inner + 40, 400});
        auto& grid = object.AddComponent<DynamicGridLayoutGroupThresholds>();
        grid.SetPadding({20, 20, 5, 5});
        AddCards(object, 1);
        Rebuild();
        EXPECT_EQ(grid.columns, c.columns) << c.inner;
        EXPECT_FLOAT_EQ(grid.cardWidth, c.width) << c.inner;
        // Keeps this grid out of the rebuilds of the following cases.
        object.SetActive(false);
    }
    // This one sits on no object: the calculation is called directly with a width and needs
    // neither a rect nor a rebuild.
    DynamicGridLayoutGroupThresholds unlimited;
    unlimited.maxColumns = 0;
    // No fixed limit: as many as fit at the narrowest card, floor(2000 / 210) = 9, yet 7 already keep cards
    // at most 300 wide.
    EXPECT_EQ(unlimited.CalculateOptimalColumns(2000), 7);
}

// Guards the order of the layout steps: the card height comes from the width worked out in the
// same rebuild, so a single pass must give the right row positions. 1040 less 40 of padding makes
// 4 columns of 242.5, and 7 cards need 2 rows. The rect's own height of 100 is smaller than the
// content and does not limit the cards.
TEST_F(LayoutHelpersTest, ResponsiveGridPlacesRowsWithThisRebuildsHeightAndReflowsOnResize)
{
    Engine::GameObject& object = Rect({1040, 100});
    auto& grid = object.AddComponent<DynamicGridLayoutGroupThresholds>();
    grid.SetPadding({20, 20, 15, 25});
    AddCards(object, 7);
    Rebuild();
    EXPECT_EQ(grid.rows, 2);
    // Two square cards, one gap of 10 and 15 + 25 of padding: 535 together.
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 2 * 242.5f + 10 + 40);
    // The first rebuild already places the second row below a full card, not at the top.
    EXPECT_NEAR(TopLeft(object, 4).y, 15 + 242.5f + 10, 1e-3);
    // Four columns put cards 4 to 6 in the second row, so card 5 is the second one there, at x =
    // 272.5.
    EXPECT_NEAR(TopLeft(object, 5).x, 20 + 242.5f + 10, 1e-3);
    EXPECT_NEAR(Child(object, 6).Size().y, 242.5f, 1e-3);

    Engine::UiFactory::RectOf(object).SetSizeDelta({540, 100}); // 500 inside: 2 columns of 245
    Rebuild();
    EXPECT_EQ(grid.columns, 2);
    EXPECT_EQ(grid.rows, 4);
    // Two columns make card 6 the first of the fourth row, below three cards and three gaps: 15 +
    // 765 = 780.
    EXPECT_NEAR(TopLeft(object, 6).y, 15 + 3 * (245 + 10), 1e-3);
    EXPECT_NEAR(Child(object, 6).Size().x, 245, 1e-3);

    // Writing the field does not ask for a layout by itself, hence SetDirty. The rebuild replaces
    // -2, which would give the cards a negative height, by 1.
    grid.aspectRatio = -2;
    grid.SetDirty();
    Rebuild();
    EXPECT_FLOAT_EQ(grid.aspectRatio, 1);
}

// Runs the fit rules on a 620 x 320 rect with padding and gaps of 10. Uniform uses the square root
// of the child count, rounded up, for both counts: 5 children give 3 x 3. The fixed rules keep the
// count they are given and round the other one up: 7 children in 3 columns need 3 rows, and 7 in 2
// rows need 4 columns.
TEST_F(LayoutHelpersTest, FlexibleGridFitsItsCellsByTheFitRule)
{
    const struct
    {
        FlexibleGridLayout::FitType fit;
        int rows, columns, children;
        int expectedRows, expectedColumns;
        // Uniform and Width work the cell out from the rect, while the fixed rules keep the 50 x
        // 40 set below. Uniform has 620 - 20 of padding - 20 of gaps = 580 for 3 columns, or 193.3
        // each. Under Width, 5 children fill just 2 rows of 3, which leaves one vertical gap and a
        // height of 290 / 2 = 145.
        Vector2 cell;
    } cases[] = {
        {FlexibleGridLayout::FitType::Uniform, 0, 0, 5, 3, 3, {(620 - 20 - 20) / 3.0f, (320 - 20 - 20) / 3.0f}},
        {FlexibleGridLayout::FitType::FixedColumns, 0, 3, 7, 3, 3, {50, 40}},
        {FlexibleGridLayout::FitType::FixedRows, 2, 0, 7, 2, 4, {50, 40}},
        // Width: a square grid first, then only the rows its columns need.
        {FlexibleGridLayout::FitType::Width, 0, 0, 5, 2, 3, {(620 - 20 - 20) / 3.0f, (320 - 10 - 20) / 2.0f}},
    };
    for (const auto& c : cases)
    {
        Engine::GameObject& object = Rect({620, 320});
        auto& grid = object.AddComponent<FlexibleGridLayout>();
        grid.SetPadding({10, 10, 10, 10});
        grid.fitType = c.fit;
        // Rows and columns are input and result at once: the rebuild overwrites the counts its
        // rule derives, so they are set before it and compared after it.
        grid.rows = c.rows;
        grid.columns = c.columns;
        grid.cellSize = {50, 40};
        grid.spacing = {10, 10};
        AddCards(object, c.children);
        Rebuild();
        EXPECT_EQ(grid.rows, c.expectedRows);
        EXPECT_EQ(grid.columns, c.expectedColumns);
        EXPECT_NEAR(grid.cellSize.x, c.cell.x, 1e-3);
        EXPECT_NEAR(grid.cellSize.y, c.cell.y, 1e-3);
        // The last child depends on the column count, the cell size and the gaps together. Cards
        // fill row by row, even under FixedRows: with 7 cards in 4 columns the last has column 6 %
        // 4 = 2 and row 6 / 4 = 1, so it sits at x = 10 + 2 * 60 = 130 and y = 10 + 50 = 60.
        const int last = c.children - 1;
        EXPECT_NEAR(TopLeft(object, last).x, 10 + (c.cell.x + 10) * static_cast<float>(last % c.expectedColumns), 1e-3);
        EXPECT_NEAR(TopLeft(object, last).y, 10 + (c.cell.y + 10) * static_cast<float>(last / c.expectedColumns), 1e-3);
        object.SetActive(false);
    }
}

// Covers the divisors that can be zero: no children under Uniform, and a fixed count of zero with
// children present. The cell size set beforehand must come through unchanged rather than turn
// infinite or into a non-number.
TEST_F(LayoutHelpersTest, FlexibleGridWithNothingToPlaceKeepsItsCellSize)
{
    const struct
    {
        FlexibleGridLayout::FitType fit;
        int rows, columns, children;
    } cases[] = {{FlexibleGridLayout::FitType::Uniform, 0, 0, 0},
                 {FlexibleGridLayout::FitType::FixedColumns, 0, 0, 4},
                 {FlexibleGridLayout::FitType::FixedRows, 0, 0, 4}};
    for (const auto& c : cases)
    {
        Engine::GameObject& object = Rect({600, 300});
        auto& grid = object.AddComponent<FlexibleGridLayout>();
        grid.fitType = c.fit;
        grid.rows = c.rows;
        grid.columns = c.columns;
        grid.cellSize = {50, 40};
        AddCards(object, c.children);
        Rebuild();
        EXPECT_FLOAT_EQ(grid.cellSize.x, 50);
        EXPECT_FLOAT_EQ(grid.cellSize.y, 40);
        object.SetActive(false);
    }
    // The layout element's minimum height follows the rows of fixed columns.
    Engine::GameObject& object = Rect({600, 300});
    auto& element = object.AddComponent<Engine::LayoutElement>();
    auto& grid = object.AddComponent<FlexibleGridLayout>();
    grid.fitType = FlexibleGridLayout::FitType::FixedColumns;
    grid.columns = 2;
    grid.cellSize = {50, 40};
    grid.spacing = {0, 5};
    // The grid reports its height through this link, so it has to be set before the rebuild.
    grid.layoutElement = &element;
    AddCards(object, 5);
    Rebuild();
    // Five cards in 2 columns take 3 rows: 3 * 40 and 2 gaps of 5 make 130, with no padding set.
    EXPECT_FLOAT_EQ(element.MinHeight(), 3 * 40 + 2 * 5);
}

// The safe area becomes anchors, as fractions of the screen. It starts at 100 and is 1700 high, so
// its top edge is at 1800 and the panel spans 100 / 1920 to 1800 / 1920. The anchors are read
// straight after AddComponent, with no frame in between, so enabling alone has to set them.
TEST_F(LayoutHelpersTest, SafeAreaAnchorsThePanelWhenEnabled)
{
    Engine::Screen::SetSafeArea({0, 100, 1080, 1700});
    Engine::GameObject& object = Engine::UiFactory::CreateRect(*canvas, "Safe");
    object.AddComponent<ScreenSafeArea>();
    const Engine::RectTransform& rect = Engine::UiFactory::RectOf(object);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 100.0f / 1920);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 1800.0f / 1920);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1);
    Engine::Screen::SetSafeArea({0, 0, 1080, 1920});
    Rebuild();
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 100.0f / 1920); // until enabled again
    // Switching off and on again is what makes the component read the screen anew.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0);
}

// The threshold is checked after a frame has run, the colours straight after the call.
// isSpriteRenderer picks the setter's target: left as it is, the colour goes to the Image on the
// same object; set to true, it goes to the SpriteRenderer.
TEST_F(LayoutHelpersTest, AlphaThresholdAndColourSetter)
{
    Engine::Image& image = Engine::UiFactory::CreateImage(*canvas, "Shape", {1, 1, 1, 1});
    image.GetGameObject().AddComponent<SetAlphaHitThreshold>();
    auto& setter = image.GetGameObject().AddComponent<UIColourSetter>();
    Rebuild();
    EXPECT_FLOAT_EQ(image.AlphaHitTestMinimumThreshold(), 0.5f);
    setter.SetColour({1, 0, 0, 1});
    EXPECT_EQ(image.GetColor(), (Engine::Color{1, 0, 0, 1}));

    // This object lies in the scene itself, outside the canvas, and carries no Image that could
    // take the colour instead.
    Engine::GameObject& world = Engine::SceneManager::ActiveScene().CreateObject("Sprite");
    auto& renderer = world.AddComponent<Engine::SpriteRenderer>();
    auto& worldSetter = world.AddComponent<UIColourSetter>();
    worldSetter.isSpriteRenderer = true;
    worldSetter.SetColour({0, 0, 1, 1});
    EXPECT_EQ(renderer.GetColor(), (Engine::Color{0, 0, 1, 1}));
}

// A 100 x 100 sprite with a 20-pixel border all round, whose leftmost 10 pixel columns are transparent.
std::shared_ptr<Engine::Sprite> BorderedSprite(float pixelsPerUnit = 100)
{
    auto texture = std::make_shared<Engine::TextureData>();
    texture->id = 77;
    texture->width = texture->height = 100;
    // Four bytes a pixel, filled with 255: opaque white until the loop below clears some alpha
    // bytes.
    texture->rgba.assign(100 * 100 * 4, 255);
    // Offset 3 is the alpha byte. The rows are alike, so the hit tests do not depend on which end
    // of the picture row 0 stands for.
    for (int row = 0; row < 100; ++row)
        for (int x = 0; x < 10; ++x)
            texture->rgba[static_cast<size_t>((row * 100 + x) * 4 + 3)] = 0;
    return std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 100, 100}, Vector2{0.5f, 0.5f}, pixelsPerUnit,
                                            Engine::SpriteBorder{20, 20, 20, 20});
}

struct Bounds
{
    // The extremes start inverted so that the first vertex replaces them; an empty mesh leaves
    // them at 1e9 and -1e9, which cannot pass for a real extent.
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f, uMax = -1e9f;
};

// Measures from the rect's lower-left corner, so the expected values run from 0 to 100 wherever
// the rect lies on the screen. uMax stays in texture units.
Bounds BoundsOf(const Engine::VertexHelper& mesh, const Engine::Rect& rect)
{
    Bounds b;
    for (const Engine::UIVertex& v : mesh.Vertices())
    {
        b.xMin = std::min(b.xMin, v.position.x - rect.XMin());
        b.xMax = std::max(b.xMax, v.position.x - rect.XMin());
        b.yMin = std::min(b.yMin, v.position.y - rect.YMin());
        b.yMax = std::max(b.yMax, v.position.y - rect.YMin());
        b.uMax = std::max(b.uMax, v.uv.x);
    }
    return b;
}

// Counts quads, at 4 vertices and 6 indices each, to tell how many of the nine cells are drawn.
// Mesh() is called right after the setters with no frame in between, so it must already reflect
// them. A full grid without its centre has 8 cells; a half fill reaches two of the three columns
// or rows, which makes 2 * 3 = 6.
TEST_F(LayoutHelpersTest, SlicedFillCutsTheGridAlongItsDirection)
{
    Engine::GameObject& object = Rect({100, 100});
    auto& image = object.AddComponent<SlicedFilledImage>();
    image.SetSprite(BorderedSprite());
    const Engine::Rect rect = image.GetPixelAdjustedRect();

    // A fill this close to zero must give no geometry at all, not a row of slivers.
    image.SetFillAmount(0.0005f);
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 0);
    image.SetFillAmount(1);
    image.SetFillCenter(false);
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 8 * 4);
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 8 * 6);
    // Back on for the table below, whose six cells include the centre.
    image.SetFillCenter(true);

    // Columns at 0-20, 20-80 and 80-100 of the width, filled to half.
    const struct
    {
        SlicedFilledImage::FillDirection direction;
        float xMin, xMax, yMin, yMax;
    } cases[] = {{SlicedFilledImage::FillDirection::Right, 0, 50, 0, 100},
                 {SlicedFilledImage::FillDirection::Left, 50, 100, 0, 100},
                 {SlicedFilledImage::FillDirection::Up, 0, 100, 0, 50},
                 {SlicedFilledImage::FillDirection::Down, 0, 100, 50, 100}};
    // Half of 100 is 50, which lies inside the middle band: the first band stays whole, the middle
    // one is cut at 50 and the last is dropped. Left and Down fill from the opposite edge, hence
    // their range of 50 to 100.
    image.SetFillAmount(0.5f);
    for (const auto& c : cases)
    {
        image.SetFillDirection(c.direction);
        const Engine::VertexHelper& mesh = image.Mesh();
        EXPECT_EQ(mesh.CurrentVertCount(), 6 * 4) << static_cast<int>(c.direction);
        const Bounds b = BoundsOf(mesh, rect);
        EXPECT_NEAR(b.xMin, c.xMin, 1e-4);
        EXPECT_NEAR(b.xMax, c.xMax, 1e-4);
        EXPECT_NEAR(b.yMin, c.yMin, 1e-4);
        EXPECT_NEAR(b.yMax, c.yMax, 1e-4);
        // The middle column covers 0.2 to 0.8 of the texture. Cutting at 50 keeps 30 of its 60
        // units, so u ends at 0.2 + 0.5 * 0.6 = 0.5.
        if (c.direction == SlicedFilledImage::FillDirection::Right)
            EXPECT_NEAR(b.uMax, 0.5f, 1e-4); // the middle column's texture cut in the same proportion
    }
    // Both setters clamp instead of refusing the value: 0 is raised to 0.01, and 7 is cut to 1.
    image.SetPixelsPerUnitMultiplier(0);
    EXPECT_FLOAT_EQ(image.pixelsPerUnitMultiplier(), 0.01f);
    image.SetFillAmount(7);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

// Tries the inputs that could lead to a division by zero: an empty rect with borders, zero pixels
// per unit, a border on a single side, and a rect without width or borders, in the four fill
// directions. An infinite value fails the check as well as a non-number; a mesh without vertices
// passes.
TEST_F(LayoutHelpersTest, SlicedFillNeverWritesANonNumber)
{
    const struct
    {
        Vector2 size;
        float pixelsPerUnit;
        Engine::SpriteBorder border;
    } cases[] = {{{0, 0}, 100, {20, 20, 20, 20}},
                 {{100, 100}, 0, {20, 0, 20, 0}},
                 {{100, 100}, 100, {0, 0, 50, 0}},
                 {{0, 50}, 100, {0, 0, 0, 0}}};
    for (const auto& c : cases)
        for (int direction = 0; direction < 4; ++direction)
        {
            Engine::GameObject& object = Rect(c.size);
            auto& image = object.AddComponent<SlicedFilledImage>();
            // Takes just the texture from the bordered sprite; the units and the border come from
            // the case.
            auto sprite =
                std::make_shared<Engine::Sprite>(BorderedSprite()->TextureHandle(), Engine::Rect{0, 0, 100, 100},
                                                 Vector2{0.5f, 0.5f}, c.pixelsPerUnit, c.border);
            image.SetSprite(sprite);
            image.SetFillDirection(static_cast<SlicedFilledImage::FillDirection>(direction));
            // A partial fill, so that the cutting arithmetic is exercised as well.
            image.SetFillAmount(0.4f);
            for (const Engine::UIVertex& v : image.Mesh().Vertices())
            {
                EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << direction;
                EXPECT_TRUE(std::isfinite(v.uv.x) && std::isfinite(v.uv.y)) << direction;
            }
            object.SetActive(false);
        }
}

// Goes through what can refuse a hit: a threshold above 1, a point beyond the fill, and a pixel
// whose alpha is below the threshold. With a threshold of 0 even the transparent pixel at x = 5
// counts.
TEST_F(LayoutHelpersTest, SlicedFillRaycastFilterOrder)
{
    Engine::GameObject& object = Rect({100, 100});
    auto& image = object.AddComponent<SlicedFilledImage>();
    image.SetSprite(BorderedSprite());
    Rebuild();
    // A rect 100 wide centred on 1080 has its left edge at 490. The x values of the table are
    // offsets from there, and 960 is half the screen height.
    const float left = Engine::UiFactory::RectOf(object).WorldRect().XMin();
    const float middle = 960;
    const struct
    {
        float threshold, fill, x;
        bool hit;
    } cases[] = {
        {0, 1, 5, true},         // no threshold: every hit
        {1.5f, 1, 30, false},    // above 1: none
        {0.5f, 1, 5, false},     // a transparent pixel of the left border
        {0.5f, 1, 30, true},     // an opaque one
        {0.5f, 0.5f, 70, false}, // beyond the fill
        {0.5f, 0.5f, 40, true},
    };
    // The fill direction is not set here. The last two cases show that it begins at the left edge,
    // since at half fill 40 is hit and 70 is not.
    for (const auto& c : cases)
    {
        image.alphaHitTestMinimumThreshold = c.threshold;
        image.SetFillAmount(c.fill);
        EXPECT_EQ(image.IsRaycastLocationValid({left + c.x, middle}), c.hit) << c.threshold << " " << c.x;
    }
    // A sprite whose pixels cannot be read lets the hit through and says why.
    auto blank = std::make_shared<Engine::TextureData>();
    // The texture gets a size but no pixel bytes, which is what makes it unreadable.
    blank->id = 78;
    blank->width = blank->height = 100;
    image.SetSprite(std::make_shared<Engine::Sprite>(blank, Engine::Rect{0, 0, 100, 100}));
    // The threshold is still 0.5 from the last case. The fill goes back to 1 so that it cannot be
    // what decides.
    image.SetFillAmount(1);
    // Opened just before the call, so the messages found below come from it.
    Engine::LogCapture capture;
    EXPECT_TRUE(image.IsRaycastLocationValid({left + 5, middle}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                                 "cannot be read. "));
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Error, " Also make sure to disable sprite packing for this sprite."));
}

} // namespace
