/*
 * Builds one tag string per palette colour at program start, so screens append a ready string
 * instead of making a tag each time a text changes. The strings are const and shared, and a tag
 * colours what follows it until EndColour.
 */
#pragma once

#include <string>

#include "src/Utilities/Palette.h"

namespace Corvanta::SaveData
{

// Rich-text colour tags shared by the screens of every realm, from the game's palette.
class TextColourStrings
{
public:
    static inline const std::string ColourHighlight = Utilities::Palette::Tag(Utilities::Palette::Highlight);
    static inline const std::string ColourGreen = Utilities::Palette::Tag(Utilities::Palette::Green);
    static inline const std::string ColourGreenAlt = Utilities::Palette::Tag(Utilities::Palette::GreenAlt);
    static inline const std::string ColourWhite = Utilities::Palette::Tag(Utilities::Palette::White);
    static inline const std::string ColourGrey = Utilities::Palette::Tag(Utilities::Palette::Grey);
    static inline const std::string ColourOrange = Utilities::Palette::Tag(Utilities::Palette::Orange);
    static inline const std::string ColourRed = Utilities::Palette::Tag(Utilities::Palette::Red);
    static inline const std::string IconWithColour = "<sprite=0 color=#00000>";
    // One closing tag serves every palette colour, as it names no colour itself.
    static inline const std::string EndColour = "</color>";
};

} // namespace Corvanta::SaveData
