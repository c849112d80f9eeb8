/*
 * Parses one JSON document and serves typed, checked reads that record faults as text lines
 * instead of stopping at the first. ContentReader owns the document and the fault list; each
 * ContentAsset points to its reader and into that document, so it must not outlive the reader or a
 * later successful load, which replaces the document. Faults of assets and of objects nested in
 * them travel back to the reader, which adds the file and asset names. Loading comes first:
 * without a document, lists come back empty and typed reads give their fallbacks.
 */
#include "src/Utilities/ContentReader.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace Corvanta::Utilities
{

namespace
{

const nlohmann::json& NullJson()
{
    // The static gives Root() something to refer to when no document is loaded, and the reference
    // stays valid between calls.
    static const nlohmann::json null;
    return null;
}

std::string Joined(const std::vector<std::string_view>& names)
{
    std::string text;
    for (std::string_view name : names)
    {
        if (!text.empty())
            text += ", ";
        text += name;
    }
    return text;
}

} // namespace

ContentReader::ContentReader(std::string file) : file(std::move(file))
{
}

// Defined here because the header sees only json_fwd.hpp, and destroying the unique_ptr needs the
// complete json type.
ContentReader::~ContentReader() = default;

bool ContentReader::LoadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        FileFault("cannot be read");
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return LoadText(buffer.str());
}

bool ContentReader::LoadText(std::string_view text)
{
    // Parsing goes into a separate object, so a failed parse leaves root as it was: null on a
    // first load, the previous document on a later one.
    auto parsed = std::make_unique<nlohmann::json>();
    std::string error;
    if (!Engine::Json::TryParse(text, *parsed, &error))
    {
        FileFault("not valid JSON: " + error);
        return false;
    }
    root = std::move(parsed);
    return true;
}

const nlohmann::json& ContentReader::Root() const
{
    return root ? *root : NullJson();
}

ContentAsset ContentReader::RootAsset(std::string assetName)
{
    // With nothing loaded no fault is added here, since a failed load has recorded its own. The
    // asset then has a null object, which makes every field count as absent: typed reads give
    // fallbacks, while Require still faults.
    if (root && !root->is_object())
        FileFault("the file must hold one object");
    return ContentAsset(*this, root && root->is_object() ? root.get() : nullptr, std::move(assetName));
}

std::vector<ContentAsset> ContentReader::Assets(std::string_view field, bool required)
{
    std::vector<ContentAsset> assets;
    if (!root)
        return assets;
    if (!root->is_object())
    {
        FileFault("the file must hold one object");
        return assets;
    }
    const auto list = root->find(field);
    if (list == root->end())
    {
        if (required)
            FileFault("field '" + std::string(field) + "': missing");
        return assets;
    }
    if (!list->is_array())
    {
        FileFault("field '" + std::string(field) + "': must be a list of objects");
        return assets;
    }
    for (size_t i = 0; i < list->size(); ++i)
    {
        const nlohmann::json& entry = (*list)[i];
        std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        if (!entry.is_object())
        {
            FileFault("field '" + name + "': must be an object");
            continue;
        }
        // A missing, empty or non-text name keeps the indexed one, so a nameless third entry of
        // "buildings" appears in faults as buildings[2].
        if (auto found = entry.find("name");
            found != entry.end() && found->is_string() && !found->get_ref<const std::string&>().empty())
            name = found->get<std::string>();
        assets.emplace_back(*this, &entry, std::move(name));
    }
    return assets;
}

void ContentReader::NamedAssets(std::string_view field, std::span<const std::string_view> expected,
                                const std::string& unknown, const std::function<void(ContentAsset&)>& read)
{
    const nlohmann::json& document = Root();
    const std::string key(field);
    // Assets returns an empty vector for a missing list as well as for an empty one, so the
    // difference is noted here. An empty list must go on and report every expected name as
    // missing; a field that is no list stops at its one fault. The contains test has to precede
    // operator[], which must not be used on a const object with an absent key.
    const bool isList = document.is_object() && document.contains(key) && document[key].is_array();
    std::vector<ContentAsset> assets = Assets(field);
    if (!isList)
        return;
    std::set<std::string, std::less<>> seen;
    for (ContentAsset& asset : assets)
    {
        // Object() is not null here, because Assets hands out only entries that are objects.
        const auto name = asset.Object()->find("name");
        if (name == asset.Object()->end() || !name->is_string())
        {
            asset.Fault("name", "missing");
            continue;
        }
        const std::string& text = name->get_ref<const std::string&>();
        // Only expected names enter seen, and the first asset with a name wins. With A and B
        // expected and a list of A, A, C, read gets the first A, the second is a duplicate, C gets
        // the unknown fault, and the loop below reports B as missing.
        if (std::find(expected.begin(), expected.end(), text) == expected.end())
            asset.Fault("name", unknown);
        else if (!seen.insert(text).second)
            asset.Fault("name", "duplicate");
        else
            read(asset);
    }
    for (std::string_view name : expected)
        if (!seen.contains(name))
            Fault(std::string(name), "name", "missing");
}

void ContentReader::FileFault(const std::string& what)
{
    // Faults only accumulate: a later successful load does not clear them, so Ok() stays false
    // once anything has failed.
    faults.push_back(file + ": " + what);
}

void ContentReader::Fault(const std::string& asset, const std::string& field, const std::string& what)
{
    if (asset.empty())
        faults.push_back(file + ": field '" + field + "': " + what);
    else
        faults.push_back(file + ": asset '" + asset + "', field '" + field + "': " + what);
}

void ContentReader::LogFaults() const
{
    LogFaults(faults);
}

void ContentReader::LogFaults(const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults)
        Engine::Log::Error(fault);
}

ContentAsset::ContentAsset(ContentReader& reader, const nlohmann::json* object, std::string assetName, std::string path)
    : reader(&reader), object(object), assetName(std::move(assetName)), path(std::move(path))
{
}

// Null means the field is absent or the asset has no object, and callers treat both alike. A field
// written as JSON null is present, so it comes back non-null and fails the callers' type checks.
const nlohmann::json* ContentAsset::Find(std::string_view field) const
{
    if (!object)
        return nullptr;
    const auto found = object->find(field);
    return found == object->end() ? nullptr : &*found;
}

bool ContentAsset::Has(std::string_view field) const
{
    return Find(field) != nullptr;
}

bool ContentAsset::HasNumber(std::string_view field) const
{
    const nlohmann::json* value = Find(field);
    // The same test as in Number, so true means Number returns the field's own value and not the
    // fallback.
    return value && value->is_number() && std::isfinite(value->get<double>());
}

void ContentAsset::AllowFields(std::initializer_list<std::string_view> known)
{
    if (!object)
        return;
    for (auto it = object->begin(); it != object->end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            Fault(it.key(), "unknown field");
}

// Takes a vector because ReadFields gathers the names at run time from the record's field list.
void ContentAsset::AllowFields(const std::vector<std::string_view>& known)
{
    if (!object)
        return;
    for (auto it = object->begin(); it != object->end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            Fault(it.key(), "unknown field");
}

bool ContentAsset::Require(std::string_view field)
{
    // Only presence is tested; a value of the wrong type passes and is left to the read that
    // follows.
    if (Has(field))
        return true;
    Fault(field, "missing");
    return false;
}

std::string ContentAsset::String(std::string_view field, std::string fallback)
{
    const nlohmann::json* value = Find(field);
    if (!value)
        return fallback;
    if (!value->is_string())
    {
        Fault(field, "must be a text");
        return fallback;
    }
    return value->get<std::string>();
}

double ContentAsset::Number(std::string_view field, double fallback)
{
    const nlohmann::json* value = Find(field);
    if (!value)
        return fallback;
    // The type test must come first, since get<double> throws on a value that is not a number or
    // boolean.
    if (!value->is_number() || !std::isfinite(value->get<double>()))
    {
        Fault(field, "must be a finite number");
        return fallback;
    }
    return value->get<double>();
}

int ContentAsset::Int(std::string_view field, int fallback)
{
    const nlohmann::json* value = Find(field);
    if (!value)
        return fallback;
    // The parser stores non-negative integers as unsigned, so they are compared as unsigned. Read
    // as signed, 18446744073709551615 would typically become -1 and pass the range check.
    if (value->is_number_integer())
    {
        // Unsigned values above the signed range also land here as out of range.
        if (value->is_number_unsigned() ? value->get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                                        : value->get<long long>() >= INT_MIN && value->get<long long>() <= INT_MAX)
            return static_cast<int>(value->get<long long>());
    }
    else if (value->is_number_float())
    {
        const double number = value->get<double>();
        // A float without a fraction is accepted: 3.0 reads as 3, while 3.5 is a fault. The range
        // is checked before the cast because converting an out-of-range double to int is
        // undefined.
        if (std::isfinite(number) && number == std::floor(number) && number >= INT_MIN && number <= INT_MAX)
            return static_cast<int>(number);
    }
    Fault(field, "must be a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX));
    return fallback;
}

bool ContentAsset::Bool(std::string_view field, bool fallback)
{
    const nlohmann::json* value = Find(field);
    if (!value)
        return fallback;
    if (!value->is_boolean())
    {
        Fault(field, "must be true or false");
        return fallback;
    }
    return value->get<bool>();
}

std::vector<std::string> ContentAsset::Strings(std::string_view field, std::vector<std::string> fallback)
{
    const nlohmann::json* value = Find(field);
    if (!value)
        return fallback;
    // One entry that is no text rejects the whole list. An empty list passes, so [] gives an empty
    // result and not the fallback.
    const bool texts = value->is_array() && std::all_of(value->begin(), value->end(),
                                                        [](const nlohmann::json& entry) { return entry.is_string(); });
    if (!texts)
    {
        Fault(field, "must be a list of texts");
        return fallback;
    }
    std::vector<std::string> out;
    out.reserve(value->size());
    for (const nlohmann::json& entry : *value)
        out.push_back(entry.get<std::string>());
    return out;
}

// The index refers to known, which Enum builds in the order of its table, so it also picks the
// matching value there. An absent field gives no index and no fault; names must match exactly,
// including case.
std::optional<size_t> ContentAsset::EnumIndex(std::string_view field, const std::vector<std::string_view>& known)
{
    const nlohmann::json* value = Find(field);
    if (!value)
        return std::nullopt;
    if (value->is_string())
    {
        const std::string& name = value->get_ref<const std::string&>();
        for (size_t i = 0; i < known.size(); ++i)
            if (known[i] == name)
                return i;
        Fault(field, "unknown value '" + name + "' (one of: " + Joined(known) + ")");
        return std::nullopt;
    }
    Fault(field, "must be one of: " + Joined(known));
    return std::nullopt;
}

std::vector<ContentAsset> ContentAsset::Objects(std::string_view field)
{
    std::vector<ContentAsset> out;
    const nlohmann::json* value = Find(field);
    if (!value)
        return out;
    if (!value->is_array())
    {
        Fault(field, "must be a list of objects");
        return out;
    }
    for (size_t i = 0; i < value->size(); ++i)
    {
        // The index is the position in the JSON list, so entries left out do not shift the numbers
        // of later ones in faults.
        const std::string entryField = std::string(field) + "[" + std::to_string(i) + "]";
        const nlohmann::json& entry = (*value)[i];
        if (!entry.is_object())
        {
            Fault(entryField, "must be an object");
            continue;
        }
        // The path grows with each level while the asset name stays: "effectGroups[0]." plus
        // "modifications[1]" and a dot prefixes the fields of the inner object.
        out.emplace_back(*reader, &entry, assetName, path + entryField + ".");
    }
    return out;
}

// The caller's out is assigned only when all checks pass, so a fault or an allowed absence leaves
// the record's default in place. A null message in check means that case is permitted.
void ContentAsset::ReadText(std::string_view field, std::string& out, const TextCheck& check)
{
    const nlohmann::json* value = Find(field);
    if (!value)
    {
        if (check.missing)
            Fault(field, check.missing);
        return;
    }
    if (!value->is_string())
    {
        Fault(field, "must be a text");
        return;
    }
    const std::string& text = value->get_ref<const std::string&>();
    if (text.empty() && check.empty)
    {
        Fault(field, check.empty);
        return;
    }
    out = text;
}

void ContentAsset::ReadNumber(std::string_view field, double& out, const NumberCheck& check)
{
    // Absence is handled here because Number returns its fallback silently for an absent field.
    if (!Has(field))
    {
        if (!check.optional)
            Fault(field, "missing");
        return;
    }
    // Number never returns NaN from a field, so NaN can only mean that it has just recorded a
    // fault; returning then avoids a second one.
    const double number = Number(field, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(number))
        return;
    // With a minimum of 1, the value 1 fails a strict bound ("must be above 1") but passes a plain
    // one.
    if (check.bounded && (check.strictly ? !(number > check.minimum) : !(number >= check.minimum)))
    {
        std::ostringstream what;
        what << "must be " << (check.strictly ? "above " : "at least ") << check.minimum;
        Fault(field, what.str());
        return;
    }
    out = number;
}

void ContentAsset::ReadTexts(std::string_view field, std::vector<std::string>& out, const char* emptyEntry)
{
    // The current contents serve as the fallback, so an absent or mistyped field keeps them. The
    // check below therefore covers kept defaults too, and a list with an empty entry is still
    // stored along with its fault.
    out = Strings(field, std::move(out));
    if (emptyEntry && std::any_of(out.begin(), out.end(), [](const std::string& text) { return text.empty(); }))
        Fault(field, emptyEntry);
}

const std::string* ContentAsset::RequiredText(std::string_view field, const char* notText)
{
    if (!Require(field))
        return nullptr;
    const nlohmann::json* value = Find(field);
    if (!value->is_string())
    {
        Fault(field, notText);
        return nullptr;
    }
    // The pointer leads into the reader's document and is valid only as long as that document is.
    return &value->get_ref<const std::string&>();
}

void ContentAsset::NamedObjects(std::string_view field, std::span<const std::string_view> names,
                                const std::string& unknown, const std::string& notAMap,
                                const std::function<void(size_t, ContentAsset&)>& read)
{
    if (!Require(field))
        return;
    const nlohmann::json& map = *Find(field);
    if (!map.is_object())
    {
        Fault(field, notAMap);
        return;
    }
    // Entries come in the map's key order, not in the order of names, so read must rely on the
    // index: with names "b", "a", the entry "a" arrives first with index 1.
    for (auto it = map.begin(); it != map.end(); ++it)
    {
        const std::string entryField = std::string(field) + "." + it.key();
        const auto name = std::find(names.begin(), names.end(), it.key());
        if (name == names.end())
        {
            Fault(entryField, unknown);
            continue;
        }
        if (!it->is_object())
        {
            Fault(entryField, "must be an object");
            continue;
        }
        // The asset lives only for this call, so read must copy it to keep it.
        ContentAsset entry(*reader, &*it, assetName, path + entryField + ".");
        read(static_cast<size_t>(name - names.begin()), entry);
    }
    // Only presence counts here, so a named entry that is no object gets its one fault above and
    // is not also reported as missing.
    for (std::string_view name : names)
        if (!map.contains(name))
            Fault(std::string(field) + "." + std::string(name), "missing");
}

void ContentAsset::Fault(std::string_view field, const std::string& what)
{
    // The path already ends in a dot when nested, so "effectGroups[0]." and "statType" join to
    // "effectGroups[0].statType".
    reader->Fault(assetName, path + std::string(field), what);
}

} // namespace Corvanta::Utilities
