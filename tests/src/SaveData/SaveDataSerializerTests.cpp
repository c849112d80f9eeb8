/*
 * Checks that a save tree survives being stored and read back, and pins down which JSON the reader
 * takes or refuses. Filler walks a tree through its records' static Fields and writes values off
 * their defaults; FilledTree hands the result to the tests that need a tree full of data. The
 * loading tests start from a new tree's JSON, change a member directly or with NewTreeWith, and
 * pass the text to Read, which reports a failed load and still yields a tree.
 */
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/SaveData/SaveData.h"
#include "src/SaveData/SaveDataSerializer.h"

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::SaveDataSerializer;
using Json = nlohmann::json;

namespace
{

// Lets Fill choose its dictionary branch at compile time. The specialization matches std::map with
// the default comparator and allocator; a map with its own comparator would be taken for a record
// and fail to compile at T::Fields.
template <class T> struct IsMap : std::false_type
{
};
template <class K, class V> struct IsMap<std::map<K, V>> : std::true_type
{
};

// Gives every stored field of a tree a value of its own, away from its default, and every dictionary two
// entries, so a field that storing or reading forgets shows up as a difference.
class Filler
{
public:
    template <class T> void operator()(const char*, T& field) { Fill(field); }

    // Called by Fields for a member reached through a getter and a setter. The number is positive
    // and finite, so a clamping setter such as the one for EntropyFragments stores it unchanged.
    template <class R, class Getter, class Setter> void Property(const char*, R& self, Getter, Setter set)
    {
        (self.*set)(Next() + 0.5);
    }

    template <class T> void Fill(T& field)
    {
        // The order of the branches matters: bool is also an integral type, and in that branch any
        // non-zero number would become true, which changes nothing for a flag that defaults to
        // true.
        if constexpr (std::is_same_v<T, bool>)
        {
            field = !field;
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            field = "text " + std::to_string(Next());
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            // A quarter is exact in binary, so the number survives the trip through text, while a
            // reader that dropped the fraction would be caught.
            field = static_cast<T>(Next()) + static_cast<T>(0.25);
        }
        else if constexpr (std::is_integral_v<T>)
        {
            field = static_cast<T>(Next() * 1000);
        }
        else if constexpr (std::is_enum_v<T>)
        {
            field = static_cast<T>(Next() + 100); // out of range on purpose: kept as is
        }
        else if constexpr (IsMap<T>::value)
        {
            for (int i = 0; i < 2; ++i)
            {
                // Each pass draws a new number for its key, so the two entries differ: a
                // dictionary from text to int gets "text 4" and then "text 6" if its first value
                // used 5. A bool key would break this, because it draws no number and gives true
                // both times.
                typename T::key_type key{};
                Fill(key);
                Fill(field[key]);
            }
        }
        else
        {
            // Whatever is left is taken to be a record, whose Fields calls this object back for
            // its members and so recurses into nested records. A new member has to be listed in
            // Fields to be filled here.
            T::Fields(field, *this);
        }
    }

private:
    int Next() { return ++counter; }

    int counter = 0;
};

SaveData FilledTree()
{
    SaveData tree;
    Filler filler;
    filler.Fill(tree);
    return tree;
}

SaveData Read(const std::string& text)
{
    auto result = SaveDataSerializer::FromText(text);
    // A fatal ASSERT needs a function returning void, so a failure is recorded here and a new tree
    // returned, which keeps the caller from dereferencing a missing one.
    EXPECT_TRUE(result) << result.Error;
    return result ? std::move(*result.Tree) : SaveData();
}

// A new tree's stored form with one member replaced (or removed when `value` is discarded), by JSON pointer.
std::string NewTreeWith(const std::string& pointer, const Json& value)
{
    Json data = SaveDataSerializer::ToJson(SaveData());
    if (value.is_discarded())
    {
        // Erasing needs the enclosing object and the member's name. For "/TemporalRiftSaveData"
        // the parent is the root and the last part is the name.
        const Json::json_pointer at(pointer);
        data[at.parent_pointer()].erase(at.back());
    }
    else
    {
        // Indexing creates a missing last member, so a misspelt pointer adds an extra member,
        // which the reader skips, instead of failing.
        data[Json::json_pointer(pointer)] = value;
    }
    return data.dump();
}

const Json Removed = Json(Json::value_t::discarded);

} // namespace

TEST(SaveDataSerializerTests, StoreAndReadBackKeepsEveryField)
{
    const SaveData tree = FilledTree();
    const Json stored = SaveDataSerializer::ToJson(tree);
    // Without this, a Filler that changed nothing would let the rest pass on default values.
    ASSERT_NE(stored, SaveDataSerializer::ToJson(SaveData()));

    const SaveData readBack = Read(SaveDataSerializer::ToText(tree));
    EXPECT_EQ(SaveDataSerializer::ToJson(readBack), stored);
    // ToJson stands on both sides above, so a member it forgot would be absent from both. These
    // lines compare some members of the trees themselves.
    EXPECT_EQ(readBack.UpgradeLevels, tree.UpgradeLevels);
    EXPECT_EQ(readBack.Unlocks, tree.Unlocks);
    EXPECT_EQ(readBack.RealmOfResearchSaveDataData.Currencies.EntropyFragments(),
              tree.RealmOfResearchSaveDataData.Currencies.EntropyFragments());
    EXPECT_EQ(readBack.ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Buildings.size(), 2u);
}

TEST(SaveDataSerializerTests, StoredFormLeavesOutComputedValues)
{
    const std::string text = SaveDataSerializer::ToText(FilledTree());
    // The last two names carry their quotes because stored names contain them as parts:
    // TotalPurchased and QvrCompletionCount would otherwise match.
    for (const char* computed : {"NumberOwned", "TotalResets", "AllOwned", "\"Total\"", "\"Count\""})
    {
        EXPECT_EQ(text.find(computed), std::string::npos) << computed;
    }
}

// The numbers are part of the file format, so renumbering these enumerators would give saves
// already written another meaning. JSON member names are text, so the key Lore7Trigger becomes
// "34", while ChronicleArchives used as a value stays the number 6.
TEST(SaveDataSerializerTests, EnumerationsAndTheirKeysAreStoredAsNumbers)
{
    SaveData tree;
    tree.SavedPreferences.LayerTab = SaveData::Tab::ChronicleArchives;
    tree.Unlocks[UnlockNexus::UnlockKeys::Lore7Trigger] = true;
    tree.TemporalRiftSaveData.SavedEssenceConverters[TemporalRiftNamespace::EssenceType::Chronicles].Timer = 2.0f;
    const Json stored = SaveDataSerializer::ToJson(tree);
    EXPECT_EQ(stored["SavedPreferences"]["LayerTab"], 6);
    EXPECT_EQ(stored["Unlocks"], Json::parse(R"({"34": true})"));
    EXPECT_EQ(stored["TemporalRiftSaveData"]["SavedEssenceConverters"]["5"]["Timer"], 2.0);
}

// JSON has no literal for infinity or NaN, and nlohmann dumps such numbers as null, so storing has
// to use another form that reading turns back.
TEST(SaveDataSerializerTests, OverflowedAmountsComeBackAsTheyWere)
{
    SaveData tree;
    auto& currencies = tree.FoundationOfProgressSaveDataData.Ascendancy.Prestige.ResurgenceResets.Currencies;
    currencies.StellarParticles = std::numeric_limits<double>::infinity();
    currencies.NebulaDust = -std::numeric_limits<double>::infinity();
    currencies.ForgeEssence = std::nan("");
    tree.CurrentTime = std::numeric_limits<float>::infinity();

    const SaveData readBack = Read(SaveDataSerializer::ToText(tree));
    const auto& read = readBack.FoundationOfProgressSaveDataData.Ascendancy.Prestige.ResurgenceResets.Currencies;
    EXPECT_EQ(read.StellarParticles, std::numeric_limits<double>::infinity());
    EXPECT_EQ(read.NebulaDust, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(read.ForgeEssence));
    EXPECT_EQ(readBack.CurrentTime, std::numeric_limits<float>::infinity());
}

TEST(SaveDataSerializerTests, OlderTreeWithoutARecordLoadsThatRecordNew)
{
    SaveData tree = Read(NewTreeWith("/TemporalRiftSaveData", Removed));
    EXPECT_TRUE(tree.TemporalRiftSaveData.SavedEssenceConverters.empty());
    EXPECT_EQ(SaveDataSerializer::ToJson(tree), SaveDataSerializer::ToJson(SaveData()));

    // A missing field deep down keeps its default while its neighbours are read.
    Json data = SaveDataSerializer::ToJson(SaveData());
    auto& archives = data["ChronicleArchivesSaveDataData"];
    archives.erase("QvrFastestCompletionTime");
    archives["Chronicles"] = 7;
    archives["Quorvane"]["QuorvaneData"]["Buildings"]["Drone"] = Json::object();
    archives["Quorvane"].erase("BotDistribution");
    // Key "2" is EntropyFragments. Timer is read as 1.5, and the absent CurrentCostPercent must
    // stay at 10, not fall to 0.
    data["TemporalRiftSaveData"]["SavedEssenceConverters"]["2"] = Json::parse(R"({"Timer": 1.5})");
    tree = Read(data.dump());
    EXPECT_EQ(tree.ChronicleArchivesSaveDataData.Chronicles, 7);
    EXPECT_EQ(tree.ChronicleArchivesSaveDataData.QvrFastestCompletionTime, std::numeric_limits<float>::max());
    EXPECT_EQ(tree.ChronicleArchivesSaveDataData.Quorvane.BotDistribution, 0.5f);
    EXPECT_EQ(tree.ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Buildings.count("Drone"), 1u);
    const auto& converter =
        tree.TemporalRiftSaveData.SavedEssenceConverters.at(TemporalRiftNamespace::EssenceType::EntropyFragments);
    EXPECT_EQ(converter.Timer, 1.5f);
    EXPECT_EQ(converter.CurrentCostPercent, 10.0f);
}

TEST(SaveDataSerializerTests, ExtraMembersAreSkipped)
{
    Json data = SaveDataSerializer::ToJson(SaveData());
    data["FromANewerVersion"] = Json::parse(R"({"deep": [1, 2, {"x": null}]})");
    data["SavedPreferences"]["Unknown"] = "anything";
    // Changes a known member beside the unknown one, to show that the rest of the record is still
    // read.
    data["SavedPreferences"]["Notation"] = 2;
    const SaveData tree = Read(data.dump());
    EXPECT_EQ(tree.SavedPreferences.Notation, SaveData::NumberTypes::Engineering);
}

TEST(SaveDataSerializerTests, AcceptedReadings)
{
    // As a double this is slightly above the largest float, yet it rounds to that float and must
    // be taken. A plain greater-than check against the maximum would refuse it, as it rightly does
    // 1e39.
    const SaveData bySpecialValues =
        Read(NewTreeWith("/ChronicleArchivesSaveDataData/QvrFastestCompletionTime", 3.4028235e38));
    EXPECT_EQ(bySpecialValues.ChronicleArchivesSaveDataData.QvrFastestCompletionTime,
              std::numeric_limits<float>::max());

    // Numbers without an enumerator are kept, both as values and as dictionary keys.
    EXPECT_EQ(Read(NewTreeWith("/SavedPreferences/LayerTab", 99)).SavedPreferences.LayerTab,
              static_cast<SaveData::Tab>(99));
    EXPECT_EQ(Read(NewTreeWith("/SavedPreferences/BuyMode", -1)).SavedPreferences.BuyMode,
              static_cast<SaveData::BuyMode>(-1));
    EXPECT_EQ(Read(NewTreeWith("/Unlocks", Json::parse(R"({"77": true, "-3": false})"))).Unlocks.size(), 2u);
    // 3.0 counts as whole, and 1e18 below is a JSON float that fits a 64-bit integer exactly; 1.5
    // and 1e19 are refused.
    EXPECT_EQ(Read(NewTreeWith("/UpgradeLevels", Json::parse(R"({"guid": 3.0})"))).UpgradeLevels.at("guid"), 3);
    EXPECT_EQ(
        Read(NewTreeWith("/ChronicleArchivesSaveDataData/Chronicles", 1e18)).ChronicleArchivesSaveDataData.Chronicles,
        1000000000000000000);
    EXPECT_EQ(Read(NewTreeWith("/PlayTime", 12)).PlayTime, 12.0);
    // Null reads as an empty text, though for a record it is an error.
    EXPECT_TRUE(Read(NewTreeWith("/DateStarted", nullptr)).DateStarted.empty());
    // Reading clamps as the setter does: -4 becomes 0, and infinity becomes the largest double.
    EXPECT_EQ(Read(NewTreeWith("/RealmOfResearchSaveDataData/Currencies/EntropyFragments", -4)) //
                  .RealmOfResearchSaveDataData.Currencies.EntropyFragments(),
              0.0);
    EXPECT_EQ(Read(NewTreeWith("/RealmOfResearchSaveDataData/Currencies/EntropyFragments", "Infinity"))
                  .RealmOfResearchSaveDataData.Currencies.EntropyFragments(),
              std::numeric_limits<double>::max());
    EXPECT_TRUE(SaveDataSerializer::FromText("  \r\n" + SaveDataSerializer::ToText(SaveData()) + "\n\t "));
}

// Errors name the dotted path to the member, dictionary keys included, as in
// CotUpgrades.g.IsActive. Several numbers sit just past a limit: 2147483648 is one above the
// largest int, and 4294967296 would turn into 0 if cut to 32 bits, so the range must be checked
// before narrowing.
TEST(SaveDataSerializerTests, RefusesInvalidTrees)
{
    const std::string validText = SaveDataSerializer::ToText(SaveData());
    const struct
    {
        const char* what;
        std::string text;
        const char* errorStart;
    } cases[] = {
        {"not an object", "[]", "Data: expected an object"},
        {"a number", "3", "Data: expected an object"},
        {"null", "null", "Data: expected an object"},
        {"empty", "", "Data: not valid JSON"},
        {"truncated", validText.substr(0, validText.size() / 2), "Data: not valid JSON"},
        {"junk", "\x01\x02junk", "Data: not valid JSON"},
        {"invalid UTF-8", "{\"DateStarted\": \"\xC3\x28\"}", "Data: not valid JSON"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'),
         "Data: not valid JSON: JSON nested deeper"},
        {"deep in a record", "{\"x\":" + std::string(64, '[') + std::string(64, ']') + "}",
         "Data: not valid JSON: JSON nested deeper"},
        {"text for a number", NewTreeWith("/PlayTime", "abc"), "PlayTime: expected a number"},
        {"number for a flag", NewTreeWith("/SavedPreferences/Music", 1), "SavedPreferences.Music: expected true"},
        {"number for a text", NewTreeWith("/DateQuitString", 5), "DateQuitString: expected a text"},
        {"array for a record", NewTreeWith("/DevOptions", Json::array()), "DevOptions: expected an object"},
        {"null for a record", NewTreeWith("/Stats", nullptr), "Stats: expected an object"},
        {"array for a dictionary", NewTreeWith("/UpgradeLevels", Json::array()), "UpgradeLevels: expected an object"},
        {"int too large", NewTreeWith("/RealmOfResearchSaveDataData/UpgradeDropdownIndex", 2147483648LL),
         "RealmOfResearchSaveDataData.UpgradeDropdownIndex: number out of range"},
        {"int too small", NewTreeWith("/CollapseOfTimeSaveDataData/EntropyTier", -2147483649LL),
         "CollapseOfTimeSaveDataData.EntropyTier: number out of range"},
        {"long too large", NewTreeWith("/ChronicleArchivesSaveDataData/Chronicles", 9223372036854775808ULL),
         "ChronicleArchivesSaveDataData.Chronicles: number out of range"},
        {"long as a huge float", NewTreeWith("/ChronicleArchivesSaveDataData/QvrCompletionCount", 1e19),
         "ChronicleArchivesSaveDataData.QvrCompletionCount: number out of range"},
        {"fraction for a long", NewTreeWith("/ChronicleArchivesSaveDataData/Chronicles", 1.5),
         "ChronicleArchivesSaveDataData.Chronicles: expected a whole number"},
        {"float too large", NewTreeWith("/TimeScale", 1e39), "TimeScale: number out of range"},
        {"double too large", R"({"OfflineTime": 1e400})", "Data: not valid JSON"},
        {"enumeration beyond int", NewTreeWith("/SavedPreferences/LayerTab", 4294967296LL),
         "SavedPreferences.LayerTab: number out of range"},
        {"text for an enumeration", NewTreeWith("/SavedPreferences/BuyMode", "BuyMax"),
         "SavedPreferences.BuyMode: expected a whole number"},
        {"enumeration key not a number", NewTreeWith("/Unlocks", Json::parse(R"({"Lore2": true})")),
         "Unlocks: key \"Lore2\""},
        {"enumeration key beyond int", NewTreeWith("/Unlocks", Json::parse(R"({"4294967296": true})")),
         "Unlocks: key \"4294967296\""},
        {"wrong dictionary value", NewTreeWith("/UpgradeLevels", Json::parse(R"({"a": 1, "b": "two"})")),
         "UpgradeLevels.b: expected a whole number"},
        {"wrong member inside a dictionary record",
         NewTreeWith("/CollapseOfTimeSaveDataData/CotUpgrades", Json::parse(R"({"g": {"IsActive": 0}})")),
         "CollapseOfTimeSaveDataData.CotUpgrades.g.IsActive: expected true"},
        {"wrong clamped value", NewTreeWith("/RealmOfResearchSaveDataData/Currencies/EntropyFragments", true),
         "RealmOfResearchSaveDataData.Currencies.EntropyFragments: expected a number"},
    };
    for (const auto& c : cases)
    {
        const auto result = SaveDataSerializer::FromText(c.text);
        EXPECT_FALSE(result) << c.what;
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // the error begins with the expected text.
        EXPECT_EQ(result.Error.rfind(c.errorStart, 0), 0u) << c.what << ": " << result.Error;
    }
}

// An infinite number can reach FromJson directly, whereas text such as 1e400 already stops at the
// parser, so the reader needs a range check of its own.
TEST(SaveDataSerializerTests, RefusesNonFiniteNumbersHandedInAsJson)
{
    Json data = SaveDataSerializer::ToJson(SaveData());
    data["OfflineTime"] = std::numeric_limits<double>::infinity();
    const auto result = SaveDataSerializer::FromJson(data);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Error, "OfflineTime: number out of range");
}

TEST(SaveDataSerializerTests, DeepestTreeWithinTheLimitIsRead)
{
    // The object is one level and the arrays are 63 more, 64 in total; the "deep in a record" case
    // has 65 and is refused. The tree loads because x is an unknown member and absent members keep
    // their defaults.
    std::string text = "{\"x\":" + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_TRUE(SaveDataSerializer::FromText(text));
}
