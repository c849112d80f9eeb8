#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Corvanta::Utilities
{

// Culture-independent number texts and composite formatting ("{0}", "{1:N2}", "{2:P0}").
// Every number uses "." as the decimal point, "," between digit groups and "-" for negatives,
// whatever the process locale says.
//
// Supported items: "{i}" plain text of the argument (a double is written in the shortest form with at
// most 15 significant digits, a float with at most 7), "{i:Nk}" rounded to k decimals with digit groups,
// "{i:Fk}" the same without groups, "{i:Pk}" the value times 100 with k decimals, groups and a
// trailing "%", and "{i:Dk}" an integer padded with leading zeros to k digits. "{{" and "}}" write
// single braces. Rounding is half away from zero on the exact value of the number.
class Format
{
public:
    // One argument of Composite; converts implicitly from numbers, texts and bools.
    class Argument
    {
    public:
        Argument(double value) : kind(Kind::Double), doubleValue(value) {}
        Argument(float value) : kind(Kind::Float), floatValue(value) {}
        Argument(int value) : kind(Kind::Signed), signedValue(value) {}
        Argument(long value) : kind(Kind::Signed), signedValue(value) {}
        Argument(long long value) : kind(Kind::Signed), signedValue(value) {}
        Argument(unsigned value) : kind(Kind::Unsigned), unsignedValue(value) {}
        Argument(unsigned long value) : kind(Kind::Unsigned), unsignedValue(value) {}
        Argument(unsigned long long value) : kind(Kind::Unsigned), unsignedValue(value) {}
        Argument(bool value) : kind(Kind::Bool), boolValue(value) {}
        Argument(std::string_view value) : kind(Kind::Text), textValue(value) {}
        Argument(const std::string& value) : kind(Kind::Text), textValue(value) {}
        Argument(const char* value) : kind(Kind::Text), textValue(value ? value : "") {}

        // Appends the argument's text for one format specifier ("" for the plain form).
        void AppendTo(std::string& out, std::string_view specifier) const;

    private:
        enum class Kind
        {
            Double,
            Float,
            Signed,
            Unsigned,
            Bool,
            Text
        };
        Kind kind;
        union
        {
            double doubleValue;
            float floatValue;
            long long signedValue;
            unsigned long long unsignedValue;
            bool boolValue;
        };
        std::string_view textValue;
    };

    // Fills the items of pattern with the arguments in order. A malformed pattern, an unknown
    // specifier or an index without an argument is a programming fault: std::invalid_argument.
    static std::string Composite(std::string_view pattern, std::initializer_list<Argument> arguments);

    template <class... Arguments> static std::string Composite(std::string_view pattern, const Arguments&... arguments)
    {
        return Composite(pattern, {Argument(arguments)...});
    }

    // The same text added to the end of out (a malformed pattern may leave part of it there).
    static void AppendComposite(std::string& out, std::string_view pattern, std::initializer_list<Argument> arguments);

    template <class... Arguments>
    static void AppendComposite(std::string& out, std::string_view pattern, const Arguments&... arguments)
    {
        AppendComposite(out, pattern, {Argument(arguments)...});
    }

    // "{0:Nk}": grouped, k decimals.
    static std::string Number(double value, int decimals);
    // "{0:Fk}": ungrouped, k decimals.
    static std::string Fixed(double value, int decimals);
    // "{0:Pk}": value × 100, grouped, k decimals, then "%".
    static std::string Percent(double value, int decimals);
    // "{0}" of a double or float: the shortest text that reads back as the value rounded to at most
    // DoubleDigits (FloatDigits) significant digits; "NaN", "Infinity" and "-Infinity" otherwise.
    static std::string Shortest(double value);
    static std::string Shortest(float value);
    static constexpr int DoubleDigits = 15;
    static constexpr int FloatDigits = 7;
    // The same for a finite value, written into [first, last) (ShortestBufferSize is room enough); returns the end.
    static char* WriteShortest(char* first, char* last, double value);
    static char* WriteShortest(char* first, char* last, float value);
    static constexpr int ShortestBufferSize = 32;

    // Appending forms of the above, for callers that assemble larger texts without temporaries.
    static void AppendNumber(std::string& out, double value, int decimals);
    static void AppendFixed(std::string& out, double value, int decimals);
    static void AppendPercent(std::string& out, double value, int decimals);
    static void AppendShortest(std::string& out, double value);
    static void AppendShortest(std::string& out, float value);
    static void AppendInteger(std::string& out, long long value);

    // Largest k accepted by the N, F, P and D specifiers.
    static constexpr int MaxDecimals = 99;
};

} // namespace Corvanta::Utilities
