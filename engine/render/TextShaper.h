#pragma once

#include "engine/render/FontLibrary.h"

#include <string_view>
#include <vector>

namespace Engine
{

// Places the characters of one run along its baseline. Drawing and measuring both go through
// here, so the widths the layout sees are the widths that get drawn.
class TextShaper
{
public:
    struct PlacedGlyph
    {
        char32_t codepoint = 0;
        float penX = 0; // glyph origin relative to the run's left edge
        int index = 0;  // character index within the run
    };

    // Returns the run's advance width. With monospaceAdvance > 0 every character takes exactly
    // that much room and sits centred in it; otherwise glyph advances plus kerning.
    static float Shape(FontLibrary& fonts, std::string_view utf8, int pixelSize, bool bold, float monospaceAdvance,
                       std::vector<PlacedGlyph>* out);
};

} // namespace Engine
