#pragma once

#include <cstdint>
#include <string>

namespace Corvanta::Utilities
{

// The game's colours, once: the rich-text tags (TextColourStrings) and the screens' widget faces (the scene's
// UiKit) both take their values from here.
class Palette
{
public:
    struct Rgb
    {
        std::uint8_t r, g, b;
    };

    // Text colours.
    static constexpr Rgb Highlight{0xB6, 0xFF, 0xFF};
    static constexpr Rgb Green{0x98, 0xC5, 0x60};
    static constexpr Rgb GreenAlt{0x91, 0xCC, 0x95};
    static constexpr Rgb White{0xCC, 0xCC, 0xCC}; // the neutral text
    static constexpr Rgb Grey{0xA5, 0xA5, 0xA5};  // units
    static constexpr Rgb Orange{0xC6, 0x9B, 0x60};
    static constexpr Rgb Red{0xC5, 0x62, 0x60};

    // Widget faces.
    static constexpr Rgb Background{0x12, 0x13, 0x18};
    static constexpr Rgb Bar{0x1C, 0x1E, 0x26};
    static constexpr Rgb CardFace{0x24, 0x27, 0x31};
    static constexpr Rgb ButtonFace{0x3A, 0x3F, 0x4E};
    static constexpr Rgb SelectedFace{0x4E, 0x62, 0x3A};

    // "<color=#98C560>": the opening rich-text tag of a colour, in upper-case hex.
    static std::string Tag(Rgb colour)
    {
        constexpr char digits[] = "0123456789ABCDEF";
        std::string tag = "<color=#";
        for (std::uint8_t part : {colour.r, colour.g, colour.b})
        {
            tag += digits[part >> 4];
            tag += digits[part & 0xF];
        }
        return tag + ">";
    }
};

} // namespace Corvanta::Utilities
