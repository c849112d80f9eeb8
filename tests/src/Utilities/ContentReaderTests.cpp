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
constexpr std::array<std::pair<std::string_view, Colour>, 2> ColourNames{
    {{"Red", Colour::Red}, {"Blue", Colour::Blue}}};

TEST(ContentReaderTest, TypedReadsGiveValuesOrDefaultsAndNameTheFaultyField)
{
    ContentReader reader("content/t.json");
    ASSERT_TRUE(reader.LoadText(R"({"text": "hi", "number": 2.5, "whole": 7, "wholeFloat": 3.0, "flag": true,
        "list": ["a", "b"], "colour": "Blue",
        "badText": 1, "badNumber": "2", "fraction": 1.5, "huge": 3000000000, "badFlag": 0, "badList": ["a", 1],
        "badColour": "Green", "numberColour": 1})"));
    ContentAsset asset = reader.RootAsset("Thing");
    EXPECT_EQ(asset.String("text"), "hi");
    EXPECT_DOUBLE_EQ(asset.Number("number", 0), 2.5);
    EXPECT_EQ(asset.Int("whole", 0), 7);
    EXPECT_EQ(asset.Int("wholeFloat", 0), 3);
    EXPECT_TRUE(asset.Bool("flag", false));
    EXPECT_EQ(asset.Strings("list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(asset.Enum("colour", Colour::Red, ColourNames), Colour::Blue);
    // Absent fields give their defaults without a fault.
    EXPECT_EQ(asset.String("absent", "d"), "d");
    EXPECT_EQ(asset.Int("absent", -1), -1);
    EXPECT_EQ(asset.Enum("absent", Colour::Blue, ColourNames), Colour::Blue);
    EXPECT_TRUE(reader.Ok());

    EXPECT_EQ(asset.String("badText", "d"), "d");
    EXPECT_DOUBLE_EQ(asset.Number("badNumber", 9), 9);
    EXPECT_EQ(asset.Int("fraction", 4), 4);
    EXPECT_EQ(asset.Int("huge", 4), 4);
    EXPECT_FALSE(asset.Bool("badFlag", false));
    EXPECT_TRUE(asset.Strings("badList").empty());
    EXPECT_EQ(asset.Enum("badColour", Colour::Red, ColourNames), Colour::Red);
    EXPECT_EQ(asset.Enum("numberColour", Colour::Red, ColourNames), Colour::Red);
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
    std::vector<ContentAsset> assets = reader.Assets("items");
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].Name(), "First");
    EXPECT_EQ(assets[1].Name(), "items[1]");
    assets[0].AllowFields({"name", "parts"});
    std::vector<ContentAsset> parts = assets[0].Objects("parts");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_DOUBLE_EQ(parts[0].Number("size", 0), 1);
    parts[1].Number("size", 0);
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
    EXPECT_FALSE(missing.LoadFile("/nonexistent/corvanta/none.json"));
    EXPECT_EQ(missing.Faults(), std::vector<std::string>{"content/none.json: cannot be read"});

    for (const std::string& text : {std::string("{\"a\": "), std::string(300, '[') + std::string(300, ']')})
    {
        ContentReader broken("content/b.json");
        EXPECT_FALSE(broken.LoadText(text));
        ASSERT_EQ(broken.Faults().size(), 1u);
        EXPECT_EQ(broken.Faults()[0].rfind("content/b.json: not valid JSON", 0), 0u) << broken.Faults()[0];
        // Nothing was parsed: every read gives its default.
        EXPECT_EQ(broken.RootAsset("X").Int("a", 5), 5);
    }

    ContentReader list("content/l.json");
    ASSERT_TRUE(list.LoadText("[1]"));
    EXPECT_TRUE(list.Assets("items").empty());
    EXPECT_EQ(list.Faults(), std::vector<std::string>{"content/l.json: the file must hold one object"});
}

} // namespace
