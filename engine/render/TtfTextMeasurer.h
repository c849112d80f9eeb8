#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/ui/DrawList.h"

namespace Engine
{

// Text metrics from the real fonts, for laying out text that the window draws.
class TtfTextMeasurer : public ITextMeasurer
{
public:
    explicit TtfTextMeasurer(FontLibrary& fonts) : fonts(fonts) {}

    float MeasureWidth(std::string_view utf8, float fontSize, bool bold, float monospaceAdvance) const override;
    float Ascent(float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    FontLibrary& fonts;
};

} // namespace Engine
