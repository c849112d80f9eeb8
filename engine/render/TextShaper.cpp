/*
 * Walks a UTF-8 run once, moving a pen past each glyph, and returns where the pen ends. A null
 * output list skips only the storing, so measuring follows the same arithmetic.
 */
#include "engine/render/TextShaper.h"

#include "engine/render/Utf8Decoder.h"

namespace Engine
{

float TextShaper::Shape(FontLibrary& fonts, std::string_view utf8, int pixelSize, bool bold, float monospaceAdvance,
                        std::vector<PlacedGlyph>* out)
{
    if (out)
        out->clear();
    const bool monospace = monospaceAdvance > 0.0f;
    float pen = 0.0f;
    char32_t previous = 0;
    int index = 0;
    std::size_t at = 0;
    while (at < utf8.size())
    {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // ASCII skips the decoder call; both branches move past at least one byte, so the loop
        // ends.
        const char32_t codepoint = lead < 0x80 ? (++at, lead) : Utf8Decoder::Next(utf8, at);
        const FontLibrary::Glyph& glyph = fonts.GlyphOf(bold, pixelSize, codepoint);
        if (monospace)
        {
            // A 12-wide glyph in a 20-wide cell starts 4 in; one wider than its cell starts left
            // of it.
            if (out)
                out->push_back({codepoint, pen + (monospaceAdvance - static_cast<float>(glyph.advance)) * 0.5f, index});
            pen += monospaceAdvance;
        }
        else
        {
            // Zero means there is no character before this one to kern against.
            if (previous)
                pen += static_cast<float>(fonts.Kerning(bold, pixelSize, previous, codepoint));
            if (out)
                out->push_back({codepoint, pen, index});
            pen += static_cast<float>(glyph.advance);
        }
        previous = codepoint;
        ++index;
    }
    return pen;
}

} // namespace Engine
