#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "src/StaticReferences.h"
#include "src/Utilities/CalcUtils.h"

using Corvanta::Utilities::CalcUtils;
using NumberTypes = CalcUtils::NumberTypes;
using BuyMode = CalcUtils::BuyMode;

namespace
{

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

const std::string O = "<mspace=0.6em>";
const std::string C = "</mspace>";
const std::string Point = C + "." + O;

std::string Weight(const std::string& suffix)
{
    return "<font-weight=400>" + suffix + "</font-weight>";
}

// The Standard text of a cut mantissa with suffix, e.g. Standard("12", "3", " K").
std::string Standard(const std::string& integer, const std::string& decimals, const std::string& suffix)
{
    return O + integer + (decimals.empty() ? "" : Point + decimals) + C + Weight(suffix);
}

struct NumberCase
{
    double x;
    NumberTypes notation;
    bool hideDecimal;
    std::string expected;
};

} // namespace

TEST(CalcUtilsTests, PrefixTableFollowsTheGroupNamingRule)
{
    const char* units[] = {"", "U", "D", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No"};
    const char* tens[] = {"", "Dc", "Vg", "Tg", "Qag", "Qig", "Sxg", "Spg", "Ocg", "Nog", "Ce"};
    const char* first[] = {"", " K", " M", " B", " T", " Qa", " Qi", " Sx", " Sp", " Oc", " No"};
    ASSERT_EQ(CalcUtils::Prefix.size(), 104u);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(CalcUtils::Prefix[i], first[i]) << i;
    for (int i = 11; i < 104; ++i)
        EXPECT_EQ(CalcUtils::Prefix[i], std::string(" ") + units[(i - 1) % 10] + tens[(i - 1) / 10]) << i;
    EXPECT_EQ(CalcUtils::Prefix[102], " UCe");
    EXPECT_EQ(CalcUtils::Prefix[103], " DCe");
}

TEST(CalcUtilsTests, FormatNumberTable)
{
    const NumberTypes S = NumberTypes::Standard;
    const NumberTypes Sci = NumberTypes::Scientific;
    const NumberTypes Eng = NumberTypes::Engineering;
    const std::string zero = O + "0.00" + C + Weight("");
    const NumberCase cases[] = {
        // Zero keeps its point inside the span, in every notation.
        {0.0, S, false, zero},
        {-0.0, S, false, zero},
        {0.0, Sci, false, zero},
        {0.0, Eng, false, zero},
        {0.0, S, true, O + "0" + C + Weight("")},
        {0.0, Sci, true, O + "0" + C + Weight("")},
        // Standard.
        {5.0, S, false, Standard("5", "00", "")},
        {42.7, S, true, "42"},
        {-3.5, S, true, "-4"},
        {0.5, S, true, "0"},
        {99.99, S, true, "99"},
        {123.45, S, true, Standard("123", "", "")},
        {0.0123, S, false, Standard("0", "01", "")},
        {1.15, S, false, Standard("1", "14", "")}, // 1.15 × 100 lies just below 115
        {-1.15, S, false, Standard("-1", "14", "")},
        {999.999, S, false, Standard("999", "", "")},
        {1000.0, S, false, O + "1" + C + "." + O + "00" + C + "<font-weight=400> K</font-weight>"},
        {-1234.5, S, false, "<mspace=0.6em>-1</mspace>.<mspace=0.6em>23</mspace><font-weight=400> K</font-weight>"},
        {12345.0, S, false, Standard("12", "3", " K")},
        {123456789.0, S, false, Standard("123", "", " M")},
        {999999.5, S, false, Standard("999", "", " K")},
        {1e308, S, false, Standard("100", "", " UCe")},
        {std::numeric_limits<double>::max(), S, false, Standard("179", "", " UCe")},
        {1e33, S, false, Standard("1", "00", " Dc")},
        // Just below a power of ten the cut still keeps three digits of the right group.
        {999.9999999999999, S, false, Standard("999", "", "")},
        {99.99999999999999, S, false, Standard("99", "9", "")},
        {std::nextafter(1e36, 0.0), S, false, Standard("999", "", " Dc")},
        {-0.001, S, false, Standard("0", "00", "")},
        {Infinity, S, false, O + "Infinity" + C + Weight("")},
        {-Infinity, S, true, O + "-Infinity" + C + Weight("")},
        {NaN, S, false, O + "NaN" + C + Weight("")},
        {5.0, static_cast<NumberTypes>(7), false, Standard("5", "00", "")},
        // Scientific: suffixes up to 1000, rounded exponent form above.
        {999.999, Sci, false, O + "999" + C},
        {1000.0, Sci, false, "<mspace=0.6em>1</mspace>.<mspace=0.6em>00 K</mspace>"},
        {1000.01, Sci, false, "<mspace=0.6em>1</mspace>.<mspace=0.6em>00e3</mspace>"},
        {-12345.0, Sci, false, O + "-1" + Point + "23e4" + C},
        {12250.0, Sci, false, O + "1" + Point + "23e4" + C}, // an exact tie rounds away from zero
        {-12250.0, Sci, false, O + "-1" + Point + "23e4" + C},
        {std::nextafter(12250.0, 0.0), Sci, false, O + "1" + Point + "22e4" + C},
        {1005.0, Sci, false, O + "1" + Point + "01e3" + C},
        {1234.5, Sci, false, O + "1" + Point + "23e3" + C},
        {999600.0, Sci, false, O + "1" + Point + "00e6" + C},
        {6.54321e200, Sci, false, O + "6" + Point + "54e200" + C},
        {9995.0, Sci, false, O + "1" + Point + "00e4" + C}, // rounding carries into the exponent
        {1e308, Sci, false, O + "1" + Point + "00e308" + C},
        {0.0123, Sci, false, O + "0" + Point + "01" + C},
        {42.7, Sci, true, O + "42" + Point + "7" + C}, // hiding decimals is Standard's
        {Infinity, Sci, false, O + "Infinity" + C},
        {-Infinity, Sci, false, O + "-Infinity" + C},
        {NaN, Sci, false, O + "NaN" + C},
        // Engineering: the cut mantissa with the group's exponent.
        {12345.0, Eng, false, "<mspace=0.6em>12</mspace>.<mspace=0.6em>3e3</mspace>"},
        {123456789.0, Eng, false, O + "123e6" + C},
        {-1234.5, Eng, false, O + "-1" + Point + "23e3" + C},
        {1e308, Eng, false, O + "100e306" + C},
        {1000.0, Eng, false, O + "1" + Point + "00 K" + C},
        {Infinity, Eng, false, O + "Infinitye0" + C},
        {NaN, Eng, false, O + "NaNe0" + C},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(CalcUtils::FormatNumber(c.x, c.notation, c.hideDecimal), c.expected)
            << c.x << " notation " << static_cast<int>(c.notation) << " hide " << c.hideDecimal;
}

TEST(CalcUtilsTests, ScientificFormAgreesWithTheExactDigitsAcrossMagnitudes)
{
    // Reference: the exact decimal digits of the value, rounded half away from zero at three.
    auto reference = [](double x)
    {
        char digits[64];
        char* end = std::to_chars(digits, digits + sizeof(digits), std::fabs(x), std::chars_format::scientific, 40).ptr;
        const std::string text(digits, end);
        int exponent = std::stoi(text.substr(text.find('e') + 1));
        int kept = (text[0] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
        if (text[4] >= '5')
            ++kept;
        if (kept >= 1000)
        {
            kept /= 10;
            ++exponent;
        }
        return O + (x < 0 ? "-" : "") + std::to_string(kept / 100) + Point + std::to_string(kept / 10 % 10) +
               std::to_string(kept % 10) + "e" + std::to_string(exponent) + C;
    };
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> exponent(3.0001, 308.25);
    std::uniform_int_distribution<int> tieDigits(100, 999);
    for (int i = 0; i < 20000; ++i)
    {
        double x = std::pow(10.0, exponent(random));
        if (i % 4 == 0) // exact ties and their neighbours where the value is a whole number
            x = (tieDigits(random) * 10 + 5) * std::pow(10.0, static_cast<double>(i % 40));
        if (i % 8 == 1)
            x = std::nextafter(x, 0.0);
        if (i % 2 == 1)
            x = -x;
        if (!std::isfinite(x) || std::fabs(x) <= 1000.0)
            continue;
        ASSERT_EQ(CalcUtils::FormatNumber(x, NumberTypes::Scientific), reference(x)) << std::hexfloat << x;
    }
}

TEST(CalcUtilsTests, FormatNumberTagOptions)
{
    EXPECT_EQ(CalcUtils::FormatNumber(1234.5, NumberTypes::Standard, false, 400.0f, false),
              "1.23<font-weight=400> K</font-weight>");
    EXPECT_EQ(CalcUtils::FormatNumber(0.0, NumberTypes::Standard, false, 400.0f, false),
              "0.00<font-weight=400></font-weight>");
    EXPECT_EQ(CalcUtils::FormatNumber(5.0, NumberTypes::Standard, false, 700.0f, true, 1.0f),
              "<mspace=1em>5</mspace>.<mspace=1em>00</mspace><font-weight=700></font-weight>");
    EXPECT_EQ(CalcUtils::FormatNumber(12345.0, NumberTypes::Scientific, false, 400.0f, true, 0.75f),
              "<mspace=0.75em>1</mspace>.<mspace=0.75em>23e4</mspace>");
    EXPECT_EQ(CalcUtils::FormatNumber(12345.0, NumberTypes::Scientific, false, 400.0f, false), "1.23e4");
    EXPECT_EQ(CalcUtils::FormatNumber(2.5e6, NumberTypes::Standard, false, 350.5f),
              O + "2" + Point + "50" + C + "<font-weight=350.5> M</font-weight>");
}

TEST(CalcUtilsTests, FormatUnitsTable)
{
    EXPECT_EQ(CalcUtils::FormatUnits(5), O + "5" + C);
    EXPECT_EQ(CalcUtils::FormatUnits(5, true, 0.6f, true), O + "05" + C);
    EXPECT_EQ(CalcUtils::FormatUnits(12, true, 0.6f, true), O + "12" + C);
    EXPECT_EQ(CalcUtils::FormatUnits(0, false), "0");
    EXPECT_EQ(CalcUtils::FormatUnits(7, true, 1.5f), "<mspace=1.5em>7</mspace>");
    EXPECT_EQ(CalcUtils::FormatUnits(-3), O + "-3" + C);
}

TEST(CalcUtilsTests, FormatTimeTable)
{
    const std::string grey = "<color=#A5A5A5>";
    auto unit = [&](const std::string& n, const std::string& name) { return O + n + C + grey + name + "</color> "; };
    struct TimeCase
    {
        double time;
        bool showDecimal;
        bool mspace;
        bool shortForm;
        bool absolutevalue;
        std::string expected;
    };
    const TimeCase cases[] = {
        {3725.0, false, true, true, true,
         "<mspace=0.6em><mspace=0.6em>1</mspace><color=#A5A5A5>h</color> "
         "<mspace=0.6em>2</mspace><color=#A5A5A5>m</color> "
         "<mspace=0.6em>5</mspace><color=#A5A5A5>s</color> </mspace>"},
        {0.0, false, true, true, true, O + unit("0", "s") + C},
        {5.25, true, true, true, true,
         "<mspace=0.6em><mspace=0.6em>5</mspace></mspace>.<mspace=0.6em><mspace=0.6em>25</mspace><color=#A5A5A5>s</"
         "color> "
         "</mspace>"},
        {5.004, true, true, true, true, O + O + "5" + C + C + "." + O + O + "00" + C + grey + "s</color> " + C},
        {5.05, true, true, true, true, O + O + "5" + C + C + "." + O + O + "05" + C + grey + "s</color> " + C},
        {5.0, true, true, true, true, O + unit("5", "s") + C},
        {5.9996, true, true, true, true, O + unit("6", "s") + C},
        {5.25, false, true, true, true, O + unit("5", "s") + C},
        {86400.0 + 3600 + 60 + 1, false, true, false, true,
         O + unit("1", " Day") + unit("1", " Hour") + unit("1", " Minute") + unit("1", " Second") + C},
        {0.0, false, true, false, true, O + unit("0", " Seconds") + C},
        {7200.0, false, true, false, true, O + unit("2", " Hours") + unit("0", " Seconds") + C},
        {2 * 86400.0 + 120, false, true, false, true,
         O + unit("2", " Days") + unit("2", " Minutes") + unit("0", " Seconds") + C},
        {-65.0, false, true, true, false, O + "-" + unit("1", "m") + unit("5", "s") + C},
        {-65.0, false, true, true, true, O + unit("1", "m") + unit("5", "s") + C},
        {3725.0, false, false, true, true, "1" + grey + "h</color> 2" + grey + "m</color> 5" + grey + "s</color> "},
        {5.25, true, false, true, true, "5.25" + grey + "s</color> "},
        {922337203685.4775, false, true, true, true,
         O + unit("10675199", "d") + unit("2", "h") + unit("48", "m") + unit("5", "s") + C},
        {1e12, false, true, true, true, "<color=#C56260>Infinity</color>"},
        {-1e12, false, true, true, true, "<color=#C56260>Infinity</color>"},
        {Infinity, false, true, true, true, "<color=#C56260>Infinity</color>"},
        {-Infinity, false, true, true, true, "<color=#C56260>Infinity</color>"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(CalcUtils::FormatTime(c.time, c.showDecimal, c.mspace, 0.6f, c.shortForm, c.absolutevalue),
                  c.expected)
            << c.time << " decimals " << c.showDecimal << " mspace " << c.mspace << " short " << c.shortForm;

    EXPECT_EQ(CalcUtils::FormatTime(61.0, false, false, 0.6f, true, true, "<color=#FFFFFF>"),
              "1<color=#FFFFFF>m</color> 1<color=#FFFFFF>s</color> ");
}

TEST(CalcUtilsTests, FormatTimeOfNotANumberIsRedAndLogged)
{
    Engine::LogCapture capture;
    EXPECT_EQ(CalcUtils::FormatTime(NaN), "<color=#C56260>NaN</color>");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Info), 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "The value is NaN."));
}

TEST(CalcUtilsTests, PluralTable)
{
    EXPECT_EQ(CalcUtils::Plural("Day", 1), "Day");
    EXPECT_EQ(CalcUtils::Plural("Day", 0), "Days");
    EXPECT_EQ(CalcUtils::Plural("Day", 2), "Days");
    EXPECT_EQ(CalcUtils::Plural("Day", 1.5), "Days");
    EXPECT_EQ(CalcUtils::Plural("Day", -1), "Days");
}

TEST(CalcUtilsTests, FormatProductionTable)
{
    const NumberTypes S = NumberTypes::Standard;
    EXPECT_EQ(CalcUtils::FormatProduction(5.0, {2.0f, false}, S), Standard("10", "0", ""));
    EXPECT_EQ(CalcUtils::FormatProduction(5.0, {2.0f, true}, S), Standard("5", "00", ""));
    EXPECT_EQ(CalcUtils::FormatProduction(5.0, {2.0f, false}, S, true), Standard("2", "50", ""));
    EXPECT_EQ(CalcUtils::FormatProduction(5.0, {-2.0f, false}, S), Standard("-10", "0", ""));
    EXPECT_EQ(CalcUtils::FormatProduction(5.0, {0.0f, false}, S), "<color=#C56260>N/A</color>");
    EXPECT_EQ(CalcUtils::FormatProduction(5.0, {0.0f, true}, S), "<color=#C56260>N/A</color>");
    EXPECT_EQ(CalcUtils::FormatProduction(12345.0, {1.0f, false}, NumberTypes::Engineering),
              O + "12" + Point + "3e3" + C);
}

TEST(CalcUtilsTests, FormatTimeRemainingTable)
{
    const std::string fifty = O + O + "50" + C + "<color=#A5A5A5>s</color> " + C;
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(100.0, {2.0f, false}), fifty);
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(100.0, {-2.0f, false}), fifty);
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(50.0, {2.0f, true}), fifty);
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(100.0, {0.0f, false}),
              "<color=#C56260><color=#C56260>N/A</color></color>");
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(100.0, {0.0f, false}, false, true, false),
              "<color=#C56260><color=#C56260>Infinity</color></color>");
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(10.5, {2.0f, false}, true),
              O + O + "5" + C + C + "." + O + O + "25" + C + "<color=#A5A5A5>s</color> " + C);
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(90.0, {1.0f, false}, false, false),
              O + O + "1" + C + "<color=#A5A5A5> Minute</color> " + O + "30" + C + "<color=#A5A5A5> Seconds</color> " +
                  C);
}

TEST(CalcUtilsTests, AppendingFormsAddTheReturnedTextAfterWhatTheBufferHolds)
{
    using Text = std::function<std::string()>;
    using Append = std::function<void(std::string&)>;
    const CalcUtils::ValueDisplay stopped{0.0f, false};
    const CalcUtils::ValueDisplay doubled{2.0f, false};
    const NumberTypes S = NumberTypes::Standard;
    const std::pair<Text, Append> cases[] = {
        {[] { return CalcUtils::FormatNumber(1234.5, NumberTypes::Standard); },
         [](std::string& out) { CalcUtils::AppendNumber(out, 1234.5, NumberTypes::Standard); }},
        {[] { return CalcUtils::FormatNumber(42.7, NumberTypes::Standard, true); },
         [](std::string& out) { CalcUtils::AppendNumber(out, 42.7, NumberTypes::Standard, true); }},
        {[] { return CalcUtils::FormatNumber(-12250.0, NumberTypes::Scientific, false, 700.0f, true, 1.0f); },
         [](std::string& out)
         { CalcUtils::AppendNumber(out, -12250.0, NumberTypes::Scientific, false, 700.0f, true, 1.0f); }},
        {[] { return CalcUtils::FormatNumber(Infinity, NumberTypes::Engineering); },
         [](std::string& out) { CalcUtils::AppendNumber(out, Infinity, NumberTypes::Engineering); }},
        {[] { return CalcUtils::FormatUnits(7, true, 0.6f, true); },
         [](std::string& out) { CalcUtils::AppendUnits(out, 7, true, 0.6f, true); }},
        {[] { return CalcUtils::FormatTime(90061.25, true, true, 0.6f, false, false); },
         [](std::string& out) { CalcUtils::AppendTime(out, 90061.25, true, true, 0.6f, false, false); }},
        {[] { return CalcUtils::FormatTime(-1e12); }, [](std::string& out) { CalcUtils::AppendTime(out, -1e12); }},
        {[&] { return CalcUtils::FormatProduction(5.0, doubled, S, true); },
         [&](std::string& out) { CalcUtils::AppendProduction(out, 5.0, doubled, S, true); }},
        {[&] { return CalcUtils::FormatProduction(5.0, stopped, S); },
         [&](std::string& out) { CalcUtils::AppendProduction(out, 5.0, stopped, S); }},
        {[&] { return CalcUtils::FormatTimeRemaining(100.0, doubled, true, false); },
         [&](std::string& out) { CalcUtils::AppendTimeRemaining(out, 100.0, doubled, true, false); }},
        {[&] { return CalcUtils::FormatTimeRemaining(100.0, stopped, false, true, false); },
         [&](std::string& out) { CalcUtils::AppendTimeRemaining(out, 100.0, stopped, false, true, false); }},
    };
    int index = 0;
    for (const auto& [text, append] : cases)
    {
        std::string buffer = "<b>Held</b> | ";
        append(buffer);
        EXPECT_EQ(buffer, "<b>Held</b> | " + text()) << "case " << index;
        ++index;
    }
}

TEST(CalcUtilsTests, BuyXCostTable)
{
    struct CostCase
    {
        double n, baseCost, exponent, level, multiplier, expected;
    };
    const CostCase cases[] = {
        {1, 10, 1.06, 0, 1, 10.0},       {10, 10, 1.06, 0, 1, 131.80795}, {10, 10, 1.06, 5, 1, 176.38877},
        {10, 10, 1.06, 0, 2, 263.61590}, {33, 10, 1.06, 0, 1, 973.43166}, {34, 10, 1.06, 0, 1, 1041.83755},
        {1, 10, 1.15, 3, 1, 15.20875},   {0, 10, 1.06, 7, 1, 0.0},
    };
    for (const CostCase& c : cases)
        EXPECT_NEAR(CalcUtils::BuyXCost(c.n, c.baseCost, c.exponent, c.level, c.multiplier), c.expected,
                    std::fabs(c.expected) * 1e-5 + 1e-9)
            << c.n << " levels from " << c.level;
    EXPECT_TRUE(std::isnan(CalcUtils::BuyXCost(3, 10, 1.0, 0)));
}

TEST(CalcUtilsTests, MaxAffordableTable)
{
    struct AffordCase
    {
        double currency, baseCost, exponent, level, multiplier;
        int expected;
    };
    constexpr int Largest = std::numeric_limits<int>::max();
    constexpr int Smallest = std::numeric_limits<int>::min();
    const AffordCase cases[] = {
        {131.80, 10, 1.06, 0, 1, 9},    {131.81, 10, 1.06, 0, 1, 10},
        {1000, 10, 1.06, 0, 1, 33},     {9.99, 10, 1.06, 0, 1, 0},
        {10, 10, 1.06, 0, 1, 1},        {176.39, 10, 1.06, 5, 1, 10},
        {176.38, 10, 1.06, 5, 1, 9},    {263.62, 10, 1.06, 0, 2, 10},
        {0, 10, 1.06, 0, 1, 0},         {-5, 10, 1.06, 0, 1, 0},
        {-Infinity, 10, 1.06, 0, 1, 0}, {Infinity, 10, 1.06, 0, 1, Smallest},
        {NaN, 10, 1.06, 0, 1, 0},       {1e300, 1e-10, 1.0000001, 0, 1, Largest},
        {100, 10, 1.0, 0, 1, 0},        {1e300, 10, 1.06, 1e6, 1, 0}, // the price of the next level overflows
    };
    for (const AffordCase& c : cases)
        EXPECT_EQ(CalcUtils::MaxAffordable(c.currency, c.baseCost, c.exponent, c.level, c.multiplier), c.expected)
            << c.currency << " at level " << c.level;
}

TEST(CalcUtilsTests, ToInt32CountTable)
{
    EXPECT_EQ(CalcUtils::ToInt32Count(0.0), 0);
    EXPECT_EQ(CalcUtils::ToInt32Count(42.0), 42);
    EXPECT_EQ(CalcUtils::ToInt32Count(2147483647.0), 2147483647);
    EXPECT_EQ(CalcUtils::ToInt32Count(2147483648.0), 2147483647);
    EXPECT_EQ(CalcUtils::ToInt32Count(1e300), 2147483647);
    EXPECT_EQ(CalcUtils::ToInt32Count(Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(CalcUtils::ToInt32Count(NaN), 0);
    EXPECT_EQ(CalcUtils::ToInt32Count(-1e300), std::numeric_limits<int>::min());
}

TEST(CalcUtilsTests, PurchaseAmountTable)
{
    struct AmountCase
    {
        BuyMode mode;
        bool rounded;
        double level;
        double currency;
        int expected;
    };
    const AmountCase cases[] = {
        {BuyMode::Buy1, true, 37, 1e9, 1},
        {BuyMode::Buy10, true, 37, 0, 3},
        {BuyMode::Buy50, true, 37, 0, 13},
        {BuyMode::Buy100, true, 37, 0, 63},
        {BuyMode::Buy10, true, 0, 0, 10},
        {BuyMode::Buy50, true, 0, 0, 50},
        {BuyMode::Buy100, true, 0, 0, 100},
        {BuyMode::Buy10, true, 40, 0, 10},
        {BuyMode::Buy10, true, 37.5, 0, 3}, // a fractional level is floored after the remainder
        {BuyMode::Buy10, false, 37, 0, 10},
        {BuyMode::Buy50, false, 37, 0, 50},
        {BuyMode::Buy100, false, 37, 0, 100},
        {BuyMode::BuyMax, true, 0, 1000, 33},
        {BuyMode::BuyMax, true, 0, 0, 1},
        {BuyMode::BuyMax, true, 0, -5, 1},
        {BuyMode::BuyMax, true, 0, Infinity, 1},
        {static_cast<BuyMode>(9), true, 37, 1e9, 1},
        {static_cast<BuyMode>(-1), false, 37, 1e9, 1},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(CalcUtils::PurchaseAmount(c.mode, c.rounded, c.currency, 10, 1.06, c.level), c.expected)
            << "mode " << static_cast<int>(c.mode) << " rounded " << c.rounded << " level " << c.level;

    EXPECT_EQ(CalcUtils::AutoPurchaseAmount(1000, 10, 1.06, 0), 33);
    EXPECT_EQ(CalcUtils::AutoPurchaseAmount(0, 10, 1.06, 0), 1);
}

TEST(CalcUtilsTests, LimitToPurchasesLeftTable)
{
    struct LimitCase
    {
        int amount, level, maxPurchases, expected;
    };
    const LimitCase cases[] = {
        {7, 3, 5, 2},  // Buy10 rounded at level 3 with five purchases in all
        {10, 5, 5, 0}, // maxed
        {10, 8, 5, 0}, // a level above the maximum never gives a negative count
        {3, 0, 5, 3},  {10, 0, 0, 0}, {10, 3, -1, 10}, {1, 2147483647, -1, 0},
    };
    for (const LimitCase& c : cases)
        EXPECT_EQ(CalcUtils::LimitToPurchasesLeft(c.amount, c.level, c.maxPurchases), c.expected)
            << c.amount << " at level " << c.level << " of " << c.maxPurchases;
    EXPECT_EQ(CalcUtils::LimitToPurchasesLeft(CalcUtils::PurchaseAmount(BuyMode::Buy10, true, 0, 10, 1.15, 3), 3, 5),
              2);
}

namespace
{

// The forms without explicit settings read the player's choices from the live tree.
class CalcUtilsLiveTreeTests : public testing::Test
{
protected:
    void SetUp() override
    {
        Corvanta::SaveData::StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
    }
    void TearDown() override
    {
        Corvanta::SaveData::StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
    }
};

} // namespace

TEST_F(CalcUtilsLiveTreeTests, TextsFollowTheChosenNotationAndTimeDisplay)
{
    using Corvanta::SaveData::StaticReferences;
    EXPECT_EQ(CalcUtils::FormatNumber(12345.0), Standard("12", "3", " K"));
    StaticReferences::SetNotation(NumberTypes::Engineering);
    EXPECT_EQ(CalcUtils::FormatNumber(12345.0), O + "12" + Point + "3e3" + C);
    StaticReferences::SetNotation(NumberTypes::Standard);

    EXPECT_EQ(CalcUtils::FormatProduction(5.0), "<color=#C56260>N/A</color>"); // a new tree's scale is 0
    StaticReferences::SetTimeScale(2.0f);
    EXPECT_EQ(CalcUtils::FormatProduction(5.0), Standard("10", "0", ""));
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(100.0), O + O + "50" + C + "<color=#A5A5A5>s</color> " + C);
    StaticReferences::SetUseScaledTimeForValues(true);
    EXPECT_EQ(CalcUtils::FormatProduction(5.0), Standard("5", "00", ""));
    EXPECT_EQ(CalcUtils::FormatTimeRemaining(100.0),
              O + O + "1" + C + "<color=#A5A5A5>m</color> " + O + "40" + C + "<color=#A5A5A5>s</color> " + C);
}

TEST_F(CalcUtilsLiveTreeTests, PurchaseAmountFollowsTheChosenBuyMode)
{
    using Corvanta::SaveData::StaticReferences;
    EXPECT_EQ(CalcUtils::PurchaseAmount(1000, 10, 1.06, 37), 9); // a new game buys the maximum
    StaticReferences::SetPurchaseMode(BuyMode::Buy10);
    EXPECT_EQ(CalcUtils::PurchaseAmount(1000, 10, 1.06, 37), 3);
    StaticReferences::SetRoundedBulkBuy(false);
    EXPECT_EQ(CalcUtils::PurchaseAmount(1000, 10, 1.06, 37), 10);
    StaticReferences::SetPurchaseMode(static_cast<BuyMode>(12));
    EXPECT_EQ(CalcUtils::PurchaseAmount(1000, 10, 1.06, 37), 1);
}
