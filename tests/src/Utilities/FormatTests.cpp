/*
 * Pins the exact text that Format writes for numbers, texts and bools, mostly through tables of
 * input and expected output. Composite fills the numbered items of a pattern and returns a new
 * string, while the Append functions add to one the caller holds. The direct helpers format a
 * single value without a pattern and must agree with the matching specifier. A malformed pattern
 * has to throw std::invalid_argument rather than give partial text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "src/Utilities/Format.h"

using Corvanta::Utilities::Format;

namespace
{

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The value is a double, so whole-number arguments, which keep digits a double would lose, are
// tested separately.
struct NumberCase
{
    const char* pattern;
    double value;
    const char* expected;
};

} // namespace

// N groups thousands, F does not, and P multiplies by 100 and adds a percent sign; the number
// after the letter sets the decimals. Rounding goes by the stored binary value: 0.125 is exact, so
// it is a true tie and gives 0.13, while 2.675 is stored slightly lower and gives 2.67.
TEST(FormatTests, NumericSpecifiersOfDoublesRoundHalfAwayOnTheExactValue)
{
    const NumberCase cases[] = {
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N0}", -1234567.5, "-1,234,568"},
        {"{0:N0}", 999.4, "999"},
        {"{0:N0}", 0.0, "0"},
        {"{0:N1}", -1234.56, "-1,234.6"},
        {"{0:N1}", 2.0, "2.0"},
        {"{0:N2}", 0.125, "0.13"}, // an exact tie goes away from zero
        {"{0:N2}", -0.125, "-0.13"},
        {"{0:N2}", 1.005, "1.00"}, // the double lies just below 1.005
        {"{0:N2}", 39.0, "39.00"},
        {"{0:N2}", 1e20, "100,000,000,000,000,000,000.00"},
        {"{0:N2}", 123456.789, "123,456.79"},
        {"{0:N2}", -0.001, "0.00"}, // no sign on a text that reads zero
        {"{0:N2}", Infinity, "Infinity"},
        {"{0:N2}", -Infinity, "-Infinity"},
        {"{0:N2}", NaN, "NaN"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F0}", 1234567.0, "1234567"},
        {"{0:F0}", 2.4999999999999996, "2"},
        {"{0:F2}", 2.675, "2.67"},
        {"{0:P0}", 0.5, "50%"},
        {"{0:P0}", 2.0, "200%"},
        {"{0:P0}", 12.345, "1,235%"},
        {"{0:P0}", 0.0, "0%"},
        {"{0:P0}", 0.005, "1%"}, // 0.005 lies just above the tie
        {"{0:P1}", 0.125, "12.5%"},
        {"{0:P1}", -0.0625, "-6.3%"},
        {"{0:P2}", 0.123456, "12.35%"},
        {"{0:P2}", 1.0, "100.00%"},
        {"{0:P7}", 0.5, "50.0000000%"},
        {"{0:P7}", 0.000000001, "0.0000001%"},
        {"{0:n2}", 1234.5, "1,234.50"}, // specifier letters are case-blind
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(Format::Composite(c.pattern, c.value), c.expected) << c.pattern << " of " << c.value;
}

// Plain items write the shortest form with at most 15 significant digits for a double and 7 for a float, so the
// noise of binary fractions never reaches the screen.
TEST(FormatTests, PlainItemsWriteTheShortestFormWithinTheirDigits)
{
    // Holding an Argument lets one table mix floats and doubles, and the literal's type picks the
    // digit limit. Treated as a double, 0.1f would read 0.100000001490116.
    struct PlainCase
    {
        Format::Argument value;
        const char* expected;
    };
    // Digits past the limit are rounded and filled with zeros: 1234567890123456 has sixteen, so
    // its last two, 56, become 60.
    const PlainCase cases[] = {
        {0.1, "0.1"},
        {100.0, "100"},
        {10.5, "10.5"},
        {-2.25, "-2.25"},
        {1.6400000000000001, "1.64"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"}, // fifteen digits stay whole
        {1234567890123456.0, "1234567890123460"},
        {1.7976931348623157e308, "1.79769313486232e+308"}, // rounded past the largest double
        {-0.000012345678901234567, "-1.23456789012346e-05"},
        {1e21, "1e+21"},
        {0.1f, "0.1"},
        {400.0f, "400"},
        {0.1f + 0.2f, "0.3"},
        {1.1f * 1.1f, "1.21"},
        {1.0f / 3.0f, "0.3333333"},
        {123456789.0f, "123456800"},
        {Infinity, "Infinity"},
        {-Infinity, "-Infinity"},
        {NaN, "NaN"},
    };
    for (const PlainCase& c : cases)
        EXPECT_EQ(Format::Composite("{0}", c.value), c.expected);
}

TEST(FormatTests, WholeNumbersTextsAndBools)
{
    EXPECT_EQ(Format::Composite("Buy ({0})", 3), "Buy (3)");
    EXPECT_EQ(Format::Composite("{0}", -5), "-5");
    // This is 2^53 + 1, which a double cannot hold, so the exact text shows that whole numbers are
    // not converted to double.
    EXPECT_EQ(Format::Composite("{0}", 9007199254740993LL), "9007199254740993");
    EXPECT_EQ(Format::Composite("{0:N0}", 9007199254740993LL), "9,007,199,254,740,993");
    EXPECT_EQ(Format::Composite("{0:N2}", -1234), "-1,234.00");
    // The size of this value does not fit in a long long, so plain negation before writing the
    // digits would overflow.
    EXPECT_EQ(Format::Composite("{0:F0}", std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(Format::Composite("{0:P0}", 3), "300%");
    EXPECT_EQ(Format::Composite("{0:D2}", 5), "05");
    // D pads the digits alone; the minus sign does not count towards the two places.
    EXPECT_EQ(Format::Composite("{0:D2}", -5), "-05");
    EXPECT_EQ(Format::Composite("{0}", 18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(Format::Composite("Unlock not found: {0}", "Lore2"), "Unlock not found: Lore2");
    EXPECT_EQ(Format::Composite("{0}", std::string("text")), "text");
    EXPECT_EQ(Format::Composite("{0} {1}", true, false), "True False");
}

TEST(FormatTests, CompositeFillsItemsInAnyOrderAndKeepsEscapedBraces)
{
    EXPECT_EQ(Format::Composite("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // Doubled braces come out as single ones, so the first {{0}} stays text and takes no argument.
    EXPECT_EQ(Format::Composite("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Format::Composite("no items"), "no items");
    EXPECT_EQ(Format::Composite("\n{0}<b>Total</b>{1}\n{2}{3}{4}\nAKA {5}{6:N2}{7}", "<c>", "</c>", "<g>", "39", "</g>",
                                "<a>", 1234.5, "</a>"),
              "\n<c><b>Total</b></c>\n<g>39</g>\nAKA <a>1,234.50</a>");
    EXPECT_EQ(Format::Composite("<b>Conversion Cost</b> | {0}{1:P1}{2}", "<o>", 12.5f / 100.0f, "</o>"),
              "<b>Conversion Cost</b> | <o>12.5%</o>");

    // Appending must keep the text already held. 1.25 is exact in binary, so at one decimal it is
    // a tie and becomes 1.3.
    std::string held = "Time Scale | ";
    Format::AppendComposite(held, "{0}{1:N1}", "<g>", 1.25f);
    EXPECT_EQ(held, "Time Scale | <g>1.3");
}

TEST(FormatTests, MalformedPatternsAreRejected)
{
    // Indexes start at 0, so with one argument item 1 does not exist.
    EXPECT_THROW(Format::Composite("{1}", 1), std::invalid_argument);
    EXPECT_THROW(Format::Composite("{0", 1), std::invalid_argument);
    EXPECT_THROW(Format::Composite("{}", 1), std::invalid_argument);
    EXPECT_THROW(Format::Composite("{x}", 1), std::invalid_argument);
    // A lone closing brace is refused even outside an item; as text it has to be doubled.
    EXPECT_THROW(Format::Composite("a}b", 1), std::invalid_argument);
    EXPECT_THROW(Format::Composite("{0:X2}", 1), std::invalid_argument);
    EXPECT_THROW(Format::Composite("{0:N100}", 1.0), std::invalid_argument);
    // D takes whole numbers only: 5 gives 05 above, but 1.5 throws.
    EXPECT_THROW(Format::Composite("{0:D2}", 1.5), std::invalid_argument);
}

// Each helper takes the decimals as an argument, so Number(1234.5, 1) stands for N1, Fixed for F1
// and Percent(0.25, 0) for P0.
TEST(FormatTests, DirectHelpersMatchTheirSpecifiers)
{
    EXPECT_EQ(Format::Number(1234.5, 1), "1,234.5");
    EXPECT_EQ(Format::Fixed(1234.5, 1), "1234.5");
    EXPECT_EQ(Format::Percent(0.25, 0), "25%");
    EXPECT_EQ(Format::Shortest(2.5), "2.5");
    EXPECT_EQ(Format::Shortest(2.5f), "2.5");
    std::string text = "x=";
    Format::AppendNumber(text, 1e6, 0);
    EXPECT_EQ(text, "x=1,000,000");
}
