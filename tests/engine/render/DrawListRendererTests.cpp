/*
 * Draws command lists into a small software canvas and checks the resulting pixels, so clipping,
 * blending, shapes, textures and text take the whole path from DrawList through the renderer. A
 * test fills the list, calls Draw and then reads single pixels, the bounds of what was painted or
 * a hash of the picture. Expected text widths come from a measurer on the same FontLibrary, so
 * measuring and drawing are held against each other. Two tests go below the renderer, to the spans
 * of a rounded rectangle and to the font library's metrics.
 */
#include "SoftwareCanvas.h"

#include "engine/render/RoundedRectSpans.h"
#include "engine/render/TtfTextMeasurer.h"

#include <SDL2/SDL_ttf.h>

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
const Color Red = Color::FromRgba8(255, 0, 0);
const Color Green = Color::FromRgba8(0, 255, 0);
const Color Blue = Color::FromRgba8(0, 0, 255);
const Color White = Color::FromRgba8(255, 255, 255);

class DrawListRendererTest : public testing::Test
{
protected:
    // The order of these members matters: the renderer is built from the canvas and the fonts, so
    // both must be declared before it. They are also destroyed after it.
    FontLibrary fonts{TestFontDirectory()};
    SoftwareCanvas canvas{240, 120};
    DrawListRenderer renderer{canvas.renderer, fonts};
    DrawList list;

    // Wipes the canvas but not the list, so a second call repeats the same commands. A test that
    // wants other content has to clear the list itself.
    void Draw(float time = 0)
    {
        canvas.Clear();
        renderer.Draw(list, time);
    }
};

// Sets the common fields and leaves weight, monospace advance and shake at their defaults, for a
// test to change before it adds the run.
TextRun MakeRun(std::string text, float x, float baseline, float size, Color color = White)
{
    TextRun run;
    run.utf8 = std::move(text);
    run.x = x;
    run.baseline = baseline;
    run.fontSize = size;
    run.color = color;
    return run;
}
} // namespace

TEST_F(DrawListRendererTest, FillsBlendAndClipsNest)
{
    list.FillRect({10, 10, 20, 20}, Red);
    list.FillRect({10, 10, 20, 20}, {0, 0, 1, 0.5f}); // half blue over red
    // Covers x 40 to 100 and y 0 to 60. The inner clip reaches to 170 and 130, and is cut to this
    // one.
    list.PushClip({40, 0, 60, 60});
    list.PushClip({70, 30, 100, 100});
    list.FillRect({0, 0, 240, 120}, Green); // only the intersection 70..100 x 30..60 shows
    list.PopClip();
    list.FillRect({40, 70, 200, 50}, Blue); // outer clip again: nothing below y 60
    list.PopClip();
    list.FillRect({200, 100, 10, 10}, Blue); // no clip left
    Draw();

    EXPECT_EQ(canvas.At(5, 5), (Pixel{0, 0, 0}));
    const Pixel mixed = canvas.At(20, 20);
    // Half of 255 from each colour is about 128; the tolerance allows for rounding in the blend.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
    EXPECT_EQ(canvas.At(75, 35), (Pixel{0, 255, 0}));
    // The right and bottom edges are exclusive: 99 is the last column painted and 100 the first
    // left black.
    EXPECT_EQ(canvas.At(99, 59), (Pixel{0, 255, 0}));
    EXPECT_EQ(canvas.At(100, 59), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(69, 35), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(75, 29), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(75, 75), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(205, 105), (Pixel{0, 0, 255}));
}

TEST_F(DrawListRendererTest, EmptyClipDrawsNothing)
{
    list.PushClip({0, 0, 20, 20});
    list.PushClip({100, 100, 20, 20});
    // Covers the whole canvas, so a leak at any place would show.
    list.FillRect({0, 0, 240, 120}, Red);
    list.Text(MakeRun("Hidden", 0, 50, 30));
    list.PopClip();
    list.PopClip();
    list.PopClip(); // one too many
    list.FillRect({230, 0, 10, 10}, Green);
    Draw();
    EXPECT_EQ(canvas.At(10, 10), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(110, 110), (Pixel{0, 0, 0}));
    // Stops at x 220, short of the green square at 230 that is drawn after the clips.
    EXPECT_FALSE(canvas.InkBounds(0, 0, 220, 120).Any());
    EXPECT_EQ(canvas.At(235, 5), (Pixel{0, 255, 0}));
}

TEST_F(DrawListRendererTest, RoundedRectHasRoundCornersAndStraightSides)
{
    list.RoundedRect({20, 20, 100, 60}, 16, Red);
    // The radius is limited to half the side, 20. The centre is then (170, 40), and (152, 22) lies
    // about 25 away from it, outside the circle.
    list.RoundedRect({150, 20, 40, 40}, 500, Green); // radius clamps: a circle
    list.RoundedRect({200, 90, 20, 20}, 0, Blue);    // no radius: a plain rect
    Draw();
    EXPECT_EQ(canvas.At(20, 20), (Pixel{0, 0, 0})); // corner cut away
    // The box covers x 20 to 119 and y 20 to 79, so this is its last pixel, opposite the corner
    // tested above.
    EXPECT_EQ(canvas.At(119, 79), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(70, 20), (Pixel{255, 0, 0})); // top edge, middle
    EXPECT_EQ(canvas.At(20, 50), (Pixel{255, 0, 0})); // left edge, middle
    EXPECT_EQ(canvas.At(30, 30), (Pixel{255, 0, 0}));
    EXPECT_EQ(canvas.At(119, 50), (Pixel{255, 0, 0}));
    EXPECT_EQ(canvas.At(120, 50), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(170, 40), (Pixel{0, 255, 0}));
    EXPECT_EQ(canvas.At(152, 22), (Pixel{0, 0, 0}));
    EXPECT_EQ(canvas.At(200, 90), (Pixel{0, 0, 255}));
}

TEST(RoundedRectSpans, RowsAreSymmetricAndCoverTheBoxOnce)
{
    std::vector<ClipStack::Rect> spans;
    RoundedRectSpans::Build({0, 0, 40, 30}, 10, spans);
    int area = 0;
    int lastBottom = 0;
    for (const auto& s : spans)
    {
        // The first row must start at 0 and each later one where the previous ended, which rules
        // out gaps as well.
        EXPECT_EQ(s.y, lastBottom); // rows follow each other without overlap
        lastBottom = s.y + s.height;
        // Holds because the box starts at x 0 and is 40 wide: what remains to the right of the
        // span equals its left inset.
        EXPECT_EQ(s.x, 40 - (s.x + s.width)); // same inset left and right
        area += s.width * s.height;
    }
    EXPECT_EQ(lastBottom, 30);
    EXPECT_LT(area, 40 * 30);
    // Rounding can take at most the four 10 by 10 corners, so the area lies between 800 and 1200.
    EXPECT_GT(area, 40 * 30 - 4 * 10 * 10);
    // The vector still holds the rows from above; an empty box has to clear them and not just add
    // nothing.
    RoundedRectSpans::Build({0, 0, 0, 30}, 10, spans);
    EXPECT_TRUE(spans.empty());
}

TEST_F(DrawListRendererTest, TrianglesTakeVertexColoursAndTextures)
{
    Vertex a{10, 10, Red}, b{60, 10, Red}, c{10, 60, Red};
    list.Triangles({a, b, c, a}); // a stray fourth vertex is ignored

    // 2x1 texture: left texel green, right texel blue; drawn unscaled-nearest over a quad.
    TextureData texture{42, 2, 1, {0, 255, 0, 255, 0, 0, 255, 255}};
    // The vertex colour multiplies the texture, and white leaves the texels as they are.
    const Color w = White;
    list.Triangles({{100, 10, w, 0, 0},
                    {140, 10, w, 1, 0},
                    {100, 50, w, 0, 1},
                    {140, 10, w, 1, 0},
                    {140, 50, w, 1, 1},
                    {100, 50, w, 0, 1}},
                   &texture);
    TextureData broken{43, 4, 4, {1, 2, 3}}; // too few bytes: drawn untextured, never read past the end
    list.Triangles({{150, 10, w}, {190, 10, w}, {150, 50, w}}, &broken);
    Draw();
    EXPECT_EQ(canvas.At(15, 15), (Pixel{255, 0, 0}));
    EXPECT_EQ(canvas.At(55, 55), (Pixel{0, 0, 0}));
    // The quad runs from x 100 to 140 and changes texel at 120. Sampling three pixels from each
    // end, with limits instead of exact values, leaves room for filtering near the middle.
    const Pixel left = canvas.At(103, 30);
    const Pixel right = canvas.At(137, 30);
    EXPECT_GT(left.g, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.g, 60);
    EXPECT_EQ(canvas.At(155, 15), (Pixel{255, 255, 255}));
}

TEST_F(DrawListRendererTest, TextIsDrawnInItsColourAtTheMeasuredWidth)
{
    TtfTextMeasurer measurer(fonts);
    list.Text(MakeRun("Wide", 10, 40, 24, Color::FromRgba8(255, 64, 0)));
    Draw();
    const auto ink = canvas.InkBounds(0, 0, 240, 120);
    ASSERT_TRUE(ink.Any());
    const float width = measurer.MeasureWidth("Wide", 24, false, 0);
    // Ink rarely starts exactly at the pen position, because glyphs have side bearings; hence the
    // tolerances here and on the right.
    EXPECT_NEAR(ink.left, 10, 2);
    EXPECT_NEAR(ink.right, 10 + width, 3);
    EXPECT_LE(ink.bottom, 40);               // no descenders in "Wide"
    EXPECT_NEAR(ink.top, 40 - 24 * 0.73, 3); // cap height of the face
    // Every inked pixel is the run's colour, only fainter at the edges.
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x)
        {
            const Pixel q = canvas.At(x, y);
            EXPECT_EQ(q.b, 0);
            // Green is 64 of 255, about a quarter of red, and keeps that share as the edges fade
            // over black. Full red gives 255 / 4 + 1 = 64, the exact limit.
            EXPECT_LE(q.g, q.r / 4 + 1);
        }
}

TEST_F(DrawListRendererTest, BoldAndMonospaceChangeTheAdvance)
{
    TtfTextMeasurer measurer(fonts);
    const float regular = measurer.MeasureWidth("1234", 20, false, 0);
    const float bold = measurer.MeasureWidth("1234", 20, true, 0);
    EXPECT_GT(bold, regular);
    // A fixed advance replaces the glyphs' own widths: four cells of 15.5 are 62.
    EXPECT_FLOAT_EQ(measurer.MeasureWidth("1234", 20, false, 15.5f), 4 * 15.5f);
    EXPECT_FLOAT_EQ(measurer.MeasureWidth("", 20, false, 0), 0.0f);
    EXPECT_GT(measurer.LineHeight(20), measurer.Ascent(20));
    EXPECT_GT(measurer.Ascent(40), measurer.Ascent(20));

    // Monospaced digits sit centred in equal cells: a '1' in a wide cell starts well inside it.
    TextRun run = MakeRun("1", 10, 40, 20);
    run.monospaceAdvance = 40;
    list.Text(run);
    TextRun weighted = MakeRun("1234", 10, 90, 20);
    weighted.fontWeight = 700; // heavy weights draw with the bold face
    list.Text(weighted);
    Draw();
    const auto one = canvas.InkBounds(0, 0, 240, 50);
    ASSERT_TRUE(one.Any());
    // The cell runs from x 10 to 50, so its centre is 30.
    EXPECT_NEAR((one.left + one.right) / 2.0, 10 + 20, 3);
    // Starts at y 55, between the two baselines, so that the single digit above doesn't count.
    const auto heavy = canvas.InkBounds(0, 55, 240, 120);
    EXPECT_NEAR(heavy.right - heavy.left, bold, 4);
}

TEST_F(DrawListRendererTest, ShakeIsRepeatableAndMovesWithTime)
{
    TextRun run = MakeRun("Shake me", 20, 60, 24);
    run.shakeAmplitude = 3;
    list.Text(run);
    Draw(1.0f);
    const auto first = canvas.Hash();
    Draw(1.0f);
    // The same time gives the same picture, so the shake can't depend on the number of draws or on
    // a random source that moves on.
    EXPECT_EQ(canvas.Hash(), first);
    Draw(1.5f);
    EXPECT_NE(canvas.Hash(), first);

    // A second list, because the first still holds the shaking run.
    DrawList still;
    run.shakeAmplitude = 0;
    still.Text(run);
    canvas.Clear();
    renderer.Draw(still, 1.0f);
    const auto a = canvas.Hash();
    canvas.Clear();
    renderer.Draw(still, 7.0f);
    // Without amplitude the time passed to Draw must not change a pixel.
    EXPECT_EQ(canvas.Hash(), a);
}

TEST_F(DrawListRendererTest, AtlasStartsOverWhenFullAndTextStillDraws)
{
    // Many sizes of many glyphs overflow the atlas pages; every run must still come out whole.
    for (int size = 60; size <= 250; size += 10)
    {
        // The list starts anew for each size, while the renderer and its atlas live on and fill
        // up: 20 sizes of 62 characters.
        list.Clear();
        list.Text(MakeRun("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 0, 100,
                          static_cast<float>(size)));
        Draw();
    }
    // Proves that the atlas did start over; without that, the text drawn below would say nothing
    // about the case.
    EXPECT_GT(renderer.Atlas().Generation(), 0u);
    list.Clear();
    list.Text(MakeRun("Ok", 10, 60, 40));
    Draw();
    EXPECT_TRUE(canvas.InkBounds(0, 0, 240, 120).Any());
}

// Glyphs and kerning come from tables per face and size: each face and size answers with its own metrics, inside
// the tables and outside them (control characters, accents, sizes past the largest).
TEST(FontLibrary, EachFaceAndSizeKeepsItsOwnMetrics)
{
    FontLibrary fonts{TestFontDirectory()};
    // Holds letters that often kern, such as A and V, along with values at the borders: 0x1F just
    // below the printable range and 0x7F just above it.
    const char32_t characters[] = {U'A', U'V', U'W', U'1', U' ', U'~', 0x7F, U'é', U'€', 0x1F};
    for (const bool bold : {false, true})
        for (const int size : {12, 20, 31, FontLibrary::MaxPixelSize, FontLibrary::MaxPixelSize + 40})
        {
            SCOPED_TRACE(std::to_string(size) + (bold ? " bold" : ""));
            // The font itself serves as the reference: its answers from SDL_ttf are compared with
            // those of the library.
            TTF_Font* font = fonts.Font(bold, size);
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(fonts.Ascent(bold, size), TTF_FontAscent(font));
            EXPECT_EQ(fonts.LineSkip(bold, size), TTF_FontLineSkip(font));
            for (const char32_t c : characters)
            {
                FontLibrary::Glyph expected;
                // Characters below 0x20 count as empty glyphs without the font being asked, and so
                // does any the font has no metrics for.
                if (c < 0x20 || TTF_GlyphMetrics32(font, c, &expected.minX, &expected.maxX, &expected.minY,
                                                   &expected.maxY, &expected.advance) != 0)
                    expected = {};
                for (int asked = 0; asked < 2; ++asked) // filled in, then read back
                {
                    const FontLibrary::Glyph& glyph = fonts.GlyphOf(bold, size, c);
                    EXPECT_EQ(glyph.advance, expected.advance) << static_cast<int>(c);
                    EXPECT_EQ(glyph.minX, expected.minX) << static_cast<int>(c);
                    EXPECT_EQ(glyph.maxY, expected.maxY) << static_cast<int>(c);
                }
                for (const char32_t next : characters)
                {
                    const int kerning = c < 0x20 || next < 0x20 ? 0 : TTF_GetFontKerningSizeGlyphs32(font, c, next);
                    EXPECT_EQ(fonts.Kerning(bold, size, c, next), kerning)
                        << static_cast<int>(c) << " " << static_cast<int>(next);
                    // Asked again, as with the glyphs above, so that a repeated question must give
                    // the same answer as the first.
                    EXPECT_EQ(fonts.Kerning(bold, size, c, next), kerning);
                }
            }
        }
    // The loops would also pass if both faces had the same metrics; these two lines show that
    // weight and size make a difference.
    EXPECT_GT(fonts.GlyphOf(true, 20, U'W').advance, fonts.GlyphOf(false, 20, U'W').advance);
    EXPECT_GT(fonts.GlyphOf(false, 40, U'W').advance, fonts.GlyphOf(false, 20, U'W').advance);
}
