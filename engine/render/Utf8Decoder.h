#pragma once

#include <string_view>
#include <vector>

namespace Engine
{

// Text arrives as UTF-8 from content and players; malformed bytes become U+FFFD instead of
// swallowing the characters around them.
class Utf8Decoder
{
public:
    static constexpr char32_t Replacement = 0xFFFD;

    static std::vector<char32_t> Decode(std::string_view utf8);
    // Decodes one code point at utf8[index] and moves index past it.
    static char32_t Next(std::string_view utf8, std::size_t& index);
};

} // namespace Engine
