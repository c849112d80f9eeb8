/*
 * Breaks parsed rich text into lines and gives each run and sprite a place in pixels, or works out
 * just the extent. Builder cuts the elements into words, blanks and sprites and fills lines with
 * them; Lay then stacks the baselines, drops lines that Truncate leaves no room for, joins
 * neighbours of one style and writes the output. Generate and Measure both go through Lay, so
 * measured and drawn sizes agree, and FitFontSize searches for a size by measuring repeatedly. The
 * working storage is shared per thread, so a measurer must not start another layout while one is
 * running.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine
{
namespace
{
bool DrawnBold(const RichTextStyle& style)
{
    return DrawsWithBoldFace(style.bold, style.fontWeight);
}

enum class PieceKind : std::uint8_t
{
    Word,
    Space,
    Sprite,
};

// A word, a run of blanks or a sprite, pointing into its element's characters. A run of blanks stands for that
// many spaces (tabs take the room of spaces).
struct Piece
{
    PieceKind kind = PieceKind::Word;
    // Not owned: it points into the caller's vector, which must stay unchanged until the layout is
    // done.
    const RichTextElement* element = nullptr;
    // Bytes in the element's own text, not characters; both are 0 for a sprite.
    std::uint32_t offset = 0, length = 0;
    float width = 0;
};

// The pieces [begin, end) of the placed list.
struct Line
{
    // Indices rather than pointers, since the placed list may move as it grows.
    std::size_t begin = 0, end = 0;
    // The sum of the pieces' own widths, used for breaking lines; the width used for alignment is
    // measured later from whole segments.
    float width = 0;
    float advance = 0; // to the next line's baseline
};

// Neighbouring pieces of one style on a line, measured whole so kerning inside holds; characters [offset, offset +
// length) of the line's character buffer.
struct Segment
{
    const RichTextElement* element = nullptr;
    std::size_t offset = 0, length = 0;
    // With one piece the width already known is used; with more the segment is measured again as a
    // whole.
    std::size_t pieces = 0;
    bool sprite = false;
    float width = 0;
};

// Storage every layout on this thread shares: once it has grown to the longest text, laying out allocates nothing.
struct Scratch
{
    std::vector<Piece> placed;
    std::vector<Line> lines;
    // The pieces since the last blank or line break. They stay together on a line unless they are
    // too wide for one.
    std::vector<Piece> word;
    // Blanks held back until the word after them is known to fit on the same line.
    std::vector<Piece> pendingSpaces;
    std::vector<float> baselines;
    std::vector<Segment> segments;
    std::string blanks;
    std::string lineChars;
};

Scratch& SharedScratch()
{
    thread_local Scratch scratch;
    return scratch;
}

constexpr float SpriteScale = 0.9f;                // of the font size
constexpr float SpriteCentreAboveBaseline = 0.35f; // of the font size

// Steps over one UTF-8 character by skipping continuation bytes, whose top two bits are 10: from
// the start of a two-byte letter it returns 2. The index must lie inside the string.
size_t NextCharacter(std::string_view s, size_t i)
{
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
    {
        ++i;
    }
    return i;
}

// Only these two allow a line to break; any other byte, such as those of a UTF-8 no-break space,
// counts as part of a word.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Fills lines greedily: a word goes on the current line if it fits, otherwise on the next. The
// last line is the open one, and pieces are only ever added to that.
class Builder
{
public:
    Builder(const TextSettings& settings, const ITextMeasurer& measurer, Scratch& scratch)
        : settings(settings), measurer(measurer),
          defaultAdvance(measurer.LineHeight(settings.fontSize) * settings.lineSpacing), scratch(scratch)
    {
        scratch.placed.clear();
        scratch.lines.clear();
        scratch.word.clear();
        scratch.pendingSpaces.clear();
        // There is at least one line from the start, so lines.back() is valid throughout, even
        // when no piece is placed.
        scratch.lines.push_back({});
    }

    float Monospace(const RichTextStyle& style) const
    {
        return TextGenerator::Resolve(style.monospace, settings.fontSize, settings.unitScale, settings.fontSize);
    }

    float Measure(std::string_view text, const RichTextStyle& style) const
    {
        return measurer.MeasureWidth(text, settings.fontSize, DrawnBold(style), Monospace(style));
    }

    // A line height set by a tag replaces the line spacing instead of multiplying it. With a font
    // line height of 40 and a spacing of 1.5 the default is 60, while a tag of 50 percent gives
    // 20.
    float AdvanceFor(const RichTextStyle& style) const
    {
        if (!style.lineHeight.IsSet())
        {
            return defaultAdvance;
        }
        return TextGenerator::Resolve(style.lineHeight, settings.fontSize, settings.unitScale,
                                      measurer.LineHeight(settings.fontSize));
    }

    // A width of 0 or less means unlimited room.
    bool Wraps() const { return settings.wrap && settings.width > 0; }

    void Add(const std::vector<RichTextElement>& elements)
    {
        for (const RichTextElement& element : elements)
        {
            switch (element.type)
            {
            case RichTextElementType::LineBreak:
                // The word before the break is placed first; blanks still pending after it stood
                // at the line's end and are dropped.
                FlushWord();
                scratch.pendingSpaces.clear();
                EndLine(AdvanceFor(element.style));
                break;
            case RichTextElementType::Sprite:
                // Joins the current word, so a sprite touching a word stays with it. Its room is
                // one em wide.
                scratch.word.push_back({PieceKind::Sprite, &element, 0, 0, settings.fontSize});
                break;
            case RichTextElementType::Text:
                // The end of an element doesn't end a word: if only half of a word is bold, it
                // becomes two pieces that still wrap together.
                Split(element);
                break;
            }
        }
        // The last word has no blank after it to flush it. Blanks at the very end of the text are
        // never placed.
        FlushWord();
    }

    // Whether the width broke a line: when not, the lines are those of the text without a width.
    bool Wrapped() const { return wrapped; }

private:
    std::string_view Blanks(std::size_t count)
    {
        if (scratch.blanks.size() < count)
        {
            scratch.blanks.resize(count, ' ');
        }
        return std::string_view(scratch.blanks).substr(0, count);
    }

    // Cuts the text where blanks and other characters meet: "ab  c" gives a word at 0, two blanks
    // at 2 and a word at 4.
    void Split(const RichTextElement& element)
    {
        const std::string_view text = element.text;
        size_t i = 0;
        while (i < text.size())
        {
            bool space = IsBlank(text[i]);
            size_t j = i;
            while (j < text.size() && IsBlank(text[j]) == space)
            {
                ++j;
            }
            const auto offset = static_cast<std::uint32_t>(i);
            const auto length = static_cast<std::uint32_t>(j - i);
            if (space)
            {
                // Must come before this blank is added, or the blank would be counted as standing
                // in front of the word it follows.
                FlushWord();
                scratch.pendingSpaces.push_back(
                    {PieceKind::Space, &element, offset, length, Measure(Blanks(length), element.style)});
            }
            else
            {
                scratch.word.push_back(
                    {PieceKind::Word, &element, offset, length, Measure(text.substr(i, j - i), element.style)});
            }
            i = j;
        }
    }

    void FlushWord()
    {
        if (scratch.word.empty())
        {
            // Pending blanks are kept here, so blanks from neighbouring elements add up in front
            // of the next word.
            return;
        }
        float wordWidth = 0;
        for (const Piece& piece : scratch.word)
        {
            wordWidth += piece.width;
        }
        float spaceWidth = 0;
        for (const Piece& piece : scratch.pendingSpaces)
        {
            spaceWidth += piece.width;
        }
        const Line& line = scratch.lines.back();
        // For example, with a width of 100, a line at 70, a blank of 5 and a word of 30 make 105,
        // so the word moves down and the blank is dropped. An empty line is not ended, as that
        // would only add a blank line.
        if (Wraps() && line.end != line.begin && line.width + spaceWidth + wordWidth > settings.width)
        {
            // The line ended takes the line height of its last piece. EndLine may move the list of
            // lines, so the reference taken above must not be used after it.
            EndLine(AdvanceFor(scratch.placed[line.end - 1].element->style));
            wrapped = true;
        }
        else
        {
            for (const Piece& piece : scratch.pendingSpaces)
            {
                Place(piece);
            }
        }
        scratch.pendingSpaces.clear();
        // Looks the last line up again, since it may be a new one. The test is met by a word too
        // wide for a whole line, or one pushed too far by blanks placed at a line's start.
        if (Wraps() && scratch.lines.back().width + wordWidth > settings.width)
        {
            PlaceByCharacters();
            // Set even if a single wide character ended no line. The text then merely measures its
            // unwrapped width separately.
            wrapped = true;
        }
        else
        {
            for (const Piece& piece : scratch.word)
            {
                Place(piece);
            }
        }
        scratch.word.clear();
    }

    bool LineEmpty() const { return scratch.lines.back().end == scratch.lines.back().begin; }

    // A word wider than the line: break it between characters, at least one per line.
    void PlaceByCharacters()
    {
        for (const Piece& piece : scratch.word)
        {
            if (piece.kind == PieceKind::Sprite)
            {
                WrapIfNeeded(piece.width, piece.element->style);
                Place(piece);
                continue;
            }
            const std::string_view text = std::string_view(piece.element->text).substr(piece.offset, piece.length);
            const RichTextStyle& style = piece.element->style;
            size_t start = 0;
            while (start < text.size())
            {
                // Take as many characters as fit on the rest of this line.
                size_t end = NextCharacter(text, start);
                float width = Measure(text.substr(start, end - start), style);
                // A character that doesn't fit on an empty line is placed all the same, otherwise
                // the loop would never advance.
                if (!LineEmpty() && scratch.lines.back().width + width > settings.width)
                {
                    EndLine(AdvanceFor(style));
                }
                while (end < text.size())
                {
                    size_t next = NextCharacter(text, end);
                    // The whole stretch is measured anew each time, so kerning between its
                    // characters counts. With characters 20 wide and a width of 50, two are taken,
                    // as three would need 60.
                    float wider = Measure(text.substr(start, next - start), style);
                    if (scratch.lines.back().width + wider > settings.width)
                    {
                        break;
                    }
                    end = next;
                    width = wider;
                }
                // The start is relative to the piece, so the piece's own offset is added to get
                // back to the element's text.
                Place({PieceKind::Word, piece.element, static_cast<std::uint32_t>(piece.offset + start),
                       static_cast<std::uint32_t>(end - start), width});
                start = end;
            }
        }
    }

    void WrapIfNeeded(float width, const RichTextStyle& style)
    {
        if (!LineEmpty() && scratch.lines.back().width + width > settings.width)
        {
            EndLine(AdvanceFor(style));
        }
    }

    void Place(const Piece& piece)
    {
        Line& line = scratch.lines.back();
        line.width += piece.width;
        // Pieces are only appended, which keeps each line's range in the placed list unbroken and
        // next to the one before.
        scratch.placed.push_back(piece);
        line.end = scratch.placed.size();
    }

    void EndLine(float advance)
    {
        // The advance belongs to the line being closed; the open last line keeps 0, as no baseline
        // follows it.
        scratch.lines.back().advance = advance;
        const std::size_t at = scratch.placed.size();
        scratch.lines.push_back({at, at, 0, 0});
    }

    const TextSettings& settings;
    const ITextMeasurer& measurer;
    float defaultAdvance;
    Scratch& scratch;
    bool wrapped = false;
};

// Lays the elements out; with out null only the extent is worked out (nothing is placed).
TextExtent Lay(const std::vector<RichTextElement>& elements, const TextSettings& settings,
               const ITextMeasurer& measurer, TextLayout* out)
{
    // Counts the entries of the output in use. Entries from an earlier layout are overwritten in
    // place, so their strings keep their storage.
    std::size_t runCount = 0;
    std::size_t spriteCount = 0;
    TextExtent extent;
    auto finish = [&]
    {
        if (out)
        {
            // Cuts off what an earlier, longer layout left: with 5 runs there and 3 used now, the
            // last 2 go.
            out->runs.resize(runCount);
            out->runWidths.resize(runCount);
            out->sprites.resize(spriteCount);
            out->width = extent.width;
            out->height = extent.height;
            out->lineCount = extent.lineCount;
            out->wrapped = extent.wrapped;
        }
        return extent;
    };
    if (elements.empty())
    {
        return finish();
    }
    Scratch& scratch = SharedScratch();
    Builder builder(settings, measurer, scratch);
    builder.Add(elements);
    extent.wrapped = builder.Wrapped();
    std::vector<Line>& lines = scratch.lines;

    const float ascent = measurer.Ascent(settings.fontSize);
    const float descent = measurer.LineHeight(settings.fontSize) - ascent;
    std::vector<float>& baselines = scratch.baselines;
    baselines.clear();
    // The first baseline lies one ascent below the top. With an ascent of 30, a line height of 40
    // and advances of 40, the baselines are 30, 70 and 110, and three lines are 120 high.
    float baseline = ascent;
    for (const Line& line : lines)
    {
        baselines.push_back(baseline);
        baseline += line.advance;
    }
    size_t shown = lines.size();
    if (settings.overflow == TextOverflow::Truncate)
    {
        // Drops lines from the end until the rest fits, but keeps the first whatever the height.
        // With the three lines above and a height of 100, the third would end at 120 and goes,
        // leaving two that end at 80.
        while (shown > 1 && baselines[shown - 1] + descent > settings.height)
        {
            --shown;
        }
    }
    extent.lineCount = static_cast<int>(shown);
    extent.height = baselines[shown - 1] + descent;
    // Negative when the text is taller than its rect and not aligned to the top, so it then
    // reaches out above the rect.
    const float offsetY = (settings.height - extent.height) * VerticalAlignment(settings.alignment);
    const float alignX = HorizontalAlignment(settings.alignment);

    for (size_t l = 0; l < shown; ++l)
    {
        Line& line = lines[l];
        // Trailing blanks take no room for alignment.
        while (line.end != line.begin && scratch.placed[line.end - 1].kind == PieceKind::Space)
        {
            // This can happen when blanks open a line and the wide word after them moves down at
            // its first character.
            --line.end;
        }
        std::vector<Segment>& segments = scratch.segments;
        std::string& chars = scratch.lineChars;
        segments.clear();
        chars.clear();
        for (std::size_t p = line.begin; p != line.end; ++p)
        {
            const Piece& piece = scratch.placed[p];
            const bool sprite = piece.kind == PieceKind::Sprite;
            // Styles are compared by value, so pieces of different elements join too. A sprite
            // always stands alone.
            const bool joins = !sprite && !segments.empty() && !segments.back().sprite &&
                               segments.back().element->style == piece.element->style;
            if (!joins)
            {
                segments.push_back({piece.element, chars.size(), 0, 0, sprite, piece.width});
            }
            if (piece.kind == PieceKind::Space)
            {
                // Tabs are written as spaces, which is how they were measured.
                chars.append(piece.length, ' ');
            }
            else if (!sprite)
            {
                chars.append(piece.element->text, piece.offset, piece.length);
            }
            Segment& segment = segments.back();
            segment.length = chars.size() - segment.offset;
            ++segment.pieces;
        }
        float lineWidth = 0;
        for (Segment& segment : segments)
        {
            // One piece was measured as it stands; more are measured together.
            if (!segment.sprite && segment.pieces > 1)
            {
                const RichTextStyle& style = segment.element->style;
                float mono =
                    TextGenerator::Resolve(style.monospace, settings.fontSize, settings.unitScale, settings.fontSize);
                segment.width = measurer.MeasureWidth(std::string_view(chars).substr(segment.offset, segment.length),
                                                      settings.fontSize, DrawnBold(style), mono);
            }
            lineWidth += segment.width;
        }
        extent.width = std::max(extent.width, lineWidth);
        // Measuring needs only the widths and stops here for each line.
        if (!out)
        {
            continue;
        }
        float x = (settings.width - lineWidth) * alignX;
        // Without a width there is nothing to align to, and the formula would move centred or
        // right-aligned text left of 0.
        if (settings.width <= 0)
        {
            x = 0;
        }
        const float y = offsetY + baselines[l];
        for (const Segment& segment : segments)
        {
            const RichTextStyle& style = segment.element->style;
            if (segment.sprite)
            {
                if (spriteCount == out->sprites.size())
                {
                    out->sprites.emplace_back();
                }
                // The entry may hold an older sprite's values, so every field has to be set here;
                // the same goes for runs below.
                PlacedSprite& sprite = out->sprites[spriteCount++];
                // A little smaller than its em of room, centred near the middle of lower-case letters.
                sprite.size = settings.fontSize * SpriteScale;
                // At a font size of 40 the sprite is 36 wide and starts 2 in. Its top is 32 above
                // the baseline and its bottom 4 below.
                sprite.x = x + (settings.fontSize - sprite.size) / 2;
                sprite.y = y - settings.fontSize * SpriteCentreAboveBaseline - sprite.size / 2;
                sprite.index = segment.element->spriteIndex;
                sprite.name = segment.element->spriteName;
                sprite.color = segment.element->spriteTint.value_or(style.color);
            }
            else
            {
                if (runCount == out->runs.size())
                {
                    out->runs.emplace_back();
                    out->runWidths.emplace_back();
                }
                TextRun& run = out->runs[runCount];
                run.utf8.assign(chars, segment.offset, segment.length);
                run.x = x;
                run.baseline = y;
                run.fontSize = settings.fontSize;
                run.bold = style.bold;
                run.fontWeight = style.fontWeight;
                run.monospaceAdvance =
                    TextGenerator::Resolve(style.monospace, settings.fontSize, settings.unitScale, settings.fontSize);
                run.shakeAmplitude =
                    TextGenerator::Resolve(style.shake, settings.fontSize, settings.unitScale, settings.fontSize);
                run.color = style.color;
                out->runWidths[runCount] = segment.width;
                ++runCount;
            }
            // Moves on by the room taken, which for a sprite is the full em and not its smaller
            // drawn size.
            x += segment.width;
        }
    }
    return finish();
}

} // namespace

// Gives pixels; fontSize must already be in pixels, and percentOf says what 100 percent is. At a
// scale of 1.5, 10 pixels become 15; at a font size of 40, 2 em become 80. An unset length gives
// 0.
float TextGenerator::Resolve(const RichTextLength& length, float fontSize, float unitScale, float percentOf)
{
    switch (length.unit)
    {
    case LengthUnit::None:
        return 0;
    case LengthUnit::Pixels:
        return length.value * unitScale;
    case LengthUnit::Em:
        return length.value * fontSize;
    case LengthUnit::Percent:
        return length.value / 100.0f * percentOf;
    }
    return 0;
}

TextLayout TextGenerator::Generate(const std::vector<RichTextElement>& elements, const TextSettings& settings,
                                   const ITextMeasurer& measurer)
{
    TextLayout layout;
    Lay(elements, settings, measurer, &layout);
    return layout;
}

void TextGenerator::Generate(const std::vector<RichTextElement>& elements, const TextSettings& settings,
                             const ITextMeasurer& measurer, TextLayout& out)
{
    Lay(elements, settings, measurer, &out);
}

TextExtent TextGenerator::Measure(const std::vector<RichTextElement>& elements, const TextSettings& settings,
                                  const ITextMeasurer& measurer)
{
    return Lay(elements, settings, measurer, nullptr);
}

// Halves the range between a size that is taken to fit and one that doesn't, which relies on
// larger text needing more room. The settings are a copy, so changing their font size doesn't
// reach the caller.
float TextGenerator::FitFontSize(const std::vector<RichTextElement>& elements, TextSettings settings,
                                 const ITextMeasurer& measurer, float minSize, float maxSize)
{
    auto fits = [&](float size)
    {
        settings.fontSize = size;
        const TextExtent extent = Measure(elements, settings, measurer);
        // Lets a size pass that misses the rect only by rounding.
        const float slack = 0.01f;
        return extent.height <= settings.height + slack &&
               (settings.width <= 0 || extent.width <= settings.width + slack);
    };
    // An empty or reversed range is not measured at all, and the larger limit is returned.
    if (maxSize <= minSize || fits(maxSize))
    {
        return std::max(minSize, maxSize);
    }
    float low = minSize, high = maxSize;
    // Stops within 0.05 pixels or after 12 rounds: a range from 18 to 72 is 54 wide and gets below
    // 0.05 after 11 halvings.
    for (int i = 0; i < 12 && high - low > 0.05f; ++i)
    {
        float middle = (low + high) * 0.5f;
        (fits(middle) ? low : high) = middle;
    }
    // The largest size found to fit, or the minimum, which is returned untested and may still be
    // too large for the rect.
    return low;
}

} // namespace Engine
