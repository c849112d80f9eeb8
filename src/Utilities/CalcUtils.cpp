#include "src/Utilities/CalcUtils.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/Format.h"

namespace Corvanta::Utilities
{

using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;

const std::array<std::string_view, CalcUtils::PrefixCount> CalcUtils::Prefix = {
    "",       " K",     " M",     " B",     " T",     " Qa",    " Qi",    " Sx",    " Sp",    " Oc",    " No",
    " Dc",    " UDc",   " DDc",   " TDc",   " QaDc",  " QiDc",  " SxDc",  " SpDc",  " OcDc",  " NoDc",  " Vg",
    " UVg",   " DVg",   " TVg",   " QaVg",  " QiVg",  " SxVg",  " SpVg",  " OcVg",  " NoVg",  " Tg",    " UTg",
    " DTg",   " TTg",   " QaTg",  " QiTg",  " SxTg",  " SpTg",  " OcTg",  " NoTg",  " Qag",   " UQag",  " DQag",
    " TQag",  " QaQag", " QiQag", " SxQag", " SpQag", " OcQag", " NoQag", " Qig",   " UQig",  " DQig",  " TQig",
    " QaQig", " QiQig", " SxQig", " SpQig", " OcQig", " NoQig", " Sxg",   " USxg",  " DSxg",  " TSxg",  " QaSxg",
    " QiSxg", " SxSxg", " SpSxg", " OcSxg", " NoSxg", " Spg",   " USpg",  " DSpg",  " TSpg",  " QaSpg", " QiSpg",
    " SxSpg", " SpSpg", " OcSpg", " NoSpg", " Ocg",   " UOcg",  " DOcg",  " TOcg",  " QaOcg", " QiOcg", " SxOcg",
    " SpOcg", " OcOcg", " NoOcg", " Nog",   " UNog",  " DNog",  " TNog",  " QaNog", " QiNog", " SxNog", " SpNog",
    " OcNog", " NoNog", " Ce",    " UCe",   " DCe",
};

namespace
{

// Texts are built into a stack buffer and copied into the result once: these run for many rows
// every frame, so a returned text allocates once and an appended one not at all while the caller's
// buffer has room.
class TextBuffer
{
public:
    // A short text kept zero-padded in a fixed block, copied whole with one fixed-size move. The
    // number paths append a handful of these per call, and a call into memcpy for each was a
    // noticeable share of the time.
    struct Piece
    {
        static constexpr size_t Block = 48;
        char data[Block] = {};
        size_t size = 0;

        void Assign(std::string_view text)
        {
            size = std::min(text.size(), Block);
            if (size > 0)
                std::memcpy(data, text.data(), size);
        }
        std::string_view View() const { return std::string_view(data, size); }
    };

    void Append(const Piece& piece)
    {
        if (length + Piece::Block <= Capacity)
        {
            std::memcpy(data + length, piece.data, Piece::Block);
            length += piece.size;
        }
        else
            Append(piece.View());
    }

    template <size_t N> void AppendLiteral(const char (&text)[N])
    {
        static_assert(N - 1 <= Piece::Block);
        if (length + N - 1 <= Capacity)
        {
            std::memcpy(data + length, text, N - 1);
            length += N - 1;
        }
    }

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

    // Room for a few characters written in place (at most Piece::Block); Advance commits them.
    char* WriteArea() { return length + Piece::Block <= Capacity ? data + length : scratch; }
    void Advance(const char* end)
    {
        if (end >= data && end <= data + Capacity)
            length = static_cast<size_t>(end - data);
    }

    void AppendInteger(long long value)
    {
        length = static_cast<size_t>(std::to_chars(data + length, data + Capacity, value).ptr - data);
    }

    std::string_view View() const { return std::string_view(data, length); }

private:
    static constexpr size_t Capacity = 480;
    char data[Capacity];
    size_t length = 0;
    // Target of in-place writes once the buffer is full; never part of the text.
    char scratch[Piece::Block];
};

using Piece = TextBuffer::Piece;

// 10^k for every decimal exponent of a finite double, correctly rounded (std::pow is off by one
// unit in the last place for some of these on common libraries).
constexpr std::array<double, 309> Powers10 = {
    1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,
    1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,
    1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,
    1e48,  1e49,  1e50,  1e51,  1e52,  1e53,  1e54,  1e55,  1e56,  1e57,  1e58,  1e59,  1e60,  1e61,  1e62,  1e63,
    1e64,  1e65,  1e66,  1e67,  1e68,  1e69,  1e70,  1e71,  1e72,  1e73,  1e74,  1e75,  1e76,  1e77,  1e78,  1e79,
    1e80,  1e81,  1e82,  1e83,  1e84,  1e85,  1e86,  1e87,  1e88,  1e89,  1e90,  1e91,  1e92,  1e93,  1e94,  1e95,
    1e96,  1e97,  1e98,  1e99,  1e100, 1e101, 1e102, 1e103, 1e104, 1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111,
    1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119, 1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127,
    1e128, 1e129, 1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142, 1e143,
    1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159,
    1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168, 1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175,
    1e176, 1e177, 1e178, 1e179, 1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191,
    1e192, 1e193, 1e194, 1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207,
    1e208, 1e209, 1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223,
    1e224, 1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254, 1e255,
    1e256, 1e257, 1e258, 1e259, 1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271,
    1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284, 1e285, 1e286, 1e287,
    1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299, 1e300, 1e301, 1e302, 1e303,
    1e304, 1e305, 1e306, 1e307, 1e308};

// floor(log10(a)) for a finite a >= 1, decided by comparing with the exact powers of ten: taken
// from std::log10 instead, rounding just below a power would move 999.9999999999999 into the next
// group and show it as "0.99 K".
int DecimalExponent(double a)
{
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
    // floor(binaryExponent × log10(2)); the true exponent is this or one more (the second test
    // guards the powers of ten that are rounded up).
    int exponent = (binaryExponent * 78913) >> 18;
    if (exponent < 308 && a >= Powers10[static_cast<size_t>(exponent) + 1])
        ++exponent;
    else if (a < Powers10[static_cast<size_t>(exponent)])
        --exponent;
    return exponent;
}

constexpr std::string_view MspaceClose = "</mspace>";

// The tags of one number text: the monospace span around digits, the decimal point standing
// between two spans, and the opening font-weight tag. The defaults are built once.
struct NumberTags
{
    Piece open;
    Piece close;
    Piece point;
    Piece weightOpen;

    NumberTags(bool mspace, float size, float fontWeight)
    {
        char buffer[64];
        if (mspace)
        {
            constexpr std::string_view head = "<mspace=";
            std::memcpy(buffer, head.data(), head.size());
            char* end = Format::WriteShortest(buffer + head.size(), buffer + 40, size);
            std::memcpy(end, "em>", 3);
            const std::string_view openText(buffer, static_cast<size_t>(end + 3 - buffer));
            open.Assign(openText);
            close.Assign(MspaceClose);
            point.Assign(std::string(MspaceClose) + "." + std::string(openText));
        }
        else
            point.Assign(".");
        constexpr std::string_view weightHead = "<font-weight=";
        std::memcpy(buffer, weightHead.data(), weightHead.size());
        char* end = Format::WriteShortest(buffer + weightHead.size(), buffer + 60, fontWeight);
        *end++ = '>';
        weightOpen.Assign(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    }
};

const NumberTags& DefaultNumberTags()
{
    static const NumberTags tags(true, 0.6f, 400.0f);
    return tags;
}

// Runs body with the prebuilt tags for the usual options, else with tags built for the call.
template <class Body> void WithTags(bool mspace, float size, float fontWeight, Body&& body)
{
    if (mspace && size == 0.6f && fontWeight == 400.0f)
        body(DefaultNumberTags());
    else
        body(NumberTags(mspace, size, fontWeight));
}

// A returned text from its appending form.
template <class Append> std::string Returned(Append&& append)
{
    std::string text;
    append(text);
    return text;
}

// The suffix table as pieces, for the fixed-size copies.
const std::array<Piece, CalcUtils::PrefixCount>& PrefixPieces()
{
    static const std::array<Piece, CalcUtils::PrefixCount> pieces = []
    {
        std::array<Piece, CalcUtils::PrefixCount> result;
        for (size_t i = 0; i < result.size(); ++i)
            result[i].Assign(CalcUtils::Prefix[i]);
        return result;
    }();
    return pieces;
}

// The words that stand for the digits of an infinite or not-a-number value.
std::string_view NonFiniteWord(double x)
{
    if (std::isnan(x))
        return "NaN";
    return x < 0 ? "-Infinity" : "Infinity";
}

// Writes truncated × 10^-decimals with exactly that many decimals, the point written as
// tags.point. |truncated| is at most 999. A cut that leaves zero shows no sign.
void AppendCutMantissa(TextBuffer& out, const NumberTags& tags, int truncated, int decimals)
{
    char* p = out.WriteArea();
    if (truncated < 0)
        *p++ = '-';
    const int magnitude = truncated < 0 ? -truncated : truncated;
    constexpr int Scales[] = {1, 10, 100};
    const int integer = magnitude / Scales[decimals];
    const int fraction = magnitude % Scales[decimals];
    if (integer >= 100)
        *p++ = static_cast<char>('0' + integer / 100);
    if (integer >= 10)
        *p++ = static_cast<char>('0' + integer / 10 % 10);
    *p++ = static_cast<char>('0' + integer % 10);
    out.Advance(p);
    if (decimals == 0)
        return;
    out.Append(tags.point);
    p = out.WriteArea();
    if (decimals == 2)
        *p++ = static_cast<char>('0' + fraction / 10);
    *p++ = static_cast<char>('0' + fraction % 10);
    out.Advance(p);
}

// The three significant digits of a finite x > 1000 in magnitude, rounded half away from zero,
// and its decimal exponent: 12345 gives 123 and 4.
void RoundToThreeDigits(double a, int& digits, int& exponent)
{
    exponent = DecimalExponent(a);
    const double scaled = a / Powers10[static_cast<size_t>(exponent) - 2]; // in [100, 1000)
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) > 1e-9)
    {
        digits = static_cast<int>(whole) + (fraction > 0.5 ? 1 : 0);
    }
    else
    {
        // Close to a tie the quotient's own rounding could decide it, so the value's decimal digits
        // do. Below 2^53 eighteen significant digits tell an exact tie from its neighbours; above,
        // a double can lie nearer a tie than they show, so all of its digits are written.
        const int precision = a < 9007199254740992.0 ? 17 : 766;
        char wide[800];
        char* wideEnd = std::to_chars(wide, wide + sizeof(wide), a, std::chars_format::scientific, precision).ptr;
        const char* e = std::find(wide, wideEnd, 'e');
        std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), wideEnd, exponent);
        digits = (wide[0] - '0') * 100 + (wide[2] - '0') * 10 + (wide[3] - '0') + (wide[4] >= '5' ? 1 : 0);
    }
    if (digits >= 1000)
    {
        digits /= 10;
        ++exponent;
    }
}

// x with the pattern "0.00e0": one integer digit, two decimals rounded half away from zero, the
// exponent without "+" and without leading zeros; the point written as tags.point.
void AppendScientific(TextBuffer& out, const NumberTags& tags, double x)
{
    if (!std::isfinite(x))
    {
        out.Append(NonFiniteWord(x));
        return;
    }
    int digits = 0;
    int exponent = 0;
    RoundToThreeDigits(std::fabs(x), digits, exponent);
    char* p = out.WriteArea();
    if (x < 0)
        *p++ = '-';
    *p++ = static_cast<char>('0' + digits / 100);
    out.Advance(p);
    out.Append(tags.point);
    p = out.WriteArea();
    *p++ = static_cast<char>('0' + digits / 10 % 10);
    *p++ = static_cast<char>('0' + digits % 10);
    *p++ = 'e';
    p = std::to_chars(p, p + 8, exponent).ptr;
    out.Advance(p);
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

void AppendUnitDigits(TextBuffer& out, long long units, const NumberTags& tags, bool isMs)
{
    out.Append(tags.open);
    if (isMs && units >= 0 && units < 10)
        out.Append('0');
    out.AppendInteger(units);
    out.Append(tags.close);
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

void AppendNumberWithTags(TextBuffer& out, double x, CalcUtils::NumberTypes notation, bool hideDecimal,
                          const NumberTags& tags)
{
    using NumberTypes = CalcUtils::NumberTypes;

    if (x == 0.0)
    {
        // The point of "0.00" stays inside the monospace span.
        out.Append(tags.open);
        if (hideDecimal)
            out.AppendLiteral("0");
        else
            out.AppendLiteral("0.00");
        out.Append(tags.close);
        out.Append(tags.weightOpen);
        out.AppendLiteral("</font-weight>");
        return;
    }

    const double a = std::fabs(x);
    const bool finite = std::isfinite(x);
    const bool standard = notation != NumberTypes::Scientific && notation != NumberTypes::Engineering;
    if (standard && a < 100.0 && hideDecimal)
    {
        out.AppendInteger(static_cast<long long>(std::floor(x)));
        return;
    }

    out.Append(tags.open);
    if (notation == NumberTypes::Scientific && !(a <= 1000.0))
    {
        AppendScientific(out, tags, x);
        out.Append(tags.close);
        return;
    }

    // Group index b: the largest with 1000^b <= a; 0 below 1000 and for non-finite values.
    const int b = finite && a >= 1000.0 ? DecimalExponent(a) / 3 : 0;
    if (finite)
    {
        // The mantissa cut (never rounded) to three significant digits, on the double product.
        const double m = x / Powers10[static_cast<size_t>(b) * 3];
        const double magnitude = std::fabs(m);
        const int decimals = 2 - (magnitude >= 10.0) - (magnitude >= 100.0);
        constexpr double Scales[] = {1.0, 10.0, 100.0};
        // The quotient can round up to 1000 for the largest doubles of a group; the cut of the
        // exact quotient is 999.
        const double truncated = std::clamp(std::trunc(m * Scales[decimals]), -999.0, 999.0);
        AppendCutMantissa(out, tags, static_cast<int>(truncated), decimals);
    }
    else
        out.Append(NonFiniteWord(x));

    if (notation == NumberTypes::Engineering && !(a <= 1000.0))
    {
        out.AppendLiteral("e");
        out.AppendInteger(3LL * b);
        out.Append(tags.close);
    }
    else if (!standard)
    {
        out.Append(PrefixPieces()[static_cast<size_t>(b)]);
        out.Append(tags.close);
    }
    else
    {
        out.Append(tags.close);
        out.Append(tags.weightOpen);
        out.Append(PrefixPieces()[static_cast<size_t>(b)]);
        out.AppendLiteral("</font-weight>");
    }
}

} // namespace

std::string CalcUtils::FormatNumber(double x, bool hideDecimal, float fontWeight, bool useMspace, float mspaceSize)
{
    return Returned([&](std::string& out) { AppendNumber(out, x, hideDecimal, fontWeight, useMspace, mspaceSize); });
}

std::string CalcUtils::FormatNumber(double x, NumberTypes notation, bool hideDecimal, float fontWeight, bool useMspace,
                                    float mspaceSize)
{
    return Returned([&](std::string& out)
                    { AppendNumber(out, x, notation, hideDecimal, fontWeight, useMspace, mspaceSize); });
}

std::string CalcUtils::FormatUnits(int units, bool mspace, float mspaceSize, bool isMs)
{
    return Returned([&](std::string& out) { AppendUnits(out, units, mspace, mspaceSize, isMs); });
}

std::string CalcUtils::FormatTime(double time, bool showDecimal, bool mspace, float mspaceSize, bool shortForm,
                                  bool absolutevalue, std::string_view colourOverride)
{
    return Returned(
        [&](std::string& out)
        { AppendTime(out, time, showDecimal, mspace, mspaceSize, shortForm, absolutevalue, colourOverride); });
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
    return Returned([&](std::string& out) { AppendProduction(out, production, invert); });
}

std::string CalcUtils::FormatProduction(double production, ValueDisplay display, NumberTypes notation, bool invert)
{
    return Returned([&](std::string& out) { AppendProduction(out, production, display, notation, invert); });
}

std::string CalcUtils::FormatTimeRemaining(double timeRemaining, bool showDecimal, bool shortForm, bool na)
{
    return Returned([&](std::string& out) { AppendTimeRemaining(out, timeRemaining, showDecimal, shortForm, na); });
}

std::string CalcUtils::FormatTimeRemaining(double timeRemaining, ValueDisplay display, bool showDecimal, bool shortForm,
                                           bool na)
{
    return Returned([&](std::string& out)
                    { AppendTimeRemaining(out, timeRemaining, display, showDecimal, shortForm, na); });
}

void CalcUtils::AppendNumber(std::string& out, double x, bool hideDecimal, float fontWeight, bool useMspace,
                             float mspaceSize)
{
    AppendNumber(out, x, StaticReferences::Notation(), hideDecimal, fontWeight, useMspace, mspaceSize);
}

void CalcUtils::AppendNumber(std::string& out, double x, NumberTypes notation, bool hideDecimal, float fontWeight,
                             bool useMspace, float mspaceSize)
{
    WithTags(useMspace, mspaceSize, fontWeight,
             [&](const NumberTags& tags)
             {
                 TextBuffer text;
                 AppendNumberWithTags(text, x, notation, hideDecimal, tags);
                 out.append(text.View());
             });
}

void CalcUtils::AppendUnits(std::string& out, int units, bool mspace, float mspaceSize, bool isMs)
{
    WithTags(mspace, mspaceSize, 400.0f,
             [&](const NumberTags& tags)
             {
                 TextBuffer text;
                 AppendUnitDigits(text, units, tags, isMs);
                 out.append(text.View());
             });
}

void CalcUtils::AppendTime(std::string& out, double time, bool showDecimal, bool mspace, float mspaceSize,
                           bool shortForm, bool absolutevalue, std::string_view colourOverride)
{
    if (std::isnan(time))
    {
        Engine::Log::Info("The value is NaN.");
        out += TextColourStrings::ColourRed;
        out += "NaN";
        out += TextColourStrings::EndColour;
        return;
    }
    // The largest span of 100 ns ticks a 64-bit count holds, in seconds.
    constexpr double LargestDuration = 922337203685.4775807;
    if (time > LargestDuration || time < -LargestDuration)
    {
        out += TextColourStrings::ColourRed;
        out += "Infinity";
        out += TextColourStrings::EndColour;
        return;
    }

    const TimeParts parts = SplitDuration(std::fabs(time));
    WithTags(
        mspace, mspaceSize, 400.0f,
        [&](const NumberTags& tags)
        {
            TextBuffer text;

            text.Append(tags.open);
            if (time < 0 && !absolutevalue)
                text.Append('-');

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
                AppendUnitDigits(text, unit.count, tags, false);
                text.Append(colourOverride);
                AppendUnitName(text, unit.shortName, unit.longName, unit.count, shortForm);
                text.Append("</color> ");
            }

            AppendUnitDigits(text, parts.seconds, tags, false);
            if (showDecimal && parts.milliseconds != 0)
            {
                // Hundredths, the point between the spans as in number texts.
                text.Append(tags.point);
                AppendUnitDigits(text, parts.milliseconds / 10, tags, true);
            }
            text.Append(colourOverride);
            AppendUnitName(text, "s", "Second", parts.seconds, shortForm);
            text.Append("</color> ");

            text.Append(tags.close);
            out.append(text.View());
        });
}

void CalcUtils::AppendProduction(std::string& out, double production, bool invert)
{
    AppendProduction(out, production, {StaticReferences::TimeScale(), StaticReferences::UseScaledTimeForValues()},
                     StaticReferences::Notation(), invert);
}

void CalcUtils::AppendProduction(std::string& out, double production, ValueDisplay display, NumberTypes notation,
                                 bool invert)
{
    if (display.TimeScale == 0.0f)
    {
        out += TextColourStrings::ColourRed;
        out += "N/A";
        out += TextColourStrings::EndColour;
        return;
    }
    if (!display.UseScaledTimeForValues)
    {
        const double scale = static_cast<double>(display.TimeScale);
        production = invert ? production / scale : production * scale;
    }
    AppendNumber(out, production, notation);
}

void CalcUtils::AppendTimeRemaining(std::string& out, double timeRemaining, bool showDecimal, bool shortForm, bool na)
{
    AppendTimeRemaining(out, timeRemaining, {StaticReferences::TimeScale(), StaticReferences::UseScaledTimeForValues()},
                        showDecimal, shortForm, na);
}

void CalcUtils::AppendTimeRemaining(std::string& out, double timeRemaining, ValueDisplay display, bool showDecimal,
                                    bool shortForm, bool na)
{
    if (display.TimeScale == 0.0f)
    {
        out += TextColourStrings::ColourRed;
        out += TextColourStrings::ColourRed;
        out += na ? "N/A" : "Infinity";
        out += TextColourStrings::EndColour;
        out += TextColourStrings::EndColour;
        return;
    }
    if (!display.UseScaledTimeForValues)
        timeRemaining /= static_cast<double>(display.TimeScale);
    AppendTime(out, timeRemaining, showDecimal, true, 0.6f, shortForm, true, TextColourStrings::ColourGrey);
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

int CalcUtils::PurchaseAmount(BuyMode mode, bool roundedBulkBuy, double currencyOwned, double baseCost, double exponent,
                              double currentLevel, double costMultiplier)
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
    return PurchaseAmount(StaticReferences::PurchaseMode(), StaticReferences::RoundedBulkBuy(), currencyOwned, baseCost,
                          exponent, currentLevel, costMultiplier);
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
