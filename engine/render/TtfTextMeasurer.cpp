/*
 * Converts each font size to FontLibrary's pixel size before asking for metrics; widths come from
 * TextShaper without an output list.
 */
#include "engine/render/TtfTextMeasurer.h"

#include "engine/render/TextShaper.h"

namespace Engine
{

float TtfTextMeasurer::MeasureWidth(std::string_view utf8, float fontSize, bool bold, float monospaceAdvance) const
{
    return TextShaper::Shape(fonts, utf8, FontLibrary::PixelSize(fontSize), bold, monospaceAdvance, nullptr);
}

float TtfTextMeasurer::Ascent(float fontSize) const
{
    // No weight is passed in, so the ascent is the same for bold text.
    return static_cast<float>(fonts.Ascent(false, FontLibrary::PixelSize(fontSize)));
}

float TtfTextMeasurer::LineHeight(float fontSize) const
{
    return static_cast<float>(fonts.LineSkip(false, FontLibrary::PixelSize(fontSize)));
}

} // namespace Engine
