/*
 * Estimates width as the character count times one fixed advance, without loading fonts.
 */
#include "engine/ui/ApproximateTextMeasurer.h"

namespace Engine
{

int ApproximateTextMeasurer::CountCharacters(std::string_view utf8)
{
    int count = 0;
    for (unsigned char c : utf8)
    {
        // Continuation bytes look like 10xxxxxx, so a two-byte character counts once.
        if ((c & 0xC0) != 0x80)
        {
            ++count;
        }
    }
    return count;
}

float ApproximateTextMeasurer::MeasureWidth(std::string_view utf8, float fontSize, bool bold,
                                            float monospaceAdvance) const
{
    // A positive monospace advance overrides size and weight; otherwise bold at size 20 gives 11
    // per character.
    float advance = monospaceAdvance > 0 ? monospaceAdvance : fontSize * (bold ? BoldCharacterWidth : CharacterWidth);
    return static_cast<float>(CountCharacters(utf8)) * advance;
}

} // namespace Engine
