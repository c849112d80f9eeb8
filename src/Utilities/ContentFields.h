#pragma once

#include <string>
#include <string_view>

namespace Corvanta::Utilities
{

// The checks a content field carries. A content record lists its fields once, each with its check, the way save
// records list theirs in Fields():
//
//     template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
//     {
//         visit.Text("buildingName", self.buildingName);                  // present, a text, not empty
//         visit.Number("costExponent", self.costExponent, Above(1.0));    // present, finite, above 1
//         visit.Flag("creates", self.creates);                            // may be absent
//         visit.List("categories", self.categories);                      // nested records, each with its own list
//     }
//
// ContentAsset::ReadFields walks the list: every field the list does not name is an "unknown field", and a field
// whose type is wrong gets that one fault only.

// A text: what a missing one and an empty one are told (null: may be absent / may be empty).
struct TextCheck
{
    const char* missing = "missing";
    const char* empty = "must not be empty";
};
inline constexpr TextCheck NonEmpty{};
inline constexpr TextCheck OptionalText{nullptr, nullptr};

// A finite number, required unless `optional`, with a lower bound when `bounded`.
struct NumberCheck
{
    bool optional = false;
    bool bounded = false;
    double minimum = 0.0;
    bool strictly = false;
};
inline constexpr NumberCheck AnyNumber{};
inline constexpr NumberCheck OptionalNumber{true};
constexpr NumberCheck Above(double minimum, bool optional = false)
{
    return {optional, true, minimum, true};
}
constexpr NumberCheck AtLeast(double minimum, bool optional = false)
{
    return {optional, true, minimum, false};
}

// A name read into a value through `parse`, such as an unlock key: a present text that parses.
template <class T> struct NameCheck
{
    bool (*parse)(std::string_view, T&);
    const char* notText;  // the field is no text
    const char* notAName; // follows the quoted text that does not parse
};

} // namespace Corvanta::Utilities
