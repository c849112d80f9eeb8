/*
 * Checks how JSON text becomes typed values and worded faults. A ContentReader loads the text and
 * hands out ContentAsset objects; a read through one returns the value or the caller's default,
 * and what goes wrong is added to the reader's fault list. The later tests describe records by a
 * ContentFields template, which passes each field to a visitor, and add checks per record type.
 * Loading has to come before reading, and since the lists are compared whole, the order of reads
 * fixes the order of the expected faults.
 */
#include "src/Utilities/ContentReader.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;

namespace
{

enum class Colour
{
    Red,
    Blue,
};
// The order of this table shows in the fault text "one of: Red, Blue".
constexpr std::array<std::pair<std::string_view, Colour>, 2> ColourNames{
    {{"Red", Colour::Red}, {"Blue", Colour::Blue}}};

TEST(ContentReaderTest, TypedReadsGiveValuesOrDefaultsAndNameTheFaultyField)
{
    ContentReader reader("content/t.json");
    // The first seven fields are well formed and each later one breaks a single rule. For
    // instance, 3000000000 is whole but lies above INT_MAX, 2147483647.
    ASSERT_TRUE(reader.LoadText(R"({"text": "hi", "number": 2.5, "whole": 7, "wholeFloat": 3.0, "flag": true,
        "list": ["a", "b"], "colour": "Blue",
        "badText": 1, "badNumber": "2", "fraction": 1.5, "huge": 3000000000, "badFlag": 0, "badList": ["a", 1],
        "badColour": "Green", "numberColour": 1})"));
    ContentAsset asset = reader.RootAsset("Thing");
    EXPECT_EQ(asset.String("text"), "hi");
    EXPECT_DOUBLE_EQ(asset.Number("number", 0), 2.5);
    EXPECT_EQ(asset.Int("whole", 0), 7);
    // A whole number is judged by its value, not its spelling: 3.0 reads as 3, while 1.5 below is
    // a fault.
    EXPECT_EQ(asset.Int("wholeFloat", 0), 3);
    EXPECT_TRUE(asset.Bool("flag", false));
    EXPECT_EQ(asset.Strings("list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(asset.Enum("colour", Colour::Red, ColourNames), Colour::Blue);
    // Absent fields give their defaults without a fault.
    EXPECT_EQ(asset.String("absent", "d"), "d");
    EXPECT_EQ(asset.Int("absent", -1), -1);
    EXPECT_EQ(asset.Enum("absent", Colour::Blue, ColourNames), Colour::Blue);
    // Has to stand before the faulty reads, as it proves that the good and the absent fields left
    // no fault.
    EXPECT_TRUE(reader.Ok());

    // From here each read falls back to its default and adds one fault, in the order listed in
    // expected.
    EXPECT_EQ(asset.String("badText", "d"), "d");
    EXPECT_DOUBLE_EQ(asset.Number("badNumber", 9), 9);
    EXPECT_EQ(asset.Int("fraction", 4), 4);
    EXPECT_EQ(asset.Int("huge", 4), 4);
    EXPECT_FALSE(asset.Bool("badFlag", false));
    // One wrong entry drops the whole list: ["a", 1] gives an empty result, not {"a"}.
    EXPECT_TRUE(asset.Strings("badList").empty());
    EXPECT_EQ(asset.Enum("badColour", Colour::Red, ColourNames), Colour::Red);
    EXPECT_EQ(asset.Enum("numberColour", Colour::Red, ColourNames), Colour::Red);
    // A typed read passes over an absent field in silence, so Require is what turns absence into a
    // fault.
    asset.Require("needed");
    const std::vector<std::string> expected = {
        "content/t.json: asset 'Thing', field 'badText': must be a text",
        "content/t.json: asset 'Thing', field 'badNumber': must be a finite number",
        "content/t.json: asset 'Thing', field 'fraction': must be a whole number from " + std::to_string(INT_MIN) +
            " to " + std::to_string(INT_MAX),
        "content/t.json: asset 'Thing', field 'huge': must be a whole number from " + std::to_string(INT_MIN) + " to " +
            std::to_string(INT_MAX),
        "content/t.json: asset 'Thing', field 'badFlag': must be true or false",
        "content/t.json: asset 'Thing', field 'badList': must be a list of texts",
        "content/t.json: asset 'Thing', field 'badColour': unknown value 'Green' (one of: Red, Blue)",
        "content/t.json: asset 'Thing', field 'numberColour': must be one of: Red, Blue",
        "content/t.json: asset 'Thing', field 'needed': missing",
    };
    EXPECT_EQ(reader.Faults(), expected);

    // The capture must exist before LogFaults runs so that it sees the lines: one error for each
    // of the nine faults.
    Engine::LogCapture capture;
    reader.LogFaults();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), static_cast<int>(expected.size()));
}

TEST(ContentReaderTest, AssetListsAndNestedObjectsCarryTheirPathIntoFaults)
{
    ContentReader reader("content/list.json");
    ASSERT_TRUE(reader.LoadText(R"({"items": [
        {"name": "First", "parts": [{"size": 1}, 5, {"size": "big"}], "typo": 1},
        {"parts": []},
        3]})"));
    // The third entry is the number 3, so it is reported as items[2] and left out, which leaves
    // two assets.
    std::vector<ContentAsset> assets = reader.Assets("items");
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].Name(), "First");
    // An asset without a name goes by its place in the list, and that alone is no fault.
    EXPECT_EQ(assets[1].Name(), "items[1]");
    assets[0].AllowFields({"name", "parts"});
    std::vector<ContentAsset> parts = assets[0].Objects("parts");
    // The entry 5 is skipped, so indexes in the result no longer match the JSON: parts[1] here is
    // the object that faults call parts[2].
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_DOUBLE_EQ(parts[0].Number("size", 0), 1);
    parts[1].Number("size", 0);
    // Passing false makes the absent list acceptable; the same call without it adds the last
    // expected fault.
    EXPECT_TRUE(reader.Assets("missing", false).empty());
    reader.Assets("missing");

    const std::vector<std::string> expected = {
        "content/list.json: field 'items[2]': must be an object",
        "content/list.json: asset 'First', field 'typo': unknown field",
        "content/list.json: asset 'First', field 'parts[1]': must be an object",
        "content/list.json: asset 'First', field 'parts[2].size': must be a finite number",
        "content/list.json: field 'missing': missing",
    };
    EXPECT_EQ(reader.Faults(), expected);
}

TEST(ContentReaderTest, UnreadableAndMalformedFilesAreFileFaults)
{
    ContentReader missing("content/none.json");
    // The fault names the label given to the constructor, not the path that was opened.
    EXPECT_FALSE(missing.LoadFile("/nonexistent/corvanta/none.json"));
    EXPECT_EQ(missing.Faults(), std::vector<std::string>{"content/none.json: cannot be read"});

    // The first text breaks off in the middle of an object. The second has balanced brackets, so
    // only its 300 levels of nesting can make it fail.
    for (const std::string& text : {std::string("{\"a\": "), std::string(300, '[') + std::string(300, ']')})
    {
        ContentReader broken("content/b.json");
        EXPECT_FALSE(broken.LoadText(text));
        ASSERT_EQ(broken.Faults().size(), 1u);
        // rfind from position 0 matches only at the start, so the rest of the message is free to
        // vary.
        EXPECT_EQ(broken.Faults()[0].rfind("content/b.json: not valid JSON", 0), 0u) << broken.Faults()[0];
        // Nothing was parsed: every read gives its default.
        EXPECT_EQ(broken.RootAsset("X").Int("a", 5), 5);
    }

    ContentReader list("content/l.json");
    // A list is valid JSON, so loading succeeds. The wrong root gives one fault, and asking for
    // items adds no second one.
    ASSERT_TRUE(list.LoadText("[1]"));
    EXPECT_TRUE(list.Assets("items").empty());
    EXPECT_EQ(list.Faults(), std::vector<std::string>{"content/l.json: the file must hold one object"});
}

} // namespace

namespace FieldLists
{

using namespace Corvanta::Utilities;

// Writes out only on a match and leaves it alone otherwise. The return names both texts itself, so
// a colour added to ColourNames must be added there too.
bool ParseColour(std::string_view text, Colour& out)
{
    for (const auto& [name, value] : ColourNames)
        if (name == text)
            out = value;
    return text == "Red" || text == "Blue";
}
// The first message is for a value that is not a text, such as 1; the second follows the quoted
// text, as in 'Green' is not a colour.
constexpr NameCheck<Colour> ColourField{&ParseColour, "must name a colour", "is not a colour"};

struct Part
{
    std::string label;
    Colour colour = Colour::Red;

    // Self is a template parameter, so the same list can bind to a const or a changeable record.
    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Text("label", self.label);
        visit.Name("colour", self.colour, ColourField);
    }
};

struct Thing
{
    std::string title;
    std::string note = "none";
    double ratio = 2.0;
    double weight = 5.0;
    bool shown = false;
    int order = 0;
    std::vector<std::string> tags;
    Colour tint = Colour::Red;
    std::vector<Colour> palette;
    std::vector<Part> parts;

    // The names given here are also the only ones accepted: a misspelt "titel" is reported as an
    // unknown field.
    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Text("title", self.title);
        visit.Text("note", self.note, OptionalText);
        // The bound itself is refused: 1 is a fault and 1.5 passes.
        visit.Number("ratio", self.ratio, Above(1.0));
        // Here the bound is allowed, so 0 passes and -0.5 does not. The field may also be absent.
        visit.Number("weight", self.weight, AtLeast(0.0, true));
        visit.Flag("shown", self.shown);
        visit.WholeNumber("order", self.order);
        visit.Texts("tags", self.tags, "must not hold an empty text");
        // With true an absent tint is a fault, unlike a plain Enum read on an asset, which gives
        // its default.
        visit.Enum("tint", self.tint, ColourNames, true);
        visit.NameList("palette", self.palette, ColourField);
        // Each entry is read through Part::ContentFields, and its faults carry the path, such as
        // parts[0].colour.
        visit.List("parts", self.parts);
    }
};

// Wraps the fields in braces, reads them into thing and returns the faults by value, since the
// reader ends with this call. With checked left null both record checks do nothing, so only faults
// from the field list remain.
std::vector<std::string> Read(const std::string& fields, Thing& thing, std::vector<std::string>* checked = nullptr)
{
    ContentReader reader("t.json");
    EXPECT_TRUE(reader.LoadText("{" + fields + "}"));
    ContentAsset asset = reader.RootAsset("T");
    // Each check takes the record type it is meant for as its second parameter, which ties one to
    // every Part and the other to the Thing.
    asset.ReadFields(thing, ContentChecks{[&](ContentAsset&, Part& part)
                                          {
                                              if (checked)
                                                  checked->push_back(part.label);
                                          },
                                          [&](ContentAsset& a, Thing& t)
                                          {
                                              if (checked && t.order < 0)
                                                  a.Fault("order", "must not be below 0");
                                          }});
    return reader.Faults();
}

// Enough fields to read without a fault, so a case can append one more and know where its fault
// comes from. Appended text has to begin with a comma.
const std::string Good = R"("title": "T", "ratio": 1.5, "tint": "Blue")";

TEST(ContentFieldsTest, AWellFormedRecordReadsEveryListedFieldAndRunsTheChecksOnEachRecord)
{
    Thing thing;
    std::vector<std::string> checked;
    const auto faults = Read(Good + R"(, "weight": 0, "shown": true, "order": 3.0, "tags": ["a"],
        "palette": ["Blue", "Red"], "parts": [{"label": "p1", "colour": "Blue"}, {"label": "p2", "colour": "Red"}])",
                             thing, &checked);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(thing.title, "T");
    EXPECT_EQ(thing.note, "none") << "an absent optional field keeps its default";
    EXPECT_EQ(thing.ratio, 1.5);
    EXPECT_EQ(thing.weight, 0.0);
    EXPECT_TRUE(thing.shown);
    EXPECT_EQ(thing.order, 3);
    EXPECT_EQ(thing.tint, Colour::Blue);
    EXPECT_EQ(thing.palette, (std::vector<Colour>{Colour::Blue, Colour::Red}));
    ASSERT_EQ(thing.parts.size(), 2u);
    EXPECT_EQ(thing.parts[0].colour, Colour::Blue);
    // The check ran once for each part, in list order.
    EXPECT_EQ(checked, (std::vector<std::string>{"p1", "p2"}));
}

TEST(ContentFieldsTest, EachBrokenFieldGetsOneFaultNamingIt)
{
    const std::string at = "t.json: asset 'T', field ";
    // Each case breaks one thing, and the whole fault list is compared, so a second fault arising
    // from the same mistake would fail the case.
    const struct
    {
        std::string fields;
        std::string fault;
    } cases[] = {
        {R"("ratio": 1.5, "tint": "Blue")", at + "'title': missing"},
        {R"("title": "", "ratio": 1.5, "tint": "Blue")", at + "'title': must not be empty"},
        {R"("title": 3, "ratio": 1.5, "tint": "Blue")", at + "'title': must be a text"},
        {R"("title": "T", "ratio": 1, "tint": "Blue")", at + "'ratio': must be above 1"},
        {R"("title": "T", "ratio": "2", "tint": "Blue")", at + "'ratio': must be a finite number"},
        {Good + R"(, "weight": -0.5)", at + "'weight': must be at least 0"},
        {Good + R"(, "order": 1.5)",
         at + "'order': must be a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX)},
        {Good + R"(, "tags": ["a", ""])", at + "'tags': must not hold an empty text"},
        {R"("title": "T", "ratio": 1.5)", at + "'tint': missing"},
        {Good + R"(, "palette": ["Blue", "Green"])", at + "'palette': 'Green' is not a colour"},
        {Good + R"(, "parts": [{"label": "p", "colour": 1}])", at + "'parts[0].colour': must name a colour"},
        {Good + R"(, "parts": [{"label": "p"}])", at + "'parts[0].colour': missing"},
        {Good + R"(, "parts": [{"label": "p", "colour": "Red", "size": 2}])", at + "'parts[0].size': unknown field"},
        {Good + R"(, "titel": "T")", at + "'titel': unknown field"},
    };
    for (const auto& c : cases)
    {
        // A fresh record for each case keeps values read earlier from carrying over.
        Thing thing;
        EXPECT_EQ(Read(c.fields, thing), std::vector<std::string>{c.fault}) << c.fields;
    }
    Thing thing;
    std::vector<std::string> checked;
    // -1 is a valid whole number, so the field read accepts it and the fault can only come from
    // the Thing check, which needs checked to be set.
    EXPECT_EQ(Read(Good + R"(, "order": -1)", thing, &checked),
              std::vector<std::string>{at + "'order': must not be below 0"})
        << "the record's own check runs after its fields";
}

TEST(ContentFieldsTest, NamedAssetsComeOnceEachAndEveryMissingOneIsNamed)
{
    ContentReader reader("t.json");
    ASSERT_TRUE(reader.LoadText(R"({"tiers": [{"name": "A"}, {"name": "Z"}, {"name": "A"}, {"label": "x"}]})"));
    constexpr std::array<std::string_view, 2> names{"A", "B"};
    std::vector<std::string> read;
    // The callback runs for the first A alone: Z is not in names, the second A is a duplicate and
    // the last entry has no name.
    reader.NamedAssets("tiers", names, "not one of the tiers",
                       [&](ContentAsset& asset) { read.push_back(asset.Name()); });
    EXPECT_EQ(read, std::vector<std::string>{"A"});
    // Faults of the entries come first in list order; B, which no entry supplied, is reported
    // after them.
    EXPECT_EQ(reader.Faults(), (std::vector<std::string>{
                                   "t.json: asset 'Z', field 'name': not one of the tiers",
                                   "t.json: asset 'A', field 'name': duplicate",
                                   "t.json: asset 'tiers[3]', field 'name': missing",
                                   "t.json: asset 'B', field 'name': missing",
                               }));
}

} // namespace FieldLists
