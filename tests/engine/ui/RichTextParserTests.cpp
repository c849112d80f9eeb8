/*
 * Checks the rich text path from tagged string to placed text. Parser tests turn a string into a
 * flat sequence of styled elements and compare it with hand-written expectations. Layout tests
 * pass such elements to TextGenerator with ApproximateTextMeasurer, whose plain character widths
 * let positions be worked out by hand. The later tests take a freshly made result as the reference
 * and demand the same from the ways that reuse or patch older storage. Tests share just the small
 * helpers at the top, so they can run in any order.
 */
#include "engine/ui/ApproximateTextMeasurer.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// Serves both as the colour handed to the parser and as the default expected colour, so text
// outside a colour tag must come back with exactly this value.
const Color Base{0.9f, 0.9f, 0.9f, 1};

// Dereferences the parse result unchecked, so pass it only literals that ParseColor accepts.
// Malformed colours belong in the input strings of the table instead.
Color Hex(const char* hex)
{
    return *RichTextParser::ParseColor(hex);
}

// One expected piece: "text" for characters, "\n" for a line break, "#n" for sprite index n.
struct Expected
{
    // The tables fill these fields by position, so their order matters: {"x", Base, false, 700}
    // sets text, colour, bold and weight, and leaves the rest at the unstyled defaults.
    std::string text;
    Color color = Base;
    bool bold = false;
    // The weight expected without a font-weight tag. Bold is tracked apart from it: "<b>3</b>"
    // expects bold set and the weight still 400.
    int weight = 400;
    RichTextLength monospace = {};
    RichTextLength lineHeight = {};
    bool shake = false;
};

// One row of the table. The pieces are listed in reading order and must match the parsed elements
// one for one, with none left over.
struct Case
{
    const char* name;
    const char* input;
    std::vector<Expected> pieces;
};

// Reduces an element to one comparable string, in the notation of Expected::text. A sprite shows
// just its index, so sprite names and tints need checks of their own.
std::string Describe(const RichTextElement& e)
{
    if (e.type == RichTextElementType::LineBreak)
    {
        // A backslash and an n rather than a real newline, which keeps failure traces on one line.
        // The comparison in the table test converts the expected "\n" to match.
        return "\\n";
    }
    if (e.type == RichTextElementType::Sprite)
    {
        // Appended rather than "#" + ...: g++ 12 warns falsely (-Wrestrict) on that form at -O2.
        std::string text = "#";
        text += std::to_string(e.spriteIndex);
        return text;
    }
    return e.text;
}

} // namespace

TEST(RichTextParser, TableOfTagCases)
{
    const RichTextLength em06{0.6f, LengthUnit::Em};
    // Neighbouring characters of equal style are expected as one piece: "<b>a<b>b</b>c</b>d" gives
    // "abc" and "d", not four pieces. A rejected tag also joins the text around it, while its
    // closing tag is still dropped: "<color=#12>x</color>" gives "<color=#12>x".
    const Case cases[] = {
        {"plain", "Hello world", {{"Hello world"}}},
        {"nested colours return to the outer one",
         "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
         {{"a", Hex("#FF0000")}, {"b", Hex("#00FF00")}, {"c", Hex("#FF0000")}, {"d"}}},
        {"bold inside a colour",
         "<color=#98C560><b>Total</b> 5</color>",
         {{"Total", Hex("#98C560"), true}, {" 5", Hex("#98C560")}}},
        {"nested bold stays bold until the outer close", "<b>a<b>b</b>c</b>d", {{"abc", Base, true}, {"d"}}},
        {"eight-digit colour carries alpha", "<color=#FF000080>x", {{"x", Color::FromRgba8(255, 0, 0, 128)}}},
        {"unclosed colour runs to the end", "<color=#C56260>N/A and more", {{"N/A and more", Hex("#C56260")}}},
        {"stray closing tags are dropped unseen", "a</color>b</b>c</mspace>d</font-weight>e</shake>", {{"abcde"}}},
        {"unknown tags are shown as text", "<i>x</i> <size=20>y", {{"<i>x</i> <size=20>y"}}},
        {"a bad colour value is shown as text", "<color=#12>x</color>", {{"<color=#12>x"}}},
        {"a lone angle bracket is a character", "1 < 2 <b>3</b>", {{"1 < 2 "}, {"3", Base, true}}},
        {"an unterminated tag is text", "a <b", {{"a <b"}}},
        {"tag names ignore case", "<B>x</B>", {{"x", Base, true}}},
        {"colour names and attribute keys ignore case",
         "<Color=RED>x</COLOR><sprite INDEX=3>",
         {{"x", Color{1, 0, 0, 1}}, {"#3"}}},
        {"line breaks from newline and br", "a\nb<br>c", {{"a"}, {"\n"}, {"b"}, {"\n"}, {"c"}}},
        {"monospace in em", "<mspace=0.6em>12</mspace>h", {{"12", Base, false, 400, em06}, {"h"}}},
        // A close ends monospacing however many opens came before.
        {"mspace close ends all monospacing",
         "<mspace=0.6em><mspace=0.6em>1</mspace><color=#A5A5A5>h</color> </mspace>",
         {{"1", Base, false, 400, em06}, {"h", Hex("#A5A5A5")}, {" "}}},
        {"monospace in pixels", "<mspace=12>7", {{"7", Base, false, 400, {12, LengthUnit::Pixels}}}},
        {"font weight nests", "1.00<font-weight=300> K</font-weight>", {{"1.00"}, {" K", Base, false, 300}}},
        {"font weight value", "<font-weight=700>x</font-weight>y", {{"x", Base, false, 700}, {"y"}}},
        {"line height in percent",
         "a<line-height=120%>\n</line-height>b",
         {{"a"}, {"\n", Base, false, 400, {}, {120, LengthUnit::Percent}}, {"b"}}},
        {"shake left open", "<shake>Name", {{"Name", Base, false, 400, {}, {}, true}}},
        {"sprite by index", "a<sprite=2>b", {{"a"}, {"#2"}, {"b"}}},
        {"sprite with a bad colour still shows", "<sprite=0 color=#00000>", {{"#0"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RichTextStyle base;
        // The other style fields stay at their defaults, which the defaults in Expected have to
        // mirror.
        base.color = Base;
        auto elements = RichTextParser::Parse(c.input, base);
        // Must stop the test on a mismatch, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(elements.size(), c.pieces.size());
        for (size_t i = 0; i < elements.size(); ++i)
        {
            const RichTextElement& e = elements[i];
            const Expected& x = c.pieces[i];
            SCOPED_TRACE("piece " + std::to_string(i) + " '" + Describe(e) + "'");
            EXPECT_EQ(Describe(e), x.text == "\n" ? "\\n" : x.text);
            if (e.type == RichTextElementType::Sprite)
            {
                // Rows with sprites give no style for them, so the defaults in Expected would be
                // compared by mistake. Sprite tints are covered by SpriteAttributes.
                continue;
            }
            EXPECT_EQ(e.style.color, x.color);
            EXPECT_EQ(e.style.bold, x.bold);
            EXPECT_EQ(e.style.fontWeight, x.weight);
            EXPECT_EQ(e.style.monospace, x.monospace);
            EXPECT_EQ(e.style.lineHeight, x.lineHeight);
            // Compares whether a shake is present, not how strong it is.
            EXPECT_EQ(e.style.shake.IsSet(), x.shake);
        }
    }
}

TEST(RichTextParser, SpriteAttributes)
{
    // The colour tag is left open, so both sprites stand inside green. The first takes that green
    // through tint=1; the second names its own colour, which wins over the surrounding one.
    auto elements =
        RichTextParser::Parse("<color=#00FF00><sprite index=3 tint=1><sprite name=\"coin\" color=#FF0000>", {});
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].spriteIndex, 3);
    EXPECT_EQ(elements[0].spriteTint, Hex("#00FF00"));
    EXPECT_EQ(elements[1].spriteName, "coin");
    EXPECT_EQ(elements[1].spriteTint, Hex("#FF0000"));
}

TEST(RichTextParser, StripTagsLeavesVisibleText)
{
    // The last closing tag has no opening one and must vanish as well. The blank before K is
    // inside a tag pair but is visible text, so it stays.
    EXPECT_EQ(RichTextParser::StripTags("<mspace=0.6em>1</mspace>.<mspace=0.6em>00</mspace><font-weight=400> K"
                                        "</font-weight></color>"),
              "1.00 K");
}

// Widths of monospaced digits: em scales with the font size, px with the canvas scale.
TEST(TextGenerator, MonospaceWidths)
{
    // This measurer gives a normal character half the font size and a bold one a tenth more: 20
    // and 22 at size 40. The expected widths here and below rest on that.
    ApproximateTextMeasurer measurer;
    struct WidthCase
    {
        const char* input;
        float fontSize;
        float unitScale;
        // Worked from the tag: 0.6em at size 40 is 24 a digit, so three digits take 72; 10 pixels
        // at unit scale 2 is 20 a digit. Characters after the closing tag return to their measured
        // width, 20 each for "ab".
        float expectedWidth;
    } cases[] = {
        {"<mspace=0.6em>123</mspace>", 40, 1, 3 * 24.0f},
        {"<mspace=0.6em>123</mspace>", 20, 1, 3 * 12.0f},
        {"<mspace=10>12</mspace>", 40, 2, 2 * 20.0f},
        {"<mspace=0.6em>12</mspace>ab", 40, 1, 2 * 24.0f + 2 * 20.0f},
        {"<b>ab</b>", 40, 1, 2 * 22.0f},
    };
    for (const WidthCase& c : cases)
    {
        SCOPED_TRACE(c.input);
        TextSettings settings;
        settings.fontSize = c.fontSize;
        settings.unitScale = c.unitScale;
        TextLayout layout = TextGenerator::Generate(RichTextParser::Parse(c.input, {}), settings, measurer);
        EXPECT_FLOAT_EQ(layout.width, c.expectedWidth);
    }
}

TEST(TextGenerator, WrapsAtBlanksAndAligns)
{
    ApproximateTextMeasurer measurer;
    TextSettings settings;
    // At 10 a character "aaa bbb" takes 70 of the 75, and "cc" no longer fits, so the line breaks
    // at the blank before it.
    settings.fontSize = 20; // 10 px per character, lines 24 px apart, ascent 16
    settings.width = 75;
    settings.height = 100;
    settings.alignment = TextAnchor::UpperRight;
    TextLayout layout = TextGenerator::Generate(RichTextParser::Parse("aaa bbb cc <b>d</b>", {}), settings, measurer);
    ASSERT_EQ(layout.lineCount, 2);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].utf8, "aaa bbb");
    EXPECT_FLOAT_EQ(layout.runs[0].x, 75 - 70);
    EXPECT_FLOAT_EQ(layout.runs[0].baseline, 16);
    // The style change splits the second line into two runs. The blank between them is kept, as
    // the line goes on after it.
    EXPECT_EQ(layout.runs[1].utf8, "cc ");
    EXPECT_EQ(layout.runs[2].utf8, "d");
    EXPECT_TRUE(layout.runs[2].bold);
    // The line is 30 for "cc " plus 11 for the bold "d", 41 in all, so it starts at 34 and the "d"
    // at 64. Its baseline is one line step below the first: 16 + 24 = 40.
    EXPECT_FLOAT_EQ(layout.runs[1].x, 75 - 41);
    EXPECT_FLOAT_EQ(layout.runs[2].x, 75 - 11);
    EXPECT_FLOAT_EQ(layout.runs[1].baseline, 40);
    EXPECT_FLOAT_EQ(layout.height, 48);
}

TEST(TextGenerator, LongWordBreaksBetweenCharactersAndLineHeightTagSpacesLines)
{
    ApproximateTextMeasurer measurer;
    TextSettings settings;
    settings.fontSize = 20;
    settings.width = 35;
    TextLayout layout = TextGenerator::Generate(RichTextParser::Parse("abcdefg", {}), settings, measurer);
    // Three characters take 30 and a fourth would reach 40, over the width of 35, so the word
    // falls into "abc", "def" and "g".
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].utf8, "abc");
    EXPECT_EQ(layout.runs[2].utf8, "g");

    settings.width = 0;
    // The tag encloses just the first newline, so it stretches the step from a to b to 36. The
    // second newline lies outside it and gets the normal 24.
    layout = TextGenerator::Generate(RichTextParser::Parse("a<line-height=150%>\n</line-height>b\nc", {}), settings,
                                     measurer);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_FLOAT_EQ(layout.runs[1].baseline - layout.runs[0].baseline, 1.5f * 24);
    EXPECT_FLOAT_EQ(layout.runs[2].baseline - layout.runs[1].baseline, 24);
}

TEST(TextGenerator, AutoSizeFindsTheLargestFittingSize)
{
    ApproximateTextMeasurer measurer;
    TextSettings settings;
    settings.width = 100; // ten characters of 20 px fit at size 20
    settings.height = 30;
    // Without wrapping, the text cannot meet the width by breaking into more lines; the size has
    // to shrink.
    settings.wrap = false;
    float size = TextGenerator::FitFontSize(RichTextParser::Parse("0123456789", {}), settings, measurer, 8, 60);
    // The width decides: ten characters take 5 times the size, which is 100 at size 20, while one
    // line there is 24 high and within the 30. The tolerance allows for a search that ends close
    // to the exact size.
    EXPECT_NEAR(size, 20, 0.1f);
}

// Texts are parsed again over the elements of their last text: nothing of those may stay behind.
TEST(RichTextParser, ParsingOverOldElementsLeavesNothingOfThem)
{
    // Neighbours differ in element count and kind, so the reused vector has to shrink and grow,
    // and a sprite's name or tint would show up if it leaked into the next text.
    const char* inputs[] = {
        "<sprite name=\"coin\" color=#ff0>x <b>bold</b>",
        "<sprite=1>",
        "<color=red>a</color><b>b\nc",
        "plain",
        "",
        "<sprite name=\"gem\" tint=1><font-weight=700>w<sprite=x>",
        "a\nb\n\nlong enough to need its own storage",
    };
    for (const bool rich : {true, false})
    {
        // Declared outside the passes so that each parse writes over the result of the one before.
        // A new vector per input would test nothing.
        std::vector<RichTextElement> reused;
        for (int pass = 0; pass < 2; ++pass) // forwards, then backwards
            for (size_t i = 0; i < std::size(inputs); ++i)
            {
                // With seven inputs the second pass starts at index 6, the text the first pass
                // ended on, so parsing the same text twice running is covered too.
                const char* input = inputs[pass == 0 ? i : std::size(inputs) - 1 - i];
                SCOPED_TRACE(input);
                if (rich)
                {
                    RichTextParser::Parse(input, {Base}, reused);
                    EXPECT_EQ(reused, RichTextParser::Parse(input, {Base}));
                }
                else
                {
                    // Plain has the same overload that writes into old elements, and is held to
                    // the same rule.
                    RichTextParser::Plain(input, {Base}, reused);
                    EXPECT_EQ(reused, RichTextParser::Plain(input, {Base}));
                }
            }
    }
}

// A layout made over an older one comes out as if made afresh, and the extent alone agrees with it.
TEST(TextGenerator, LayoutsOverOldLayoutsAndExtentsMatchFreshLayouts)
{
    ApproximateTextMeasurer measurer;
    const char* inputs[] = {
        "<color=#f00>red</color> and <sprite=2> <b>bold</b>\nnext line",
        "short",
        "",
        "a\tb  c <sprite name=\"x\" tint=1> d<b> e</b> f",
        "abcdefghijkl mnop",
        "<line-height=150%>tall\nlines</line-height> <shake>shaken</shake> <mspace=0.6em>123</mspace>",
    };
    for (const TextOverflow overflow : {TextOverflow::Overflow, TextOverflow::Truncate})
        for (const float width : {0.0f, 75.0f})
        {
            TextSettings settings;
            settings.fontSize = 20;
            settings.width = width;
            // Holds two lines of 24 but not a third. At width 75 the first input needs more than
            // that, since "next line" alone is 90 wide, so Truncate has lines to drop.
            settings.height = 50;
            settings.alignment = TextAnchor::MiddleCenter;
            settings.overflow = overflow;
            // Lives through all inputs of one settings combination, so every layout after the
            // first is written over an older one.
            TextLayout reused;
            for (int pass = 0; pass < 2; ++pass)
                for (size_t i = 0; i < std::size(inputs); ++i)
                {
                    const char* input = inputs[pass == 0 ? i : std::size(inputs) - 1 - i];
                    SCOPED_TRACE(std::string(input) + " at width " + std::to_string(width));
                    const auto elements = RichTextParser::Parse(input, {});
                    const TextLayout fresh = TextGenerator::Generate(elements, settings, measurer);
                    TextGenerator::Generate(elements, settings, measurer, reused);
                    ASSERT_EQ(reused.runs.size(), fresh.runs.size());
                    for (size_t r = 0; r < fresh.runs.size(); ++r)
                    {
                        const TextRun& a = reused.runs[r];
                        const TextRun& b = fresh.runs[r];
                        EXPECT_EQ(a.utf8, b.utf8);
                        // Exact equality, not a tolerance: both layouts come from the same input
                        // and settings, so any difference points to something left from the older
                        // layout.
                        EXPECT_EQ(a.x, b.x);
                        EXPECT_EQ(a.baseline, b.baseline);
                        EXPECT_EQ(a.fontSize, b.fontSize);
                        EXPECT_EQ(a.bold, b.bold);
                        EXPECT_EQ(a.fontWeight, b.fontWeight);
                        EXPECT_EQ(a.monospaceAdvance, b.monospaceAdvance);
                        EXPECT_EQ(a.shakeAmplitude, b.shakeAmplitude);
                        EXPECT_EQ(a.color, b.color);
                    }
                    EXPECT_EQ(reused.runWidths, fresh.runWidths);
                    ASSERT_EQ(reused.sprites.size(), fresh.sprites.size());
                    for (size_t s = 0; s < fresh.sprites.size(); ++s)
                    {
                        EXPECT_EQ(reused.sprites[s].x, fresh.sprites[s].x);
                        EXPECT_EQ(reused.sprites[s].y, fresh.sprites[s].y);
                        EXPECT_EQ(reused.sprites[s].index, fresh.sprites[s].index);
                        EXPECT_EQ(reused.sprites[s].name, fresh.sprites[s].name);
                        EXPECT_EQ(reused.sprites[s].color, fresh.sprites[s].color);
                    }
                    EXPECT_EQ(reused.width, fresh.width);
                    EXPECT_EQ(reused.height, fresh.height);
                    EXPECT_EQ(reused.lineCount, fresh.lineCount);
                    EXPECT_EQ(reused.wrapped, fresh.wrapped);
                    // Measure yields the extent without a layout. It must agree exactly, or a size
                    // asked for in advance would differ from the space the text then takes.
                    const TextExtent extent = TextGenerator::Measure(elements, settings, measurer);
                    EXPECT_EQ(extent.width, fresh.width);
                    EXPECT_EQ(extent.height, fresh.height);
                    EXPECT_EQ(extent.lineCount, fresh.lineCount);
                    EXPECT_EQ(extent.wrapped, fresh.wrapped);
                }
        }
}

// Mending the pieces of a text in place for a changed text gives what parsing the changed text gives, or declines and
// leaves them as they were. The texts are the game's kinds (tags around ticking numbers, sprites, breaks, an unknown
// tag and a '<' shown as itself), each changed at random places by random characters, tag characters included.
TEST(RichTextParser, MendingInPlaceMatchesAFreshParseOrDeclines)
{
    const std::string texts[] = {
        "<b>Produces</b> | <color=#9c6>4.13e20</color> Stellar Particles /s",
        "<color=#6cf>4.35 Qa</color>/ <color=#6cf>4.31 Qa</color> Stellar Particles",
        "Buy (329)",
        "<mspace=0.6em>12</mspace>m <mspace=0.6em>05</mspace>s",
        "a <sprite=0> 12 <sprite name=\"gem\" tint=1> and 3\nnext line 45<br>after",
        "<shake>77</shake> <unknown=1>88 a < b 99",
        "<b>x</b><b>y 1</b> same style merged <color=#fff>2</color>",
        "é 12 ü",
        "",
    };
    // The last two characters are the two bytes of "é", drawn separately, so broken UTF-8
    // sequences occur as well.
    const char alphabet[] = "0123456789 .e+-aZ<>/=#\n\r\xc3\xa9";
    // A fixed seed makes each run try the same changes, so a failure can be repeated.
    std::mt19937 random(20261228);
    int mended = 0;
    for (const std::string& original : texts)
        for (int change = 0; change < 400; ++change)
        {
            std::string before = original;
            std::vector<RichTextElement> elements;
            std::vector<RichTextRun> runs;
            // Patch works on the elements and the runs together, so both are filled by the same
            // parse.
            RichTextParser::Parse(before, {Base}, elements, &runs);
            // A few changes in a row, as a ticking text gets them.
            for (int step = 0; step < 3; ++step)
            {
                std::string after = before;
                // The position may equal the length, which appends. It counts bytes, so a change
                // can land in the middle of a two-byte character.
                const std::size_t at = after.empty() ? 0 : random() % (after.size() + 1);
                // Removes up to three bytes but never past the end: at position 8 of "Buy (329)"
                // just one is left to cut.
                const std::size_t cut = std::min<std::size_t>(random() % 4, after.size() - at);
                std::string put;
                for (std::size_t n = random() % 4; n > 0; --n)
                    put += alphabet[random() % (sizeof alphabet - 1)];
                // Most changes are digits, as ticking values are.
                if (random() % 2 == 0)
                    for (char& c : put)
                        c = static_cast<char>('0' + random() % 10);
                after.replace(at, cut, put);
                SCOPED_TRACE("\"" + before + "\" -> \"" + after + "\"");
                // Copies taken before the attempt, to prove that a declined patch changed neither
                // list.
                const auto kept = elements;
                const auto keptRuns = runs;
                if (RichTextParser::Patch(before, after, elements, runs))
                {
                    ++mended;
                    std::vector<RichTextRun> freshRuns;
                    std::vector<RichTextElement> fresh;
                    RichTextParser::Parse(after, {Base}, fresh, &freshRuns);
                    ASSERT_EQ(elements, fresh);
                    ASSERT_EQ(runs, freshRuns);
                    // Moves on only after a successful patch. After a decline the elements still
                    // belong to the old text, so the next step must start from that text again.
                    before = after;
                }
                else
                {
                    ASSERT_EQ(elements, kept);
                    ASSERT_EQ(runs, keptRuns);
                }
            }
        }
    // The ticking numbers are mended, not parsed again.
    EXPECT_GT(mended, 1000);
    // The count above could be met while this typical case is declined, so it is tried by itself:
    // the number gets one character shorter inside a colour tag, shifting the text behind it, and
    // must be patched.
    std::vector<RichTextElement> elements;
    std::vector<RichTextRun> runs;
    RichTextParser::Parse(texts[0], {Base}, elements, &runs);
    std::string after = texts[0];
    after.replace(after.find("4.13e20"), 7, "4.2e20");
    EXPECT_TRUE(RichTextParser::Patch(texts[0], after, elements, runs));
}
