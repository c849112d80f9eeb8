#pragma once

#include "engine/ui/DrawList.h"

namespace Engine
{

// Deterministic text metrics for headless runs and tests: every character is a fixed share of the
// font size wide (a little wider in bold), so layouts can be checked to the pixel.
class ApproximateTextMeasurer : public ITextMeasurer
{
public:
    static constexpr float CharacterWidth = 0.5f;      // of the font size
    static constexpr float BoldCharacterWidth = 0.55f; // of the font size
    static constexpr float AscentShare = 0.8f;
    static constexpr float LineHeightShare = 1.2f;

    float MeasureWidth(std::string_view utf8, float fontSize, bool bold, float monospaceAdvance) const override;
    float Ascent(float fontSize) const override { return fontSize * AscentShare; }
    float LineHeight(float fontSize) const override { return fontSize * LineHeightShare; }

    static int CountCharacters(std::string_view utf8);
};

} // namespace Engine
