#include "src/Utilities/CalcUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "engine/core/Log.h"

namespace Corvanta::Utilities
{

using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;

const std::array<std::string_view, CalcUtils::PrefixCount> CalcUtils::Prefix = {
    "",        " K",      " M",      " B",      " T",      " Qa",     " Qi",     " Sx",     " Sp",     " Oc",
    " No",     " Dc",     " UDc",    " DDc",    " TDc",    " QaDc",   " QiDc",   " SxDc",   " SpDc",   " OcDc",
    " NoDc",   " Vg",     " UVg",    " DVg",    " TVg",    " QaVg",   " QiVg",   " SxVg",   " SpVg",   " OcVg",
    " NoVg",   " Tg",     " UTg",    " DTg",    " TTg",    " QaTg",   " QiTg",   " SxTg",   " SpTg",   " OcTg",
    " NoTg",   " Qag",    " UQag",   " DQag",   " TQag",   " QaQag",  " QiQag",  " SxQag",  " SpQag",  " OcQag",
    " NoQag",  " Qig",    " UQig",   " DQig",   " TQig",   " QaQig",  " QiQig",  " SxQig",  " SpQig",  " OcQig",
    " NoQig",  " Sxg",    " USxg",   " DSxg",   " TSxg",   " QaSxg",  " QiSxg",  " SxSxg",  " SpSxg",  " OcSxg",
    " NoSxg",  " Spg",    " USpg",   " DSpg",   " TSpg",   " QaSpg",  " QiSpg",  " SxSpg",  " SpSpg",  " OcSpg",
    " NoSpg",  " Ocg",    " UOcg",   " DOcg",   " TOcg",   " QaOcg",  " QiOcg",  " SxOcg",  " SpOcg",  " OcOcg",
    " NoOcg",  " Nog",    " UNog",   " DNog",   " TNog",   " QaNog",  " QiNog",  " SxNog",  " SpNog",  " OcNog",
    " NoNog",  " Ce",     " UCe",    " DCe",
};

namespace
{

// Number texts are built into a stack buffer and copied into the result once: these run for many
// rows every frame, so one allocation per text is the budget.
class TextBuffer
{
public:
    void Append(std::string_view text)
    {
        const size_t count = std::min(text.size(), Capacity - length);
        if (count == 0)
            return;
        std::memcpy(data + length, text.data(), count);
        length += count;
    }

    void Append(char c)
    {
        if (length < Capacity)
            data[length++] = c;
    }

    void AppendInteger(long long value)
    {
        length = static_cast<size_t>(std::to_chars(data + length, data + Capacity, value).ptr - data);
    }

    std::string ToString() const { return std::string(data, length); }

private:
    static constexpr size_t Capacity = 480;
    char data[Capacity];
    size_t length = 0;
};

// 10^(3b) for every group index a finite double can reach, correctly rounded (std::pow is off by
// one unit in the last place for some of these on common libraries).
constexpr std::array<double, 103> GroupPowers = {
    1e0,   1e3,   1e6,   1e9,   1e12,  1e15,  1e18,  1e21,  1e24,  1e27,  1e30,  1e33,  1e36,  1e39,  1e42,
    1e45,  1e48,  1e51,  1e54,  1e57,  1e60,  1e63,  1e66,  1e69,  1e72,  1e75,  1e78,  1e81,  1e84,  1e87,
    1e90,  1e93,  1e96,  1e99,  1e102, 1e105, 1e108, 1e111, 1e114, 1e117, 1e120, 1e123, 1e126, 1e129, 1e132,
    1e135, 1e138, 1e141, 1e144, 1e147, 1e150, 1e153, 1e156, 1e159, 1e162, 1e165, 1e168, 1e171, 1e174, 1e177,
    1e180, 1e183, 1e186, 1e189, 1e192, 1e195, 1e198, 1e201, 1e204, 1e207, 1e210, 1e213, 1e216, 1e219, 1e222,
    1e225, 1e228, 1e231, 1e234, 1e237, 1e240, 1e243, 1e246, 1e249, 1e252, 1e255, 1e258, 1e261, 1e264, 1e267,
    1e270, 1e273, 1e276, 1e279, 1e282, 1e285, 1e288, 1e291, 1e294, 1e297, 1e300, 1e303, 1e306,
};

constexpr std::string_view MspaceClose = "</mspace>";
constexpr std::string_view WeightClose = "</font-weight>";

// "<mspace=" + size + "em>" with the size in its shortest form ("0.6"); the default is prebuilt.
class MspaceOpenTag
{
public:
    MspaceOpenTag(bool enabled, float size)
    {
        if (!enabled)
            return;
        if (size == 0.6f)
        {
            text = "<mspace=0.6em>";
            return;
        }
        constexpr std::string_view head = "<mspace=";
        std::memcpy(buffer, head.data(), head.size());
        char* end = std::to_chars(buffer + head.size(), buffer + sizeof(buffer) - 3, size).ptr;
        std::memcpy(end, "em>", 3);
        text = std::string_view(buffer, static_cast<size_t>(end + 3 - buffer));
    }

    std::string_view Text() const { return text; }

private:
    char buffer[48];
    std::string_view text;
};

void AppendWeight(TextBuffer& out, float fontWeight, std::string_view content)
{
    if (fontWeight == 400.0f)
        out.Append("<font-weight=400>");
    else
    {
        char buffer[32];
        char* end = std::to_chars(buffer, buffer + sizeof(buffer), fontWeight).ptr;
        out.Append("<font-weight=");
        out.Append(std::string_view(buffer, static_cast<size_t>(end - buffer)));
        out.Append('>');
    }
    out.Append(content);
    out.Append(WeightClose);
}

// Appends text, replacing every "." by CLOSE "." OPEN so the point stands outside the monospace span.
void AppendWithLooseDecimalPoint(TextBuffer& out, std::string_view text, std::string_view open, bool mspace)
{
    if (!mspace)
    {
        out.Append(text);
        return;
    }
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '.')
            continue;
        out.Append(text.substr(start, i - start));
        out.Append(MspaceClose);
        out.Append('.');
        out.Append(open);
        start = i + 1;
    }
    out.Append(text.substr(start));
}

// The mantissa cut to d decimals: writes truncated × 10^-d with exactly d decimals. A cut that
// leaves zero shows no sign.
std::string_view WriteCutMantissa(char (&buffer)[32], long long truncated, int decimals)
{
    const bool negative = truncated < 0;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(truncated) : static_cast<unsigned long long>(truncated);
    char digits[24];
    int count = static_cast<int>(std::to_chars(digits, digits + sizeof(digits), magnitude).ptr - digits);

    char* p = buffer;
    if (negative)
        *p++ = '-';
    const int integerDigits = count - decimals;
    if (integerDigits <= 0)
    {
        *p++ = '0';
        if (decimals > 0)
        {
            *p++ = '.';
            for (int i = integerDigits; i < 0; ++i)
                *p++ = '0';
        }
        std::memcpy(p, digits, static_cast<size_t>(count));
        p += count;
    }
    else
    {
        std::memcpy(p, digits, static_cast<size_t>(integerDigits));
        p += integerDigits;
        if (decimals > 0)
        {
            *p++ = '.';
            std::memcpy(p, digits + integerDigits, static_cast<size_t>(decimals));
            p += decimals;
        }
    }
    return std::string_view(buffer, static_cast<size_t>(p - buffer));
}

// x with the pattern "0.00e0": one integer digit, two decimals rounded half away from zero, the
// exponent without "+" and without leading zeros.
std::string_view WriteScientific(char (&buffer)[48], double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";

    // Eighteen significant digits tell an exact tie (…5000…) apart from its neighbours.
    char wide[40];
    char* wideEnd = std::to_chars(wide, wide + sizeof(wide), std::fabs(x), std::chars_format::scientific, 17).ptr;
    // wide = "d.ddddddddddddddddde±XX"
    int exponent = 0;
    const char* e = std::find(wide, wideEnd, 'e');
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), wideEnd, exponent);

    int kept = (wide[0] - '0') * 100 + (wide[2] - '0') * 10 + (wide[3] - '0');
    if (wide[4] >= '5')
        ++kept;
    if (kept >= 1000)
    {
        kept /= 10;
        ++exponent;
    }

    char* p = buffer;
    if (x < 0)
        *p++ = '-';
    *p++ = static_cast<char>('0' + kept / 100);
    *p++ = '.';
    *p++ = static_cast<char>('0' + kept / 10 % 10);
    *p++ = static_cast<char>('0' + kept % 10);
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof(buffer), exponent).ptr;
    return std::string_view(buffer, static_cast<size_t>(p - buffer));
}

std::string_view OrEmpty(bool enabled, std::string_view text)
{
    return enabled ? text : std::string_view();
}

// Days, hours, minutes, seconds and milliseconds of a non-negative duration.
struct TimeParts
{
    long long days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

TimeParts SplitDuration(double magnitude)
{
    // Durations here stay below about 9.2e14 ms, so the count fits 64 bits with room to spare.
    const long long totalMs = static_cast<long long>(std::round(magnitude * 1000.0));
    TimeParts parts;
    parts.milliseconds = static_cast<int>(totalMs % 1000);
    const long long totalSeconds = totalMs / 1000;
    parts.seconds = static_cast<int>(totalSeconds % 60);
    parts.minutes = static_cast<int>(totalSeconds / 60 % 60);
    parts.hours = static_cast<int>(totalSeconds / 3600 % 24);
    parts.days = totalSeconds / 86400;
    return parts;
}

void AppendUnits(TextBuffer& out, long long units, std::string_view open, bool mspace, bool isMs)
{
    out.Append(open);
    if (isMs && units >= 0 && units < 10)
        out.Append('0');
    out.AppendInteger(units);
    out.Append(OrEmpty(mspace, MspaceClose));
}

void AppendUnitName(TextBuffer& out, std::string_view shortName, std::string_view longName, long long count,
                    bool shortForm)
{
    if (shortForm)
    {
        out.Append(shortName);
        return;
    }
    out.Append(' ');
    out.Append(longName);
    if (count != 1)
        out.Append('s');
}

} // namespace

std::string CalcUtils::FormatNumber(double x, bool hideDecimal, float fontWeight, bool useMspace, float mspaceSize)
{
    return FormatNumber(x, StaticReferences::Notation(), hideDecimal, fontWeight, useMspace, mspaceSize);
}

std::string CalcUtils::FormatNumber(double x, NumberTypes notation, bool hideDecimal, float fontWeight,
                                    bool useMspace, float mspaceSize)
{
    const MspaceOpenTag openTag(useMspace, mspaceSize);
    const std::string_view open = openTag.Text();
    const std::string_view close = OrEmpty(useMspace, MspaceClose);
    TextBuffer out;

    if (x == 0.0)
    {
        out.Append(open);
        out.Append(hideDecimal ? "0" : "0.00");
        out.Append(close);
        AppendWeight(out, fontWeight, "");
        return out.ToString();
    }

    const double a = std::fabs(x);
    const bool finite = std::isfinite(x);
    // Group index: the largest b with 1000^b <= a (0 below 1). Compared against the exact powers
    // rather than taken from floor(log10(a) / 3), whose rounding just below a power of 1000 would
    // move 999.9999999999999 into the next group as "0.99 K".
    int b = 0;
    if (finite && a >= 1000.0)
        b = static_cast<int>(std::upper_bound(GroupPowers.begin(), GroupPowers.end(), a) - GroupPowers.begin()) - 1;

    const bool standard = notation != NumberTypes::Scientific && notation != NumberTypes::Engineering;
    if (standard && a < 100.0 && hideDecimal)
    {
        out.AppendInteger(static_cast<long long>(std::floor(x)));
        return out.ToString();
    }

    if (notation == NumberTypes::Scientific && !(a <= 1000.0))
    {
        char scientificBuffer[48];
        out.Append(open);
        AppendWithLooseDecimalPoint(out, WriteScientific(scientificBuffer, x), open, useMspace);
        out.Append(close);
        return out.ToString();
    }

    // The mantissa cut (never rounded) to three significant digits, on the double product.
    char mantissaBuffer[32];
    std::string_view mantissa;
    if (std::isnan(x))
        mantissa = "NaN";
    else if (!finite)
        mantissa = x < 0 ? "-Infinity" : "Infinity";
    else
    {
        const double m = x / GroupPowers[static_cast<size_t>(b)];
        const double magnitude = std::fabs(m);
        const int decimals = magnitude < 10.0 ? 2 : (magnitude < 100.0 ? 1 : 0);
        constexpr double Scales[] = {1.0, 10.0, 100.0};
        double truncated = std::trunc(m * Scales[decimals]);
        // The quotient can round up to 1000 for the largest doubles of a group; the cut of the
        // exact quotient is 999.
        truncated = std::clamp(truncated, -999.0, 999.0);
        mantissa = WriteCutMantissa(mantissaBuffer, static_cast<long long>(truncated), decimals);
    }

    out.Append(open);
    AppendWithLooseDecimalPoint(out, mantissa, open, useMspace);
    if (notation == NumberTypes::Engineering && !(a <= 1000.0))
    {
        out.Append('e');
        out.AppendInteger(3LL * b);
        out.Append(close);
    }
    else if (!standard)
    {
        out.Append(Prefix[static_cast<size_t>(b)]);
        out.Append(close);
    }
    else
    {
        out.Append(close);
        AppendWeight(out, fontWeight, Prefix[static_cast<size_t>(b)]);
    }
    return out.ToString();
}

std::string CalcUtils::FormatUnits(int units, bool mspace, float mspaceSize, bool isMs)
{
    const MspaceOpenTag openTag(mspace, mspaceSize);
    TextBuffer out;
    AppendUnits(out, units, openTag.Text(), mspace, isMs);
    return out.ToString();
}

std::string CalcUtils::FormatTime(double time, bool showDecimal, bool mspace, float mspaceSize, bool shortForm,
                                  bool absolutevalue, std::string_view colourOverride)
{
    if (std::isnan(time))
    {
        Engine::Log::Info("The value is NaN.");
        return std::string(TextColourStrings::ColourRed) + "NaN" + std::string(TextColourStrings::EndColour);
    }
    // The largest span of 100 ns ticks a 64-bit count holds, in seconds.
    constexpr double LargestDuration = 922337203685.4775807;
    if (time > LargestDuration || time < -LargestDuration)
        return std::string(TextColourStrings::ColourRed) + "Infinity" + std::string(TextColourStrings::EndColour);

    const TimeParts parts = SplitDuration(std::fabs(time));
    const MspaceOpenTag openTag(mspace, mspaceSize);
    const std::string_view open = openTag.Text();
    TextBuffer out;

    out.Append(open);
    if (time < 0 && !absolutevalue)
        out.Append('-');

    struct Unit
    {
        long long count;
        std::string_view shortName;
        std::string_view longName;
    };
    const Unit units[] = {{parts.days, "d", "Day"}, {parts.hours, "h", "Hour"}, {parts.minutes, "m", "Minute"}};
    for (const Unit& unit : units)
    {
        if (unit.count == 0)
            continue;
        AppendUnits(out, unit.count, open, mspace, false);
        out.Append(colourOverride);
        AppendUnitName(out, unit.shortName, unit.longName, unit.count, shortForm);
        out.Append("</color> ");
    }

    AppendUnits(out, parts.seconds, open, mspace, false);
    if (showDecimal && parts.milliseconds != 0)
    {
        if (mspace)
        {
            out.Append(MspaceClose);
            out.Append('.');
            out.Append(open);
        }
        else
            out.Append('.');
        AppendUnits(out, parts.milliseconds / 10, open, mspace, true);
    }
    out.Append(colourOverride);
    AppendUnitName(out, "s", "Second", parts.seconds, shortForm);
    out.Append("</color> ");

    out.Append(OrEmpty(mspace, MspaceClose));
    return out.ToString();
}

std::string CalcUtils::Plural(std::string_view str, double num)
{
    std::string result(str);
    if (num != 1.0)
        result.push_back('s');
    return result;
}

std::string CalcUtils::FormatProduction(double production, bool invert)
{
    return FormatProduction(production, {StaticReferences::TimeScale(), StaticReferences::UseScaledTimeForValues()},
                            StaticReferences::Notation(), invert);
}

std::string CalcUtils::FormatProduction(double production, ValueDisplay display, NumberTypes notation, bool invert)
{
    if (display.TimeScale == 0.0f)
        return std::string(TextColourStrings::ColourRed) + "N/A" + std::string(TextColourStrings::EndColour);
    if (!display.UseScaledTimeForValues)
    {
        const double scale = static_cast<double>(display.TimeScale);
        production = invert ? production / scale : production * scale;
    }
    return FormatNumber(production, notation);
}

std::string CalcUtils::FormatTimeRemaining(double timeRemaining, bool showDecimal, bool shortForm, bool na)
{
    return FormatTimeRemaining(timeRemaining,
                               {StaticReferences::TimeScale(), StaticReferences::UseScaledTimeForValues()},
                               showDecimal, shortForm, na);
}

std::string CalcUtils::FormatTimeRemaining(double timeRemaining, ValueDisplay display, bool showDecimal,
                                           bool shortForm, bool na)
{
    if (display.TimeScale == 0.0f)
    {
        std::string text(TextColourStrings::ColourRed);
        text += TextColourStrings::ColourRed;
        text += na ? "N/A" : "Infinity";
        text += TextColourStrings::EndColour;
        text += TextColourStrings::EndColour;
        return text;
    }
    if (!display.UseScaledTimeForValues)
        timeRemaining /= static_cast<double>(display.TimeScale);
    return FormatTime(timeRemaining, showDecimal, true, 0.6f, shortForm, true, TextColourStrings::ColourGrey);
}

double CalcUtils::BuyXCost(double numberToBuy, double baseCost, double exponent, double currentLevel,
                           double costMultiplier)
{
    return baseCost * costMultiplier * std::pow(exponent, currentLevel) * (std::pow(exponent, numberToBuy) - 1.0) /
           (exponent - 1.0);
}

int CalcUtils::MaxAffordable(double currencyOwned, double baseCost, double exponent, double currentLevel,
                             double costMultiplier)
{
    const double levels =
        std::log((exponent - 1.0) * currencyOwned / (baseCost * costMultiplier * std::pow(exponent, currentLevel)) +
                 1.0) /
        std::log(exponent);
    double floored = std::floor(levels);
    if (floored < 0.0)
        floored = 0.0;
    return ToInt32Count(floored);
}

int CalcUtils::ToInt32Count(double value)
{
    constexpr int Largest = std::numeric_limits<int>::max();
    constexpr int Smallest = std::numeric_limits<int>::min();
    if (std::isnan(value))
        return 0;
    // An unbounded count is marked with the smallest int; buyers lift it to 1.
    if (std::isinf(value))
        return Smallest;
    if (value >= 2147483648.0)
        return Largest;
    if (value < -2147483648.0)
        return Smallest;
    return static_cast<int>(value);
}

int CalcUtils::PurchaseAmount(BuyMode mode, bool roundedBulkBuy, double currencyOwned, double baseCost,
                              double exponent, double currentLevel, double costMultiplier)
{
    int bulk = 0;
    switch (mode)
    {
    case BuyMode::Buy10:
        bulk = 10;
        break;
    case BuyMode::Buy50:
        bulk = 50;
        break;
    case BuyMode::Buy100:
        bulk = 100;
        break;
    case BuyMode::BuyMax:
        return AutoPurchaseAmount(currencyOwned, baseCost, exponent, currentLevel, costMultiplier);
    default:
        return 1;
    }
    if (!roundedBulkBuy)
        return bulk;
    const double remainder = std::floor(std::fmod(currentLevel, static_cast<double>(bulk)));
    // A level that is not a finite number has no next multiple; buy the plain bulk count.
    if (!std::isfinite(remainder))
        return bulk;
    return bulk - static_cast<int>(remainder);
}

int CalcUtils::PurchaseAmount(double currencyOwned, double baseCost, double exponent, double currentLevel,
                              double costMultiplier)
{
    return PurchaseAmount(StaticReferences::PurchaseMode(), StaticReferences::RoundedBulkBuy(), currencyOwned,
                          baseCost, exponent, currentLevel, costMultiplier);
}

int CalcUtils::AutoPurchaseAmount(double currencyOwned, double baseCost, double exponent, double currentLevel,
                                  double costMultiplier)
{
    return std::max(1, MaxAffordable(currencyOwned, baseCost, exponent, currentLevel, costMultiplier));
}

int CalcUtils::LimitToPurchasesLeft(int amount, int level, int maxPurchases)
{
    const long long limit = maxPurchases >= 0 ? maxPurchases : std::numeric_limits<int>::max();
    const long long left = limit - level;
    // A level stored above the maximum (card level-ups may do that) leaves nothing to buy, not a
    // negative count that would lower the level.
    return static_cast<int>(std::max(0LL, std::min(static_cast<long long>(amount), left)));
}

} // namespace Corvanta::Utilities
