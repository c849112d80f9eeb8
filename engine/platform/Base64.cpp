/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Encode packs
 * each group into a 24-bit number and cuts it into 6-bit indexes; Decode looks each character up
 * in a table built at compile time and reverses the packing, giving nullopt at the first thing
 * that does not fit.
 */
#include "engine/platform/Base64.h"

#include <array>
#include <cstdint>

namespace Engine
{

namespace
{

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Negative, so the markers cannot collide with the digit values 0..63.
constexpr int Invalid = -1;
constexpr int Skip = -2;
constexpr int Pad = -3;

constexpr std::array<int, 256> MakeTable()
{
    std::array<int, 256> table{};
    for (int& entry : table)
        entry = Invalid;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = i;
    table[static_cast<unsigned char>(' ')] = Skip;
    table[static_cast<unsigned char>('\t')] = Skip;
    table[static_cast<unsigned char>('\r')] = Skip;
    table[static_cast<unsigned char>('\n')] = Skip;
    table[static_cast<unsigned char>('=')] = Pad;
    return table;
}

constexpr std::array<int, 256> Table = MakeTable();

} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string out;
    // Rounds up to whole quads: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // The uint8_t casts keep a signed char from spreading its sign bit over the other bytes.
        // "Man" packs to 0x4D616E, cut into 19, 22, 5, 46: "TWFu".
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) |
                           uint32_t(uint8_t(bytes[i + 2]));
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1)
    {
        // One byte needs two characters: "M" gives "TQ==".
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += "==";
    }
    else if (rest == 2)
    {
        // Two bytes need three characters: "Ma" gives "TWE=".
        const uint32_t n = (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3);
    int quad[4];
    int filled = 0;
    int padding = 0;
    bool finished = false; // a padded quad ends the data
    for (char c : text)
    {
        const int value = Table[static_cast<unsigned char>(c)];
        if (value == Skip)
            continue;
        // After a padded quad only skipped characters may follow.
        if (value == Invalid || finished)
            return std::nullopt;
        if (value == Pad)
        {
            // Padding may only fill the last one or two places of a quad.
            if (filled < 2)
                return std::nullopt;
            ++padding;
            // The zero holds the place in the packing; the padding count decides which bytes are
            // written.
            quad[filled++] = 0;
        }
        else
        {
            // No digit may follow padding within a quad, as in "TQ=u".
            if (padding > 0)
                return std::nullopt;
            quad[filled++] = value;
        }
        if (filled == 4)
        {
            const uint32_t n =
                (uint32_t(quad[0]) << 18) | (uint32_t(quad[1]) << 12) | (uint32_t(quad[2]) << 6) | uint32_t(quad[3]);
            out += char((n >> 16) & 0xFF);
            // "TQ==" has two pads and writes one byte, "TWE=" has one and writes two.
            if (padding < 2)
                out += char((n >> 8) & 0xFF);
            if (padding < 1)
                out += char(n & 0xFF);
            finished = padding > 0;
            filled = 0;
        }
    }
    // An unfinished quad fails, while empty text decodes to an empty string.
    if (filled != 0)
        return std::nullopt;
    return out;
}

} // namespace Engine
