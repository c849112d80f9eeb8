#pragma once

// Turns a text with rich-text tags into styled pieces. Known tags: color, b, mspace, font-weight,
// line-height, sprite, shake, br. Anything else that looks like a tag is shown as text, a tag left
// open runs to the end, and a closing tag with nothing open is dropped unseen.

#include "engine/ui/DrawList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class LengthUnit
{
    None, // not set
    Pixels,
    Em,
    Percent,
};

struct RichTextLength
{
    float value = 0;
    LengthUnit unit = LengthUnit::None;

    bool IsSet() const { return unit != LengthUnit::None; }
    bool operator==(const RichTextLength&) const = default;
};

struct RichTextStyle
{
    Color color;
    bool bold = false;
    int fontWeight = 400;
    RichTextLength monospace;  // character advance
    RichTextLength lineHeight; // distance to the next baseline, taken at the line's end
    RichTextLength shake;      // jitter amplitude; set while inside <shake>

    bool operator==(const RichTextStyle&) const = default;
};

enum class RichTextElementType
{
    Text,
    LineBreak,
    Sprite,
};

struct RichTextElement
{
    RichTextElementType type = RichTextElementType::Text;
    std::string text; // Text: the characters (UTF-8)
    RichTextStyle style;
    int spriteIndex = -1;            // Sprite: index into the text's sprites, or -1 when named
    std::string spriteName;          // Sprite: name when given as name="..."
    std::optional<Color> spriteTint; // Sprite: colour attribute or tint=1 (the current colour)

    bool operator==(const RichTextElement&) const = default;
};

// Where a run of plain characters went: into element's text from offset on, length bytes read from source in the
// text. A merged piece holds several runs.
struct RichTextRun
{
    std::size_t element = 0;
    std::size_t offset = 0;
    std::size_t source = 0;
    std::size_t length = 0;

    bool operator==(const RichTextRun&) const = default;
};

class RichTextParser
{
public:
    // base: the style outside any tag (the text's own colour, bold and weight).
    static std::vector<RichTextElement> Parse(std::string_view text, const RichTextStyle& base);
    // Same pieces without interpreting tags (rich text off): only line breaks are split out.
    static std::vector<RichTextElement> Plain(std::string_view text, const RichTextStyle& base);
    // The same into out, over the elements it held (their storage is reused).
    // runs, when given, records where the plain characters went, for Patch.
    static void Parse(std::string_view text, const RichTextStyle& base, std::vector<RichTextElement>& out,
                      std::vector<RichTextRun>* runs = nullptr);
    // Brings the pieces and runs parsed from before up to after, when the two differ only in plain characters inside
    // one run (a ticking number); false, with nothing changed, when after must be parsed afresh.
    static bool Patch(std::string_view before, std::string_view after, std::vector<RichTextElement>& elements,
                      std::vector<RichTextRun>& runs);
    static void Plain(std::string_view text, const RichTextStyle& base, std::vector<RichTextElement>& out);

    // "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a few colour names.
    static std::optional<Color> ParseColor(std::string_view value);
    // "0.6em", "10", "10px", "120%".
    static std::optional<RichTextLength> ParseLength(std::string_view value);
    // The visible characters only, tags removed as the parser sees them (for tests and logs).
    static std::string StripTags(std::string_view text);
};

} // namespace Engine
