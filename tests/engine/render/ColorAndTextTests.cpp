/*
 * Checks three helpers used in drawing: colour channels turned into bytes, UTF-8 text decoded into
 * code points, and the offset of shaking characters. They are called without any set-up, and the
 * offset depends on its four arguments alone, which is what makes a shaken frame repeatable.
 */
#include "engine/render/ColorConversion.h"
#include "engine/render/ShakeJitter.h"
#include "engine/render/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

TEST(ColorConversion, ChannelsClampAndRound)
{
    struct Case
    {
        float in;
        int out;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.5 is 127.5 on the byte scale and rounds up to 128; 254.6 gives 255 where truncation would
    // give 254. NaN needs its own handling, since converting it to an integer is undefined.
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 255}, Case{0.5f, 128}, Case{-0.3f, 0}, Case{7.0f, 255}, Case{nan, 0},
                         Case{1.0f / 255.0f, 1}, Case{254.6f / 255.0f, 255}})
        EXPECT_EQ(ColorConversion::ToByte(c.in), c.out) << c.in;

    // Four different values, so that swapped channels would show.
    const SDL_Color c = ColorConversion::ToSdl(Color::FromRgba8(12, 34, 56, 78));
    EXPECT_EQ(c.r, 12);
    EXPECT_EQ(c.g, 34);
    EXPECT_EQ(c.b, 56);
    EXPECT_EQ(c.a, 78);
}

TEST(Utf8Decoder, DecodesAndReplacesMalformedBytes)
{
    struct Case
    {
        std::string in;
        std::vector<char32_t> out;
    };
    const char32_t R = Utf8Decoder::Replacement;
    // A malformed sequence yields one replacement, not one for each byte. The literal before "a"
    // is split because a is a hex digit and would be read as part of the escape.
    const Case cases[] = {
        {"ab", {'a', 'b'}},
        {"\xC3\xA9", {0xE9}},            // é
        {"\xE2\x82\xAC", {0x20AC}},      // €
        {"\xF0\x9F\x98\x80", {0x1F600}}, // 4-byte
        {"\xC3", {R}},                   // cut short at the end
        {"\xC3"
         "a",
         {R, 'a'}},            // cut short: the next character survives
        {"\xC0\xAF", {R}},     // overlong
        {"\xED\xA0\x80", {R}}, // surrogate
        {"\xFF"
         "x",
         {R, 'x'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Decoder::Decode(c.in), c.out) << c.in;
}

TEST(ShakeJitter, RepeatsForTheSameFrameAndStaysInsideTheAmplitude)
{
    const auto a = ShakeJitter::At(1.25f, 3, 77, 4.0f);
    const auto b = ShakeJitter::At(1.25f, 3, 77, 4.0f);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);

    int moved = 0;
    for (int step = 0; step < 200; ++step)
    {
        // The half puts the time in the middle of a step, where rounding can't push it into a
        // neighbouring one.
        const float t = (step + 0.5f) / ShakeJitter::StepsPerSecond;
        const auto o = ShakeJitter::At(t, step % 7, 5, 3.0f);
        EXPECT_LE(std::fabs(o.x), 3.0f);
        EXPECT_LE(std::fabs(o.y), 3.0f);
        const auto next = ShakeJitter::At(t + 1.0f / ShakeJitter::StepsPerSecond, step % 7, 5, 3.0f);
        moved += (next.x != o.x || next.y != o.y) ? 1 : 0;
    }
    // Leaves room for a few steps that happen to repeat an offset.
    EXPECT_GT(moved, 190); // it actually shakes
    // Neighbouring characters do not move in lockstep.
    EXPECT_NE(ShakeJitter::At(2.0f, 0, 5, 3.0f).x, ShakeJitter::At(2.0f, 1, 5, 3.0f).x);

    // No amplitude means no offset, and a time that is not finite gives zero instead of spreading
    // into the positions.
    const auto none = ShakeJitter::At(2.0f, 1, 5, 0.0f);
    EXPECT_EQ(none.x, 0.0f);
    const auto bad = ShakeJitter::At(std::numeric_limits<float>::infinity(), 1, 5, 2.0f);
    EXPECT_EQ(bad.y, 0.0f);
}
