/*
 * Decodes UTF-8 one code point at a time. Next takes at least one byte even from malformed input,
 * so Decode's loop ends.
 */
#include "engine/render/Utf8Decoder.h"

namespace Engine
{

char32_t Utf8Decoder::Next(std::string_view utf8, std::size_t& index)
{
    // Read unchecked: index must be below utf8.size().
    const auto lead = static_cast<unsigned char>(utf8[index++]);
    if (lead < 0x80)
        return lead;

    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 1;
        code = lead & 0x1F;
        minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 2;
        code = lead & 0x0F;
        minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 3;
        code = lead & 0x07;
        minimum = 0x10000;
    }
    else
        return Replacement;

    for (int i = 0; i < length; ++i)
    {
        if (index >= utf8.size())
            return Replacement;
        const auto next = static_cast<unsigned char>(utf8[index]);
        if ((next & 0xC0) != 0x80)
            return Replacement; // leave the byte for the next call
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3F);
        ++index;
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values
    // past the Unicode range fail too.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return Replacement;
    return code;
}

std::vector<char32_t> Utf8Decoder::Decode(std::string_view utf8)
{
    std::vector<char32_t> out;
    // No code point takes less than one byte, so this is enough.
    out.reserve(utf8.size());
    std::size_t index = 0;
    while (index < utf8.size())
        out.push_back(Next(utf8, index));
    return out;
}

} // namespace Engine
