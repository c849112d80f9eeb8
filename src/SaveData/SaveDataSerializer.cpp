/*
 * Turns a save tree into JSON and back by walking the tree's own Fields templates with one of two
 * visitors, Writer or Reader. Both pick a branch by member type at compile time and call
 * themselves again for nested records and map entries, so a new member of a supported type needs
 * no change here. Reading fills a fresh tree, and the first failure stops the visits that follow.
 * The tree is handed over only after the whole read has succeeded; otherwise the caller gets the
 * error text and no tree.
 */
#include "src/SaveData/SaveDataSerializer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Json.h"
#include "src/SaveData/SaveData.h"

namespace Corvanta::SaveData
{

namespace
{

using Json = nlohmann::json;

// Matches std::map with any comparator or allocator. Other containers do not match and would be
// taken for a Record.
template <class T> struct IsMap : std::false_type
{
};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type
{
};

// The language counts bool as integral. Leaving it out keeps the categories apart, so a flag is
// never treated as a number.
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;
// A long double fits no category and is stopped by the static_assert in Write and Read.
template <class T>
concept Floating = std::is_same_v<T, float> || std::is_same_v<T, double>;
template <class T>
concept Enumeration = std::is_enum_v<T>;
template <class T>
concept Dictionary = IsMap<T>::value;
// Any class left over counts as a record and must offer Fields. A std::vector member would pass
// this test and then fail to compile at the Fields call.
template <class T>
concept Record = std::is_class_v<T> && !std::is_same_v<T, std::string> && !IsMap<T>::value;

// JSON has no infinities or not-a-number; an overflowed amount must still come back as it was instead of
// turning the whole save unreadable, so these are written as text.
constexpr const char* PositiveInfinityText = "Infinity";
constexpr const char* NegativeInfinityText = "-Infinity";
constexpr const char* NotANumberText = "NaN";

// JSON member names are text, so an enumeration key with number 3 becomes "3", and ReadKey turns
// it back. Plain integer keys are not supported: they do not convert to the returned string, so
// such a map fails to compile.
template <class T> std::string KeyText(const T& key)
{
    if constexpr (Enumeration<T>)
    {
        return std::to_string(static_cast<std::underlying_type_t<T>>(key));
    }
    else
    {
        return key;
    }
}

// Fills one JSON object, which it points to but does not own. Write creates a new Writer for each
// nested record, so no state has to be restored afterwards.
class Writer
{
public:
    explicit Writer(Json& target) : object(&target) {}

    template <class T> void operator()(const char* name, const T& field) { (*object)[name] = Write(field); }

    // The setter is ignored; it is a parameter so that the same Fields call also compiles with
    // Reader, which needs it.
    template <class R, class Getter, class Setter> void Property(const char* name, const R& self, Getter get, Setter)
    {
        (*object)[name] = Write((self.*get)());
    }

    template <class T> static Json Write(const T& value)
    {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || Integer<T>)
        {
            return Json(value);
        }
        else if constexpr (Floating<T>)
        {
            return WriteFloating(value);
        }
        else if constexpr (Enumeration<T>)
        {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        }
        else if constexpr (Dictionary<T>)
        {
            // Starting from an explicit object makes an empty map come out as {}. A default Json
            // is null, which ReadDictionary would refuse. The record branch below does the same
            // for the same reason.
            Json entries = Json::object();
            for (const auto& [key, entry] : value)
            {
                entries[KeyText(key)] = Write(entry);
            }
            return entries;
        }
        else
        {
            static_assert(Record<T>);
            Json members = Json::object();
            Writer writer(members);
            T::Fields(value, writer);
            return members;
        }
    }

private:
    template <class T> static Json WriteFloating(T value)
    {
        if (std::isnan(value))
        {
            return NotANumberText;
        }
        if (std::isinf(value))
        {
            return value > 0 ? PositiveInfinityText : NegativeInfinityText;
        }
        // Widening a float directly would put 0.9f into the file as 0.8999999761581421. Going
        // through its shortest text yields the double nearest to 0.9 instead.
        if constexpr (std::is_same_v<T, float>)
        {
            // The shortest text that reads back as the same float, so 0.9 stays 0.9 in the file.
            char buffer[32];
            // The shortest text of a float takes well under 32 characters, so the error code is
            // not looked at.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
            // Should the parse below deliver nothing, this stays 0.0 and the comparison falls back
            // to the exact value.
            double widened = 0.0;
            std::from_chars(buffer, end, widened);
            // Reading goes through a double; should that ever round differently, store the exact value instead.
            return static_cast<float>(widened) == value ? widened : static_cast<double>(value);
        }
        else
        {
            return value;
        }
    }

    Json* object;
};

// One Reader serves the whole tree. object points to the JSON object of the record being filled,
// path holds the names leading to the current value, and error keeps the first failure, after
// which no further member is visited.
class Reader
{
public:
    explicit Reader(const Json& source) : object(&source) {}

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    template <class T> void operator()(const char* name, T& field)
    {
        if (Failed())
        {
            return;
        }
        const auto found = object->find(name);
        if (found == object->end())
        {
            return; // stored by an earlier version: the default stays
        }
        // The result of Read is not needed here, because a failure is remembered in error. Fail
        // copies the path at once, so popping it afterwards loses nothing.
        path.emplace_back(name);
        Read(*found, field);
        path.pop_back();
    }

    // Reads into a local first and stores through the record's setter, so the record's own rule
    // applies to stored values too. The setter is not called when the member is missing or
    // unreadable.
    template <class R, class Getter, class Setter> void Property(const char* name, R& self, Getter, Setter set)
    {
        double value = 0.0;
        const auto found = object->find(name);
        if (Failed() || found == object->end())
        {
            return;
        }
        path.emplace_back(name);
        if (Read(*found, value))
        {
            (self.*set)(value);
        }
        path.pop_back();
    }

    // Returns false exactly when error is set. A record may then be partly filled, which is why
    // reading works on a tree that can be thrown away.
    template <class T> bool Read(const Json& value, T& field)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            if (!value.is_boolean())
            {
                return Fail("expected true or false");
            }
            field = value.get<bool>();
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            // Null counts as an empty text. For the other types it is a failure.
            if (value.is_null())
            {
                field.clear();
            }
            else if (value.is_string())
            {
                field = value.get<std::string>();
            }
            else
            {
                return Fail("expected a text");
            }
        }
        else if constexpr (Integer<T>)
        {
            return ReadInteger(value, field);
        }
        else if constexpr (Floating<T>)
        {
            return ReadFloating(value, field);
        }
        else if constexpr (Enumeration<T>)
        {
            // Any number of the enumeration's own range is kept, known member or not; readers decide.
            std::underlying_type_t<T> number{};
            if (!ReadInteger(value, number))
            {
                return false;
            }
            field = static_cast<T>(number);
        }
        else if constexpr (Dictionary<T>)
        {
            return ReadDictionary(value, field);
        }
        else
        {
            static_assert(Record<T>);
            if (!value.is_object())
            {
                return Fail("expected an object");
            }
            // The nested Fields call uses this same Reader, so object must point to the nested
            // value meanwhile. Without putting it back, the outer record's remaining members would
            // be looked up in the nested object.
            const Json* outer = object;
            object = &value;
            T::Fields(field, *this);
            object = outer;
        }
        return !Failed();
    }

private:
    template <class T> bool ReadInteger(const Json& value, T& field)
    {
        using Limits = std::numeric_limits<T>;
        // The unsigned test comes first because is_number_integer is true for unsigned values as
        // well. Comparing as 64-bit unsigned avoids wrapping: for an int field, 3000000000 exceeds
        // 2147483647 and fails instead of turning negative.
        if (value.is_number_unsigned())
        {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Limits::max()))
            {
                return Fail("number out of range");
            }
            field = static_cast<T>(number);
        }
        else if (value.is_number_integer())
        {
            const auto number = value.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(Limits::min()) || number > static_cast<std::int64_t>(Limits::max()))
            {
                return Fail("number out of range");
            }
            field = static_cast<T>(number);
        }
        else if (value.is_number_float())
        {
            // JSON has one number type: 3.0 or 1e3 is a whole number too.
            const double number = value.get<double>();
            // 2.5 truncates to 2 and is refused. The finite test is needed because truncating an
            // infinity gives the same infinity.
            if (!std::isfinite(number) || std::trunc(number) != number)
            {
                return Fail("expected a whole number");
            }
            // -min is max + 1, a power of two that a double holds exactly.
            constexpr double upperEdge = -static_cast<double>(Limits::min());
            // For a 32-bit field the edge is 2147483648. Comparing with max would not do for 64
            // bits, as max rounds up to the edge itself when converted to double.
            if (number < static_cast<double>(Limits::min()) || number >= upperEdge)
            {
                return Fail("number out of range");
            }
            field = static_cast<T>(number);
        }
        else
        {
            return Fail("expected a whole number");
        }
        return true;
    }

    template <class T> bool ReadFloating(const Json& value, T& field)
    {
        // Exactly the three texts Writer produces are accepted; a quoted number such as "5" is
        // not.
        if (value.is_string())
        {
            const auto& text = value.get_ref<const std::string&>();
            if (text == PositiveInfinityText)
            {
                field = std::numeric_limits<T>::infinity();
            }
            else if (text == NegativeInfinityText)
            {
                field = -std::numeric_limits<T>::infinity();
            }
            else if (text == NotANumberText)
            {
                field = std::numeric_limits<T>::quiet_NaN();
            }
            else
            {
                return Fail("expected a number");
            }
            return true;
        }
        if (!value.is_number())
        {
            return Fail("expected a number");
        }
        const double number = value.get<double>();
        // The parser turns a number beyond the double range into an infinity.
        if (!std::isfinite(number))
        {
            return Fail("number out of range");
        }
        if constexpr (std::is_same_v<T, float>)
        {
            // Texts such as 3.4028235e38 round to the largest float; anything beyond that rounding is too large.
            constexpr double largest = std::numeric_limits<float>::max();
            constexpr double roundingEdge = largest + 0x1p103; // half a unit in the last place of the largest float
            if (std::fabs(number) >= roundingEdge)
            {
                return Fail("number out of range");
            }
            // 3.4028235e38 lies slightly above the largest float, and converting a double beyond
            // the float range is undefined, so it is pulled back first. copysign keeps a negative
            // amount negative.
            const double clamped = std::fabs(number) > largest ? std::copysign(largest, number) : number;
            field = static_cast<float>(clamped);
        }
        else
        {
            field = number;
        }
        return true;
    }

    template <class K> bool ReadKey(const std::string& text, K& key)
    {
        if constexpr (Enumeration<K>)
        {
            std::underlying_type_t<K> number{};
            const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
            // from_chars stops at the first unsuitable character and still reports success, so
            // "12x" is caught only by comparing end with the end of the text.
            if (code != std::errc() || end != text.data() + text.size() || text.empty())
            {
                return Fail("key \"" + text + "\" is not a whole number in range");
            }
            key = static_cast<K>(number);
        }
        else
        {
            key = text;
        }
        return true;
    }

    // Collects the entries aside and moves them in at the end. On success they replace whatever
    // the field held; on failure the field is unchanged.
    template <class K, class V, class C, class A> bool ReadDictionary(const Json& value, std::map<K, V, C, A>& field)
    {
        if (!value.is_object())
        {
            return Fail("expected an object");
        }
        std::map<K, V, C, A> entries;
        for (const auto& [keyText, entryValue] : value.items())
        {
            K key{};
            // A bad key is reported under the map's own path, since the message already quotes the
            // key.
            if (!ReadKey(keyText, key))
            {
                return false;
            }
            // A record entry starts from its own defaults, so members missing from a stored entry
            // keep them.
            V entry{};
            path.emplace_back(keyText);
            const bool read = Read(entryValue, entry);
            path.pop_back();
            if (!read)
            {
                return false;
            }
            // Two texts can mean one key: "07" and "7" both give 7. The object is walked in sorted
            // order, so the entry under "7" comes later and wins.
            entries.insert_or_assign(std::move(key), std::move(entry));
        }
        field = std::move(entries);
        return true;
    }

    // Records only the first failure and returns false, so callers can return its result directly.
    // With SavedPreferences and BuyMode on the path, the text begins "SavedPreferences.BuyMode: ";
    // with an empty path it begins "Data: ".
    bool Fail(const std::string& reason)
    {
        if (error.empty())
        {
            for (const auto& name : path)
            {
                error += (error.empty() ? "" : ".") + name;
            }
            error = (error.empty() ? std::string("Data") : error) + ": " + reason;
        }
        return false;
    }

    const Json* object;
    std::vector<std::string> path;
    std::string error;
};

} // namespace

Json SaveDataSerializer::ToJson(const SaveData& tree)
{
    return Writer::Write(tree);
}

SaveDataSerializer::ReadResult SaveDataSerializer::FromJson(const Json& data)
{
    ReadResult result;
    auto tree = std::make_unique<SaveData>();
    Reader reader(data);
    // Reader starts with the root as its object, but Read checks that the root is an object before
    // any member is looked up.
    if (reader.Read(data, *tree))
    {
        result.Tree = std::move(tree);
    }
    else
    {
        result.Error = reader.Error();
    }
    return result;
}

std::string SaveDataSerializer::ToText(const SaveData& tree)
{
    return Engine::Json::Dump(ToJson(tree));
}

SaveDataSerializer::ReadResult SaveDataSerializer::FromText(std::string_view text)
{
    Json data;
    std::string error;
    // A parse failure gets the same "Data" prefix that Fail uses for the root, so both kinds of
    // error read alike.
    if (!Engine::Json::TryParse(text, data, &error, MaxDepth))
    {
        return {nullptr, "Data: not valid JSON: " + error};
    }
    return FromJson(data);
}

} // namespace Corvanta::SaveData
