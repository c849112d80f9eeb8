/*
 * Checks that the JSON wrapper answers bad input with a false result and an error text instead of
 * an exception, and leaves the caller's value as it was. TryParse measures nesting before it
 * parses, and text written by Dump must be readable by TryParse again.
 */
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using Engine::Json;

TEST(JsonTests, ParsesObjectsAndKeepsOutputOnFailure)
{
    nlohmann::json value;
    ASSERT_TRUE(Json::TryParse(R"({"a": [1, 2, {"b": "x"}]})", value));
    EXPECT_EQ(value["a"][2]["b"], "x");

    nlohmann::json untouched = 5;
    std::string error;
    EXPECT_FALSE(Json::TryParse(R"({"a": )", untouched, &error));
    EXPECT_EQ(untouched, 5);
    EXPECT_FALSE(error.empty());
}

TEST(JsonTests, RejectsDeepNestingBeforeParsing)
{
    // The brackets balance, so this is valid JSON and only the depth limit can refuse it.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    nlohmann::json value;
    std::string error;
    EXPECT_FALSE(Json::TryParse(deep, value, &error));
    EXPECT_NE(error.find("nested"), std::string::npos);

    // Exactly at the limit is fine; brackets inside strings do not count.
    std::string atLimit = std::string(Json::DefaultMaxDepth, '[') + std::string(Json::DefaultMaxDepth, ']');
    EXPECT_TRUE(Json::TryParse(atLimit, value));
    // The string holds 1000 openers and then an escaped quote. A counter that took that quote for
    // the end of the string would misread what follows; the real depth is 1.
    EXPECT_TRUE(Json::TryParse("[\"" + std::string(1000, '[') + "\\\"\"]", value));
    // Stray closers must not hide the openers after them.
    EXPECT_EQ(Json::NestingDepth(std::string(500, ']') + std::string(100, '['), 64), 65);
}

TEST(JsonTests, NeverThrowsOnHostileBytes)
{
    // The entry with a zero byte is built with an explicit length of 10, because a plain literal
    // would end at the zero.
    const std::string cases[] = {
        "",
        "   ",
        "\xff\xfe\xfd",
        "{\"a\": \"\xc3\x28\"}",     // invalid UTF-8 inside a string
        "{\"a\": \"\xed\xa0\x80\"}", // encoded surrogate
        std::string("{\"a\":\0\"b\"}", 10),
        "{\"a\": 1e999999}",
        "{\"a\": -}",
        "nul",
        "{\"a\": \"\\ud800\"}", // lone surrogate escape
        "[1, 2, 3",
        "{} trailing",
    };
    for (const std::string& text : cases)
    {
        nlohmann::json value;
        EXPECT_FALSE(Json::TryParse(text, value)) << text;
    }
}

TEST(JsonTests, DumpReplacesInvalidUtf8InsteadOfThrowing)
{
    nlohmann::json value = {{"name", std::string("bad \xff byte")}};
    const std::string text = Json::Dump(value);
    nlohmann::json back;
    ASSERT_TRUE(Json::TryParse(text, back));
    // Compares just the part before the bad byte, leaving open what the replacement looks like.
    EXPECT_EQ(back["name"].get<std::string>().substr(0, 4), "bad ");
}
