#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/DataAssets.h"
#include "src/Utilities/ContentFields.h"

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvanta::Utilities
{

class ContentAsset;
namespace ContentFieldWalk
{
struct NoChecks
{
};
} // namespace ContentFieldWalk

// Reads one authored JSON file of content/ and collects its faults, so a loader lists every fault of a file at
// once and the game refuses to start with broken content. Each fault is one line that names the file, the asset
// and the field:
//     content/upgrades/research.json: asset 'TimeScaleI', field 'costMultiplier': must be above 1
//
// A loader reads like this:
//     ContentReader reader("content/foundation/buildings.json");
//     if (reader.LoadFile(Engine::Paths::ContentDirectory() / "foundation/buildings.json"))
//         for (ContentAsset& asset : reader.Assets("buildings"))    // a list of objects, each with a "name"
//         {
//             asset.AllowFields({"name", "baseCost", "kind"});       // any other field is a fault (typos)
//             double cost = asset.Number("baseCost", 10.0);          // absent: the default; wrong type: a fault
//             if (!(cost > 0)) asset.Fault("baseCost", "must be above 0");
//             Kind kind = asset.Enum("kind", Kind::Plain, KindNames); // a member name from a {name, value} table
//         }
//     if (!reader.Ok()) { reader.LogFaults(); return false; }      // load nothing from a broken file
//
// Every accessor returns its default after recording a fault, so reading simply goes on. Field names in faults
// are paths: "effectGroups[0].modifications[1].statType".
class ContentReader
{
public:
    // `file` is the name used in fault messages (conventionally "content/<path>").
    explicit ContentReader(std::string file);
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    // Reads and parses the file (nesting depth limited). False, with a fault, when it cannot be read or parsed.
    bool LoadFile(const std::filesystem::path& path);
    // The same from text (tests, or text read elsewhere).
    bool LoadText(std::string_view text);

    const std::string& File() const { return file; }
    // The parsed document; null before a successful load.
    const nlohmann::json& Root() const;

    // The root object as one asset named `assetName` (a file that holds a single asset; without a name its faults
    // read "<file>: field '<field>': ..."). A root that is not an object is a fault; the asset then reads defaults.
    ContentAsset RootAsset(std::string assetName = {});
    // The objects of the root's list `field`, each named by its own "name" field (or "<field>[i]" without one).
    // A missing field gives no assets and a fault when `required`; a root that is no object is a fault.
    std::vector<ContentAsset> Assets(std::string_view field, bool required = true);
    // Hands each asset of the list `field` named by one of `expected` to `read`, each name once: an asset without a
    // name, with another name ("name": `unknown`) or with a name already seen is a fault and left out, and so is
    // every expected name no asset carries. A field that is no list gives that one fault.
    void NamedAssets(std::string_view field, std::span<const std::string_view> expected, const std::string& unknown,
                     const std::function<void(ContentAsset&)>& read);

    // "<file>: <what>" for faults of the whole file.
    void FileFault(const std::string& what);
    // "<file>: asset '<asset>', field '<field>': <what>" ("<file>: field '<field>': <what>" for an empty asset).
    void Fault(const std::string& asset, const std::string& field, const std::string& what);

    bool Ok() const { return faults.empty(); }
    const std::vector<std::string>& Faults() const { return faults; }
    // Each fault as an error line of the engine's log.
    void LogFaults() const;
    static void LogFaults(const std::vector<std::string>& faults);

    // What every loader does with one file: parse `text` (named `file` in faults), call `read(reader, more...)` when
    // it parses, append the reader's faults to `faults`, and return what `read` returned (a default value when the
    // text did not parse).
    template <class Read, class... More>
    static auto ReadText(std::string_view text, const std::string& file, std::vector<std::string>& faults, Read&& read,
                         More&... more)
    {
        ContentReader reader(file);
        return reader.ReadLoaded(reader.LoadText(text), faults, read, more...);
    }
    // The same for content/<relative> under `contentDirectory`, named "content/<relative>" in faults.
    template <class Read, class... More>
    static auto ReadFile(const std::filesystem::path& contentDirectory, std::string_view relative,
                         std::vector<std::string>& faults, Read&& read, More&... more)
    {
        ContentReader reader("content/" + std::string(relative));
        return reader.ReadLoaded(reader.LoadFile(contentDirectory / relative), faults, read, more...);
    }

private:
    template <class Read, class... More>
    auto ReadLoaded(bool loaded, std::vector<std::string>& out, Read& read, More&... more)
    {
        using Result = std::invoke_result_t<Read&, ContentReader&, More&...>;
        if constexpr (std::is_void_v<Result>)
        {
            if (loaded)
                read(*this, more...);
            out.insert(out.end(), faults.begin(), faults.end());
        }
        else
        {
            Result result{};
            if (loaded)
                result = read(*this, more...);
            out.insert(out.end(), faults.begin(), faults.end());
            return result;
        }
    }

    std::string file;
    std::unique_ptr<nlohmann::json> root;
    std::vector<std::string> faults;
};

// One asset (a JSON object) of a content file, or an object nested in one (an effect group, a stat): typed reads
// of its fields with defaults, each type or value error recorded as a fault of the file.
class ContentAsset
{
public:
    // `object` must outlive the asset (it belongs to the reader's document); `path` prefixes the field names in
    // faults ("effectGroups[0]." for a nested object, empty for the asset itself).
    ContentAsset(ContentReader& reader, const nlohmann::json* object, std::string assetName, std::string path = {});

    // The asset's name as faults show it.
    const std::string& Name() const { return assetName; }
    const nlohmann::json* Object() const { return object; }

    bool Has(std::string_view field) const;
    // Present and a number: a value the checks after a read may look at (a missing or mistyped one has its fault).
    bool HasNumber(std::string_view field) const;
    // Every field not listed is a fault ("unknown field"), so a misspelt field is never silently ignored.
    void AllowFields(std::initializer_list<std::string_view> known);
    void AllowFields(const std::vector<std::string_view>& known);

    // Reads the record's ContentFields list (see ContentFields.h): any other field, except the asset's own
    // `identity` fields that the loader reads ("name" of a listed asset), is an unknown field. `after(asset,
    // record)` runs for the record and for each nested one it accepts, once its fields are read: the loader's
    // checks across records.
    template <class Record, class After = ContentFieldWalk::NoChecks>
    void ReadFields(Record& record, After&& after = {}, std::initializer_list<std::string_view> identity = {});
    // A fault when the field is absent ("missing"); true when present.
    bool Require(std::string_view field);

    // Typed reads: the field's value, or `fallback` when the field is absent or (with a fault) of the wrong type.
    std::string String(std::string_view field, std::string fallback = {});
    // A finite number.
    double Number(std::string_view field, double fallback);
    // A whole number within the range of int.
    int Int(std::string_view field, int fallback);
    bool Bool(std::string_view field, bool fallback);
    // A list of texts; absent: the fallback.
    std::vector<std::string> Strings(std::string_view field, std::vector<std::string> fallback = {});
    // A member name from a table of {name, value}; an unknown name is a fault that lists the known ones.
    template <class E, size_t N>
    E Enum(std::string_view field, E fallback, const std::array<std::pair<std::string_view, E>, N>& names)
    {
        std::vector<std::string_view> known;
        known.reserve(N);
        for (const auto& entry : names)
            known.push_back(entry.first);
        const std::optional<size_t> index = EnumIndex(field, known);
        return index ? names[*index].second : fallback;
    }
    // The objects of a list field, each a nested asset whose faults read "<field>[i].<member>". An absent field
    // gives none; an entry that is no object is a fault and is left out.
    std::vector<ContentAsset> Objects(std::string_view field);

    // The object `field` maps names to objects: each entry whose key is one of `names` goes to `read(index,
    // entry)`, an asset whose faults read "<field>.<key>.<member>". A key not among them is a fault (`unknown`), an
    // entry that is no object "must be an object", and each name the map lacks "<field>.<name>: missing". An
    // absent field is "missing"; one that is no object is `notAMap`, and nothing more is read.
    void NamedObjects(std::string_view field, std::span<const std::string_view> names, const std::string& unknown,
                      const std::string& notAMap, const std::function<void(size_t, ContentAsset&)>& read);

    // A fault about one field of this asset (the field name is prefixed with the nested path).
    void Fault(std::string_view field, const std::string& what);

    // The checked reads the field lists use.
    void ReadText(std::string_view field, std::string& out, const TextCheck& check);
    void ReadNumber(std::string_view field, double& out, const NumberCheck& check);
    void ReadTexts(std::string_view field, std::vector<std::string>& out, const char* emptyEntry);
    // The text of a present text field; a fault ("missing", or `notText`) and null otherwise.
    const std::string* RequiredText(std::string_view field, const char* notText);

private:
    const nlohmann::json* Find(std::string_view field) const;
    std::optional<size_t> EnumIndex(std::string_view field, const std::vector<std::string_view>& known);

    ContentReader* reader;
    const nlohmann::json* object;
    std::string assetName;
    std::string path;
};

// The first loaded asset of type T (the one asset a file loads), or nullptr before its content is loaded.
template <class T> T* LoadedAsset()
{
    const std::vector<T*> loaded = Engine::DataAssets::FindAll<T>();
    return loaded.empty() ? nullptr : loaded.front();
}

// A loader's checks across records, one callable per record type, for ContentAsset::ReadFields.
template <class... Check> struct ContentChecks : Check...
{
    using Check::operator()...;
};
template <class... Check> ContentChecks(Check...) -> ContentChecks<Check...>;

namespace ContentFieldWalk
{

// Collects the names a field list uses.
class FieldNames
{
public:
    std::vector<std::string_view> names;

    template <class... Rest> void Text(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void Number(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void Flag(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void WholeNumber(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void Texts(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void Enum(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void Name(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void NameList(std::string_view field, Rest&&...) { names.push_back(field); }
    template <class... Rest> void List(std::string_view field, Rest&&...) { names.push_back(field); }
};

// Reads each listed field of one asset with its check.
template <class After> class Reader
{
public:
    Reader(ContentAsset& asset, After& after) : asset(asset), after(after) {}

    void Text(std::string_view field, std::string& out, const TextCheck& check = NonEmpty)
    {
        asset.ReadText(field, out, check);
    }
    void Number(std::string_view field, double& out, const NumberCheck& check = AnyNumber)
    {
        asset.ReadNumber(field, out, check);
    }
    // A field the record keeps as a float, checked as the double it is written as.
    void Number(std::string_view field, float& out, const NumberCheck& check = AnyNumber)
    {
        double value = out;
        asset.ReadNumber(field, value, check);
        out = static_cast<float>(value);
    }
    void Flag(std::string_view field, bool& out) { out = asset.Bool(field, out); }
    void WholeNumber(std::string_view field, int& out) { out = asset.Int(field, out); }
    // A list of texts; `emptyEntry`, when given, is the fault for an empty one.
    void Texts(std::string_view field, std::vector<std::string>& out, const char* emptyEntry = nullptr)
    {
        asset.ReadTexts(field, out, emptyEntry);
    }
    template <class E, size_t N>
    void Enum(std::string_view field, E& out, const std::array<std::pair<std::string_view, E>, N>& names,
              bool required = false)
    {
        if (required && !asset.Require(field))
            return;
        out = asset.Enum(field, out, names);
    }
    template <class T> void Name(std::string_view field, T& out, const NameCheck<T>& check)
    {
        if (const std::string* text = asset.RequiredText(field, check.notText))
            Parse(field, *text, out, check);
    }
    // A list of names; each that does not parse is a fault and is left out.
    template <class T> void NameList(std::string_view field, std::vector<T>& out, const NameCheck<T>& check)
    {
        for (const std::string& text : asset.Strings(field))
        {
            T value{};
            if (Parse(field, text, value, check))
                out.push_back(value);
        }
    }
    template <class R> void List(std::string_view field, std::vector<R>& out)
    {
        for (ContentAsset& nested : asset.Objects(field))
        {
            R record{};
            nested.ReadFields(record, after);
            out.push_back(std::move(record));
        }
    }

private:
    template <class T> bool Parse(std::string_view field, const std::string& text, T& out, const NameCheck<T>& check)
    {
        if (check.parse(text, out))
            return true;
        asset.Fault(field, "'" + text + "' " + check.notAName);
        return false;
    }

    ContentAsset& asset;
    After& after;
};

} // namespace ContentFieldWalk

template <class Record, class After>
void ContentAsset::ReadFields(Record& record, After&& after, std::initializer_list<std::string_view> identity)
{
    ContentFieldWalk::FieldNames names;
    names.names.assign(identity.begin(), identity.end());
    Record::ContentFields(record, names);
    AllowFields(names.names);
    ContentFieldWalk::Reader<std::remove_reference_t<After>> reader(*this, after);
    Record::ContentFields(record, reader);
    if constexpr (std::is_invocable_v<After&, ContentAsset&, Record&>)
        after(*this, record);
}

} // namespace Corvanta::Utilities
