/*
 * Turns numbers, bools and texts into characters appended to a string the caller owns.
 * AppendComposite walks a pattern, copies its plain characters and hands each item's specifier to
 * the chosen argument, whose AppendTo picks a writer by kind and letter. Floating values with a
 * letter meet in AppendDecimal, whole numbers with a letter in AppendIntegerSpecifier, and plain
 * floating values in WriteShortest. The digits come from std::to_chars, which ignores the locale;
 * signs, grouping and percent marks are added around them. No state is kept between calls, and bad
 * patterns or specifiers throw std::invalid_argument.
 */
#include "src/Utilities/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Corvanta::Utilities
{

namespace
{

// Room for the integer digits of the largest double (309), a point and MaxDecimals + 2 decimals.
constexpr size_t FixedBufferSize = 420;

// True when |magnitude| lies exactly halfway between two neighbours with `decimals` places:
// then magnitude × 2^(decimals + 1) is an odd whole number.
bool IsTie(double magnitude, int decimals)
{
    // Scaling by a power of two loses no digits, so the test is exact: 0.125 at 2 decimals becomes
    // 1, which is odd and a tie, while 0.25 becomes 2 and is not. A result that overflows belongs
    // to a huge whole number, which cannot be a tie.
    const double scaled = std::ldexp(magnitude, decimals + 1);
    if (!std::isfinite(scaled) || scaled != std::floor(scaled))
        return false;
    return std::fmod(scaled, 2.0) == 1.0;
}

// Writes a finite, non-negative magnitude with exactly `decimals` places, rounded half away from
// zero (std::to_chars alone rounds exact ties to even). Returns the end of the text.
char* WriteFixedMagnitude(char* first, char* last, double magnitude, int decimals)
{
    // One step above the tie is enough to make std::to_chars round up, so 0.125 at 2 decimals
    // gives 0.13 instead of 0.12.
    if (IsTie(magnitude, decimals))
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    return std::to_chars(first, last, magnitude, std::chars_format::fixed, decimals).ptr;
}

bool AllZeroDigits(std::string_view digits)
{
    // Empty text counts as all zeros, which a value written without decimals relies on for its
    // fraction.
    for (char c : digits)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

void AppendGrouped(std::string& out, std::string_view integerDigits)
{
    const size_t count = integerDigits.size();
    for (size_t i = 0; i < count; ++i)
    {
        // A comma goes before a digit when a multiple of three digits remains, itself included:
        // 1234567 gets one at 6 and 3 remaining, giving 1,234,567.
        if (i != 0 && (count - i) % 3 == 0)
            out.push_back(',');
        out.push_back(integerDigits[i]);
    }
}

bool AppendNonFinite(std::string& out, double value)
{
    // Returning true tells the caller that the text is complete, so no grouping, decimals or
    // percent sign follow.
    if (std::isnan(value))
    {
        out += "NaN";
        return true;
    }
    if (std::isinf(value))
    {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// The shared body of N, F and P for doubles. percentShift is 2 for P (the decimal point moves two
// places on the exact value, so 0.125 at P1 is exactly 12.5), else 0.
void AppendDecimal(std::string& out, double value, int decimals, bool grouped, int percentShift)
{
    if (AppendNonFinite(out, value))
        return;
    std::array<char, FixedBufferSize> buffer;
    // The sign is dropped here and decided after rounding, since only the rounded digits show
    // whether the result is zero.
    char* end =
        WriteFixedMagnitude(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), decimals + percentShift);
    std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));

    const size_t point = text.find('.');
    std::string integerDigits(text.substr(0, point));
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (percentShift > 0)
    {
        // Moves the first two decimals over to the integer part. 0.125 at P1 is written as 0.125,
        // becomes 012 and 5, and ends as 12.5%. The fraction has at least percentShift digits
        // because that many extra were requested above.
        integerDigits.append(fraction.substr(0, static_cast<size_t>(percentShift)));
        fraction.remove_prefix(static_cast<size_t>(percentShift));
        const size_t firstNonZero = integerDigits.find_first_not_of('0');
        // Strips the leading zeros left by the move but keeps one digit when all are zero, so 000
        // becomes 0.
        integerDigits.erase(0, firstNonZero == std::string::npos ? integerDigits.size() - 1 : firstNonZero);
    }

    // A value that rounds to zero shows no sign: "-0.00" reads as a fault to the player.
    if (std::signbit(value) && !(AllZeroDigits(integerDigits) && AllZeroDigits(fraction)))
        out.push_back('-');
    if (grouped)
        AppendGrouped(out, integerDigits);
    else
        out += integerDigits;
    if (!fraction.empty())
    {
        out.push_back('.');
        out += fraction;
    }
    if (percentShift > 0)
        out.push_back('%');
}

void AppendUnsignedDigits(std::string& out, unsigned long long magnitude, int minimumDigits)
{
    // The largest 64-bit value has 20 digits, so 24 characters suffice; padding goes straight to
    // out and needs no room here.
    std::array<char, 24> buffer;
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    const int length = static_cast<int>(end - buffer.data());
    for (int i = length; i < minimumDigits; ++i)
        out.push_back('0');
    out.append(buffer.data(), end);
}

// N, F, P and D of a whole number, written from its exact digits.
void AppendIntegerSpecifier(std::string& out, bool negative, unsigned long long magnitude, char letter, int digits)
{
    if (negative && magnitude != 0)
        out.push_back('-');
    if (letter == 'D')
    {
        // The minus sign is already written and does not count towards the width: -5 at D3 gives
        // -005.
        AppendUnsignedDigits(out, magnitude, digits);
        return;
    }
    std::string integerDigits;
    AppendUnsignedDigits(integerDigits, magnitude, 1);
    // Multiplying by 100 as text cannot overflow, whatever the magnitude. Zero is left alone so
    // that it reads 0% and not 000%.
    if (letter == 'P' && magnitude != 0)
        integerDigits += "00";
    if (letter == 'F')
        out += integerDigits;
    else
        AppendGrouped(out, integerDigits);
    if (digits > 0)
    {
        out.push_back('.');
        out.append(static_cast<size_t>(digits), '0');
    }
    if (letter == 'P')
        out.push_back('%');
}

struct Specifier
{
    char letter = 0; // 0 for the plain form
    int digits = 0;
    // Tells an explicit precision of 0 from none at all: N0 shows no decimals, while N falls back
    // to two.
    bool digitsGiven = false;
};

Specifier ParseSpecifier(std::string_view text)
{
    Specifier result;
    if (text.empty())
        return result;
    char letter = text[0];
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter != 'N' && letter != 'F' && letter != 'P' && letter != 'D')
        throw std::invalid_argument("unsupported format specifier: " + std::string(text));
    result.letter = letter;
    text.remove_prefix(1);
    if (!text.empty())
    {
        int digits = 0;
        auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
        // std::from_chars accepts a minus sign and stops quietly at the first character that
        // doesn't fit, so negative values and leftovers such as the x in N2x are rejected here.
        if (error != std::errc() || ptr != text.data() + text.size() || digits < 0 || digits > Format::MaxDecimals)
            throw std::invalid_argument("bad precision in format specifier: " + std::string(text));
        result.digits = digits;
        result.digitsGiven = true;
    }
    return result;
}

} // namespace

void Format::Argument::AppendTo(std::string& out, std::string_view specifierText) const
{
    // Parsed before the kind is looked at, so an unsupported specifier throws even for texts and
    // bools, which otherwise ignore it.
    const Specifier specifier = ParseSpecifier(specifierText);
    // .NET-style defaults when no precision is given: two decimals, D without padding.
    const int digits = specifier.digitsGiven ? specifier.digits : (specifier.letter == 'D' ? 0 : 2);

    switch (kind)
    {
    case Kind::Text:
        out += textValue;
        return;
    case Kind::Bool:
        out += boolValue ? "True" : "False";
        return;
    case Kind::Signed:
    {
        const bool negative = signedValue < 0;
        // Negating in unsigned arithmetic also works for the lowest long long, whose magnitude of
        // 2^63 has no signed counterpart.
        const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(signedValue)
                                                      : static_cast<unsigned long long>(signedValue);
        if (specifier.letter == 0)
            AppendInteger(out, signedValue);
        else
            AppendIntegerSpecifier(out, negative, magnitude, specifier.letter, digits);
        return;
    }
    case Kind::Unsigned:
        if (specifier.letter == 0)
            AppendUnsignedDigits(out, unsignedValue, 1);
        else
            AppendIntegerSpecifier(out, false, unsignedValue, specifier.letter, digits);
        return;
    case Kind::Double:
    case Kind::Float:
    {
        if (specifier.letter == 0)
        {
            // A float keeps its own path because widening exposes its binary noise: 0.1f would
            // then show as 0.100000001490116.
            if (kind == Kind::Float)
                AppendShortest(out, floatValue);
            else
                AppendShortest(out, doubleValue);
            return;
        }
        // Widening a float is exact, so the rounding below still works on its true value.
        const double value = kind == Kind::Float ? static_cast<double>(floatValue) : doubleValue;
        switch (specifier.letter)
        {
        case 'N':
            AppendNumber(out, value, digits);
            return;
        case 'F':
            AppendFixed(out, value, digits);
            return;
        case 'P':
            AppendPercent(out, value, digits);
            return;
        default:
            throw std::invalid_argument("format specifier D needs a whole number");
        }
    }
    }
}

std::string Format::Composite(std::string_view pattern, std::initializer_list<Argument> arguments)
{
    std::string out;
    out.reserve(pattern.size() + 16 * arguments.size());
    AppendComposite(out, pattern, arguments);
    return out;
}

void Format::AppendComposite(std::string& out, std::string_view pattern, std::initializer_list<Argument> arguments)
{
    size_t i = 0;
    while (i < pattern.size())
    {
        const char c = pattern[i];
        if (c == '}')
        {
            // A doubled brace is consumed as a pair, so its second half is never taken for the
            // start or end of an item.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}')
            {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw std::invalid_argument("unmatched '}' in format pattern");
        }
        if (c != '{')
        {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{')
        {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so neither an index nor a specifier can contain
        // one.
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos)
            throw std::invalid_argument("unclosed '{' in format pattern");
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        const std::string_view indexText = item.substr(0, colon);
        const std::string_view specifier =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);

        size_t index = 0;
        auto [ptr, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must fill the whole text before the colon, so {}, { 0} and {0x} are all
        // refused; a minus sign fails too because the index is unsigned.
        if (indexText.empty() || error != std::errc() || ptr != indexText.data() + indexText.size())
            throw std::invalid_argument("bad format item: {" + std::string(item) + "}");
        if (index >= arguments.size())
            throw std::invalid_argument("format item without an argument: {" + std::string(item) + "}");
        // Arguments are looked up by index, so a pattern may repeat one, skip one or use them in
        // another order.
        arguments.begin()[index].AppendTo(out, specifier);
        i = close + 1;
    }
}

std::string Format::Number(double value, int decimals)
{
    std::string out;
    AppendNumber(out, value, decimals);
    return out;
}

std::string Format::Fixed(double value, int decimals)
{
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

std::string Format::Percent(double value, int decimals)
{
    std::string out;
    AppendPercent(out, value, decimals);
    return out;
}

std::string Format::Shortest(double value)
{
    std::string out;
    AppendShortest(out, value);
    return out;
}

std::string Format::Shortest(float value)
{
    std::string out;
    AppendShortest(out, value);
    return out;
}

void Format::AppendNumber(std::string& out, double value, int decimals)
{
    // Precision passed directly is clamped, whereas a specifier out of range throws. The clamp
    // also bounds the text in AppendDecimal: 309 integer digits, the point and at most 101
    // decimals make 411 characters, within its buffer of 420.
    AppendDecimal(out, value, std::clamp(decimals, 0, MaxDecimals), true, 0);
}

void Format::AppendFixed(std::string& out, double value, int decimals)
{
    AppendDecimal(out, value, std::clamp(decimals, 0, MaxDecimals), false, 0);
}

void Format::AppendPercent(std::string& out, double value, int decimals)
{
    AppendDecimal(out, value, std::clamp(decimals, 0, MaxDecimals), true, 2);
}

void Format::AppendShortest(std::string& out, double value)
{
    // Infinities and NaN are handled first, leaving WriteShortest the finite values it is meant
    // for.
    if (AppendNonFinite(out, value))
        return;
    std::array<char, ShortestBufferSize> buffer;
    out.append(buffer.data(), WriteShortest(buffer.data(), buffer.data() + buffer.size(), value));
}

void Format::AppendShortest(std::string& out, float value)
{
    if (AppendNonFinite(out, static_cast<double>(value)))
        return;
    std::array<char, ShortestBufferSize> buffer;
    out.append(buffer.data(), WriteShortest(buffer.data(), buffer.data() + buffer.size(), value));
}

namespace
{

// The significant digits of a text written by std::to_chars: every digit before the exponent but the leading zeros.
int SignificantDigits(const char* first, const char* last)
{
    int digits = 0;
    bool leading = true;
    for (const char* p = first; p != last && *p != 'e'; ++p)
    {
        // Skips the sign, the point and zeros before the first other digit, so -0.0012 counts 2.
        // Later zeros do count.
        if (*p < '0' || *p > '9' || (leading && *p == '0'))
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

// The shortest text of value that reads back as itself, unless that needs more than `limit` significant digits:
// then the shortest text of value rounded to `limit` of them, which cuts the noise of binary fractions
// (1.6400000000000001 is written 1.64).
template <class T> char* WriteAtMostDigits(char* first, char* last, T value, int limit)
{
    char* end = std::to_chars(first, last, value).ptr;
    if (!std::isfinite(value) || SignificantDigits(first, end) <= limit)
        return end;
    // Scientific form puts one digit before the point, so limit - 1 decimals give exactly limit
    // significant digits.
    std::array<char, 40> rounded;
    char* roundedEnd =
        std::to_chars(rounded.data(), rounded.data() + rounded.size(), value, std::chars_format::scientific, limit - 1)
            .ptr;
    T shorter = value;
    // Reading the rounded digits back and writing them again drops the padding zeros:
    // 1.64000000000000e+00 comes out as 1.64.
    if (std::from_chars(rounded.data(), roundedEnd, shorter).ec == std::errc())
        return std::to_chars(first, last, shorter).ptr;
    // Rounded past the largest finite value: the rounded digits themselves, without trailing zeros.
    char* exponent = std::find(rounded.data(), roundedEnd, 'e');
    char* digitsEnd = exponent;
    // The leading digit is not zero, so the loop stops before the front of the buffer. The largest
    // double ends up here and is written as 1.79769313486232e+308.
    while (digitsEnd[-1] == '0')
        --digitsEnd;
    if (digitsEnd[-1] == '.')
        --digitsEnd;
    char* out = std::copy(rounded.data(), digitsEnd, first);
    return std::copy(exponent, roundedEnd, out);
}

} // namespace

char* Format::WriteShortest(char* first, char* last, double value)
{
    return WriteAtMostDigits(first, last, value, DoubleDigits);
}

char* Format::WriteShortest(char* first, char* last, float value)
{
    return WriteAtMostDigits(first, last, value, FloatDigits);
}

void Format::AppendInteger(std::string& out, long long value)
{
    // A long long needs at most 19 digits and a sign, so 24 characters hold the lowest value too.
    std::array<char, 24> buffer;
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out.append(buffer.data(), end);
}

} // namespace Corvanta::Utilities
