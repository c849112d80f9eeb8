#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
bool DrawnBold(const RichTextStyle& style)
{
    return DrawsWithBoldFace(style.bold, style.fontWeight);
}

enum class PieceKind
{
    Word,
    Space,
    Sprite,
};

struct Piece
{
    PieceKind kind = PieceKind::Word;
    std::string text;
    const RichTextElement* element = nullptr;
    float width = 0;
};

struct Line
{
    std::vector<Piece> pieces;
    float width = 0;
    float advance = 0; // to the next line's baseline
};

constexpr float SpriteScale = 0.9f;                // of the font size
constexpr float SpriteCentreAboveBaseline = 0.35f; // of the font size

size_t NextCharacter(const std::string& s, size_t i)
{
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
    {
        ++i;
    }
    return i;
}

class Builder
{
public:
    Builder(const TextSettings& settings, const ITextMeasurer& measurer)
        : settings(settings), measurer(measurer),
          defaultAdvance(measurer.LineHeight(settings.fontSize) * settings.lineSpacing)
    {
        lines.emplace_back();
    }

    float Monospace(const RichTextStyle& style) const
    {
        return TextGenerator::Resolve(style.monospace, settings.fontSize, settings.unitScale, settings.fontSize);
    }

    float Measure(const std::string& text, const RichTextStyle& style) const
    {
        return measurer.MeasureWidth(text, settings.fontSize, DrawnBold(style), Monospace(style));
    }

    float AdvanceFor(const RichTextStyle& style) const
    {
        if (!style.lineHeight.IsSet())
        {
            return defaultAdvance;
        }
        return TextGenerator::Resolve(style.lineHeight, settings.fontSize, settings.unitScale,
                                      measurer.LineHeight(settings.fontSize));
    }

    bool Wraps() const { return settings.wrap && settings.width > 0; }

    void Add(const std::vector<RichTextElement>& elements)
    {
        for (const RichTextElement& element : elements)
        {
            switch (element.type)
            {
            case RichTextElementType::LineBreak:
                FlushWord();
                pendingSpaces.clear();
                EndLine(AdvanceFor(element.style));
                break;
            case RichTextElementType::Sprite:
                word.push_back({PieceKind::Sprite, {}, &element, settings.fontSize});
                break;
            case RichTextElementType::Text:
                Split(element);
                break;
            }
        }
        FlushWord();
    }

    std::vector<Line> Finish() { return std::move(lines); }

private:
    void Split(const RichTextElement& element)
    {
        const std::string& text = element.text;
        size_t i = 0;
        while (i < text.size())
        {
            bool space = text[i] == ' ' || text[i] == '\t';
            size_t j = i;
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t') == space)
            {
                ++j;
            }
            std::string chunk = text.substr(i, j - i);
            if (space)
            {
                FlushWord();
                std::replace(chunk.begin(), chunk.end(), '\t', ' ');
                pendingSpaces.push_back({PieceKind::Space, chunk, &element, Measure(chunk, element.style)});
            }
            else
            {
                word.push_back({PieceKind::Word, chunk, &element, Measure(chunk, element.style)});
            }
            i = j;
        }
    }

    void FlushWord()
    {
        if (word.empty())
        {
            return;
        }
        float wordWidth = 0;
        for (const Piece& piece : word)
        {
            wordWidth += piece.width;
        }
        float spaceWidth = 0;
        for (const Piece& piece : pendingSpaces)
        {
            spaceWidth += piece.width;
        }
        const Line& line = lines.back();
        if (Wraps() && !line.pieces.empty() && line.width + spaceWidth + wordWidth > settings.width)
        {
            EndLine(AdvanceFor(line.pieces.back().element->style));
        }
        else
        {
            for (Piece& piece : pendingSpaces)
            {
                Place(std::move(piece));
            }
        }
        pendingSpaces.clear();
        if (Wraps() && lines.back().width + wordWidth > settings.width)
        {
            PlaceByCharacters();
        }
        else
        {
            for (Piece& piece : word)
            {
                Place(std::move(piece));
            }
        }
        word.clear();
    }

    // A word wider than the line: break it between characters, at least one per line.
    void PlaceByCharacters()
    {
        for (Piece& piece : word)
        {
            if (piece.kind == PieceKind::Sprite)
            {
                WrapIfNeeded(piece.width, piece.element->style);
                Place(std::move(piece));
                continue;
            }
            size_t start = 0;
            while (start < piece.text.size())
            {
                // Take as many characters as fit on the rest of this line.
                size_t end = NextCharacter(piece.text, start);
                float width = Measure(piece.text.substr(start, end - start), piece.element->style);
                if (!lines.back().pieces.empty() && lines.back().width + width > settings.width)
                {
                    EndLine(AdvanceFor(piece.element->style));
                }
                while (end < piece.text.size())
                {
                    size_t next = NextCharacter(piece.text, end);
                    float wider = Measure(piece.text.substr(start, next - start), piece.element->style);
                    if (lines.back().width + wider > settings.width)
                    {
                        break;
                    }
                    end = next;
                    width = wider;
                }
                Place({PieceKind::Word, piece.text.substr(start, end - start), piece.element, width});
                start = end;
            }
        }
    }

    void WrapIfNeeded(float width, const RichTextStyle& style)
    {
        if (!lines.back().pieces.empty() && lines.back().width + width > settings.width)
        {
            EndLine(AdvanceFor(style));
        }
    }

    void Place(Piece piece)
    {
        Line& line = lines.back();
        line.width += piece.width;
        line.pieces.push_back(std::move(piece));
    }

    void EndLine(float advance)
    {
        lines.back().advance = advance;
        lines.emplace_back();
    }

    const TextSettings& settings;
    const ITextMeasurer& measurer;
    float defaultAdvance;
    std::vector<Line> lines;
    std::vector<Piece> word;
    std::vector<Piece> pendingSpaces;
};

} // namespace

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
    if (elements.empty())
    {
        return layout;
    }
    Builder builder(settings, measurer);
    builder.Add(elements);
    std::vector<Line> lines = builder.Finish();

    const float ascent = measurer.Ascent(settings.fontSize);
    const float descent = measurer.LineHeight(settings.fontSize) - ascent;
    std::vector<float> baselines;
    float baseline = ascent;
    for (const Line& line : lines)
    {
        baselines.push_back(baseline);
        baseline += line.advance;
    }
    size_t shown = lines.size();
    if (settings.overflow == TextOverflow::Truncate)
    {
        while (shown > 1 && baselines[shown - 1] + descent > settings.height)
        {
            --shown;
        }
    }
    layout.lineCount = static_cast<int>(shown);
    layout.height = baselines[shown - 1] + descent;
    const float offsetY = (settings.height - layout.height) * VerticalAlignment(settings.alignment);
    const float alignX = HorizontalAlignment(settings.alignment);

    for (size_t l = 0; l < shown; ++l)
    {
        Line& line = lines[l];
        // Trailing blanks take no room for alignment.
        while (!line.pieces.empty() && line.pieces.back().kind == PieceKind::Space)
        {
            line.pieces.pop_back();
        }
        // Neighbouring pieces of one style become one run, measured whole so kerning inside holds.
        struct Segment
        {
            const RichTextElement* element;
            std::string text;
            bool sprite;
            float width;
        };
        std::vector<Segment> segments;
        for (const Piece& piece : line.pieces)
        {
            bool sprite = piece.kind == PieceKind::Sprite;
            if (!sprite && !segments.empty() && !segments.back().sprite &&
                segments.back().element->style == piece.element->style)
            {
                segments.back().text += piece.text;
                continue;
            }
            segments.push_back({piece.element, piece.text, sprite, piece.width});
        }
        float lineWidth = 0;
        for (Segment& segment : segments)
        {
            if (!segment.sprite)
            {
                const RichTextStyle& style = segment.element->style;
                float mono = Resolve(style.monospace, settings.fontSize, settings.unitScale, settings.fontSize);
                segment.width = measurer.MeasureWidth(segment.text, settings.fontSize, DrawnBold(style), mono);
            }
            lineWidth += segment.width;
        }
        layout.width = std::max(layout.width, lineWidth);
        float x = (settings.width - lineWidth) * alignX;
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
                PlacedSprite sprite;
                // A little smaller than its em of room, centred near the middle of lower-case letters.
                sprite.size = settings.fontSize * SpriteScale;
                sprite.x = x + (settings.fontSize - sprite.size) / 2;
                sprite.y = y - settings.fontSize * SpriteCentreAboveBaseline - sprite.size / 2;
                sprite.index = segment.element->spriteIndex;
                sprite.name = segment.element->spriteName;
                sprite.color = segment.element->spriteTint.value_or(style.color);
                layout.sprites.push_back(std::move(sprite));
            }
            else
            {
                TextRun run;
                run.utf8 = segment.text;
                run.x = x;
                run.baseline = y;
                run.fontSize = settings.fontSize;
                run.bold = style.bold;
                run.fontWeight = style.fontWeight;
                run.monospaceAdvance =
                    Resolve(style.monospace, settings.fontSize, settings.unitScale, settings.fontSize);
                run.shakeAmplitude = Resolve(style.shake, settings.fontSize, settings.unitScale, settings.fontSize);
                run.color = style.color;
                layout.runs.push_back(std::move(run));
                layout.runWidths.push_back(segment.width);
            }
            x += segment.width;
        }
    }
    return layout;
}

float TextGenerator::FitFontSize(const std::vector<RichTextElement>& elements, TextSettings settings,
                                 const ITextMeasurer& measurer, float minSize, float maxSize)
{
    auto fits = [&](float size)
    {
        settings.fontSize = size;
        TextLayout layout = Generate(elements, settings, measurer);
        const float slack = 0.01f;
        return layout.height <= settings.height + slack &&
               (settings.width <= 0 || layout.width <= settings.width + slack);
    };
    if (maxSize <= minSize || fits(maxSize))
    {
        return std::max(minSize, maxSize);
    }
    float low = minSize, high = maxSize;
    for (int i = 0; i < 12 && high - low > 0.05f; ++i)
    {
        float middle = (low + high) * 0.5f;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

} // namespace Engine
