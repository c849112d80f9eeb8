#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

using Engine::Base64;

TEST(Base64Tests, EncodesRfc4648Vectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), std::string(plain));
    }
}

TEST(Base64Tests, RoundTripsEveryByteValue)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    const std::string encoded = Base64::Encode(bytes);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64::Decode(encoded), bytes);
}

TEST(Base64Tests, SkipsBlanksAndLineBreaks)
{
    EXPECT_EQ(Base64::Decode("  Zm9v\r\nYmFy\n"), std::string("foobar"));
    EXPECT_EQ(Base64::Decode("Zm\t9vYg = =\n"), std::string("foob"));
}

TEST(Base64Tests, RejectsMalformedText)
{
    const char* cases[] = {
        "Zm9",          // not whole quads
        "Zm9vY",        // one stray character
        "Z===",         // too much padding
        "=m9v",         // padding first
        "Zm=v",         // data after padding inside a quad
        "Zg==Zm9v",     // data after a padded quad
        "Zm9v!mFy",     // outside the alphabet
        "Zm9v-_Fy",     // URL-safe alphabet is not ours
        "Zm9v\xc3\xa9", // non-ASCII
    };
    for (const char* text : cases)
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}
