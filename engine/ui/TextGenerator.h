#pragma once

// Lays parsed rich text out in a rectangle: line breaking at blanks (a word longer than the line
// breaks between characters), per-line alignment, line heights from the font or the line-height tag.

#include "engine/ui/DrawList.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextAnchor.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{

enum class TextOverflow
{
    Overflow, // lines below the rect are drawn anyway
    Truncate, // lines that do not fit in the rect's height are dropped
};

struct TextSettings
{
    float fontSize = 36;         // output pixels
    float width = 0, height = 0; // the rect, output pixels; width <= 0: no wrapping
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1; // multiplier of the font's line height
    float unitScale = 1;   // output pixels per canvas unit (for px lengths in tags)
    TextOverflow overflow = TextOverflow::Overflow;
};

struct PlacedSprite
{
    float x = 0, y = 0, size = 0; // top-left and side, relative to the rect's top-left
    int index = -1;
    std::string name;
    Color color; // the tag's tint, else the text colour there
};

struct TextLayout
{
    // Runs relative to the rect's top-left (y down); x is the run's left edge.
    std::vector<TextRun> runs;
    std::vector<float> runWidths; // one per run
    std::vector<PlacedSprite> sprites;
    float width = 0;  // widest line
    float height = 0; // from the first line's top to the last line's bottom
    int lineCount = 0;
    bool wrapped = false; // a line was broken to fit the width (else the lines are those of the unwrapped text)
};

// The size a layout takes, without its runs.
struct TextExtent
{
    float width = 0;
    float height = 0;
    int lineCount = 0;
    bool wrapped = false;
};

class TextGenerator
{
public:
    static TextLayout Generate(const std::vector<RichTextElement>& elements, const TextSettings& settings,
                               const ITextMeasurer& measurer);
    // The same into out, reusing the storage of its runs.
    static void Generate(const std::vector<RichTextElement>& elements, const TextSettings& settings,
                         const ITextMeasurer& measurer, TextLayout& out);
    // The width, height and lines Generate would give, without placing anything.
    static TextExtent Measure(const std::vector<RichTextElement>& elements, const TextSettings& settings,
                              const ITextMeasurer& measurer);

    // The largest size in [minSize, maxSize] at which the text fits the settings' rect.
    static float FitFontSize(const std::vector<RichTextElement>& elements, TextSettings settings,
                             const ITextMeasurer& measurer, float minSize, float maxSize);

    // Pixels of a length in a tag at the given font size.
    static float Resolve(const RichTextLength& length, float fontSize, float unitScale, float percentOf);
};

} // namespace Engine
