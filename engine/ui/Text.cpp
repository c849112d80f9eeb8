/*
 * Holds a text's settings and turns them, on demand, into parsed elements, a placed layout in
 * pixels and preferred sizes in canvas units. Setters only mark these caches stale; drawing or a
 * size query rebuilds them, going from CurrentLayout through Elements to TextGenerator. Changed
 * then decides whether the layout around the text must run again, by comparing the sizes read
 * earlier with the sizes now. A text below the view of a scroll rect puts that comparison off
 * until SettleIfInSight finds it may be seen. All texts share one measurer, whose generation
 * number is stamped into each cache.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ApproximateTextMeasurer.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

// Not owned: whoever sets a measurer must keep it alive until another one, or nullptr, is set.
const ITextMeasurer* currentMeasurer = nullptr;
int measurerGeneration = 0;

const ApproximateTextMeasurer& Headless()
{
    static const ApproximateTextMeasurer measurer;
    return measurer;
}

} // namespace

// Raising the generation is enough to make the layout and preferred sizes of every text stale,
// since each compares its own stamp when next read. It rises even when the same pointer is set
// again, so a measurer whose fonts changed can be announced this way.
void Text::SetMeasurer(const ITextMeasurer* measurer)
{
    currentMeasurer = measurer;
    ++measurerGeneration;
    Graphic::RedrawAll();
}

const ITextMeasurer& Text::Measurer()
{
    return currentMeasurer ? *currentMeasurer : Headless();
}

// Copies the settings only. The caches, the waiting flag and the scroll view found keep their
// defaults, so a copy parses and lays itself out on first use. A new setting has to be added to
// this list by hand, or copies lose it.
Text::Text(const Text& other)
    : Cloneable<Text, MaskableGraphic>(other), ILayoutElement(other), text(other.text), fontSize(other.fontSize),
      autoSize(other.autoSize), fontSizeMin(other.fontSizeMin), fontSizeMax(other.fontSizeMax),
      alignment(other.alignment), wordWrapping(other.wordWrapping), overflow(other.overflow), richText(other.richText),
      lineSpacing(other.lineSpacing), bold(other.bold), fontWeight(other.fontWeight), sprites(other.sprites)
{
}

Text::LaidOut Text::CompareLaidOutSizes()
{
    // What the group around the text read from it at its last layout: when the text reports the same now (its
    // row gives its width, and it keeps its lines), nothing needs laying out again.
    RectTransform* rect = GetRectTransform();
    if (!rect || !GetGameObject().ActiveInHierarchy())
    {
        return LaidOut::Unknown;
    }
    const RectTransform::LayoutRecord& record = rect->LastLayoutInputs();
    // Both axes must have been recorded, as a change in one can't be ruled out from the other.
    if (!record.known[0] || !record.known[1])
    {
        return LaidOut::Unknown;
    }
    for (const auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical})
    {
        const LayoutInputs now{LayoutUtility::GetMinSize(*rect, axis), LayoutUtility::GetPreferredSize(*rect, axis),
                               LayoutUtility::GetFlexibleSize(*rect, axis)};
        // The comparison is exact: a difference in the minimum, preferred or flexible size on
        // either axis counts as a change.
        if (!(now == record.inputs[static_cast<int>(axis)]))
        {
            return LaidOut::Changed;
        }
    }
    return LaidOut::Kept;
}

// The old preferred sizes are copied before their flags are cleared, because the last test here
// needs them. Pass elementsKept only when the elements already match the new text.
void Text::Changed(bool elementsKept)
{
    // The sizes the layout last read: when they come out the same (digits that change but keep their width), the
    // text is drawn again and nothing is laid out again.
    const Preferred width = preferredWidth;
    const Preferred height = preferredHeight;
    // Elements that were stale before stay stale, whatever the caller says.
    elementsValid = elementsValid && elementsKept;
    layoutValid = false;
    preferredWidth.valid = false;
    preferredHeight.valid = false;
    SetVerticesDirty();
    // A hidden text is laid out when it shows again (it asks for layout then); until then a change costs nothing.
    if (!HasGameObject() || !GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    // Out of sight below a scrolled view its new sizes can move nothing in sight: they are compared once it may
    // come into sight (a long list of ticking rows lays out only the rows on screen).
    if (waiting.on)
    {
        return;
    }
    RectTransform* rect = GetRectTransform();
    if (ScrollRect* scroll =
            rect && rect->LastLayoutInputs().known[0] && rect->LastLayoutInputs().known[1] ? ScrollAround() : nullptr;
        scroll && scroll->LiesBelowView(*rect))
    {
        // Once this is set, later changes return early above, so the text is handed to the
        // rebuilder once per wait.
        waiting.on = true;
        LayoutRebuilder::WaitOutOfSight(*this, *this, *rect);
        return;
    }
    switch (CompareLaidOutSizes())
    {
    case LaidOut::Kept:
        return;
    case LaidOut::Changed:
        SetLayoutDirty();
        return;
    case LaidOut::Unknown:
        break;
    }
    // Not laid out by a group yet: the text's own sizes tell.
    if (width.valid && height.valid && width.measurer == measurerGeneration && height.measurer == measurerGeneration &&
        PreferredWidth() == width.value && PreferredHeight() == height.value)
    {
        // The old sizes count only if they came from the measurer now in force; PreferredWidth and
        // PreferredHeight have just measured the new ones, as their caches were cleared above.
        return;
    }
    // Also reached when there is no old size to compare with, for example after a change made
    // while the text was hidden, which left the preferred sizes invalid.
    SetLayoutDirty();
}

// Finding no scroll view is remembered too, so a text outside of one searches once per hierarchy
// version and not at each change.
ScrollRect* Text::ScrollAround()
{
    if (scrollAroundHierarchy != GameObject::HierarchyVersion())
    {
        const RectTransform* rect = GetRectTransform();
        scrollAround = rect ? ScrollRect::Around(*rect) : nullptr;
        scrollAroundHierarchy = GameObject::HierarchyVersion();
    }
    // The cast holds because nothing but the result of ScrollRect::Around is ever stored in this
    // reference.
    return static_cast<ScrollRect*>(scrollAround.Get());
}

// Returns true when the wait is over, false while the text still lies below the view and has to be
// asked again.
bool Text::SettleIfInSight()
{
    if (!HasGameObject() || !GetGameObject().ActiveInHierarchy())
    {
        waiting.on = false; // asks for layout when it shows again
        return true;
    }
    const RectTransform* rect = GetRectTransform();
    if (ScrollRect* scroll = rect ? ScrollAround() : nullptr; scroll && scroll->LiesBelowView(*rect))
    {
        return false;
    }
    // Cleared first, so that the next change compares sizes again instead of returning early in
    // Changed.
    waiting.on = false;
    // An unknown result asks for layout as well: the sizes from before the wait were not kept, so
    // there is nothing else to compare with.
    if (CompareLaidOutSizes() != LaidOut::Kept)
    {
        SetLayoutDirty();
    }
    return true;
}

void Text::SetText(std::string_view value)
{
    if (text != value)
    {
        // A ticking number inside a run of plain characters needs no new parse: its pieces are mended in place.
        const bool kept = elementsValid && runsValid && RichTextParser::Patch(text, value, elements, runs);
        // Assigned after Patch, which needs the old text beside the new one. When Patch fails,
        // Changed marks the elements stale and they are parsed afresh.
        text.assign(value);
        Changed(kept);
    }
}

void Text::SetFontSize(float value)
{
    if (fontSize != value)
    {
        fontSize = value;
        Changed();
    }
}

void Text::SetAutoSize(bool value)
{
    if (autoSize != value)
    {
        autoSize = value;
        Changed();
    }
}

void Text::SetAutoSizeRange(float minSize, float maxSize)
{
    fontSizeMin = minSize;
    // Keeps the range from being reversed: a call with 20 and 10 gives 20 to 20.
    fontSizeMax = std::max(minSize, maxSize);
    Changed();
}

// Alignment moves the lines inside the rect but changes no size, so the preferred sizes stay valid
// and no layout is asked for.
void Text::SetAlignment(TextAnchor value)
{
    if (alignment != value)
    {
        alignment = value;
        layoutValid = false;
        SetVerticesDirty();
    }
}

void Text::SetWordWrapping(bool value)
{
    if (wordWrapping != value)
    {
        wordWrapping = value;
        Changed();
    }
}

void Text::SetOverflow(TextOverflow value)
{
    if (overflow != value)
    {
        overflow = value;
        layoutValid = false;
        SetVerticesDirty();
    }
}

void Text::SetRichText(bool value)
{
    if (richText != value)
    {
        richText = value;
        Changed();
    }
}

void Text::SetLineSpacing(float value)
{
    if (lineSpacing != value)
    {
        lineSpacing = value;
        Changed();
    }
}

void Text::SetBold(bool value)
{
    if (bold != value)
    {
        bold = value;
        Changed();
    }
}

void Text::SetFontWeight(int value)
{
    if (fontWeight != value)
    {
        fontWeight = value;
        Changed();
    }
}

void Text::SetColor(Color value)
{
    if (color != value)
    {
        color = value;
        // The base colour is written into each element's style when parsing, so the elements must
        // be rebuilt. The widths don't depend on it, and the preferred sizes are kept.
        elementsValid = false;
        layoutValid = false;
        SetVerticesDirty();
    }
}

// Each sprite takes one em of room whichever picture it shows, and is looked up while drawing, so
// new sprites can't change the text's size.
void Text::SetSprites(std::vector<std::shared_ptr<Sprite>> value)
{
    sprites = std::move(value);
    layoutValid = false;
    SetVerticesDirty();
}

const std::vector<RichTextElement>& Text::Elements()
{
    if (!elementsValid)
    {
        RichTextStyle base;
        base.color = color;
        base.bold = bold;
        base.fontWeight = fontWeight;
        if (richText)
        {
            RichTextParser::Parse(text, base, elements, &runs);
        }
        else
        {
            RichTextParser::Plain(text, base, elements);
        }
        // Plain text records no runs, so SetText can't patch it and parses again at the next
        // change.
        runsValid = richText;
        elementsValid = true;
    }
    return elements;
}

float Text::PixelScale() const
{
    if (!HasGameObject())
    {
        return 1;
    }
    // The vertical scale stands for both axes, and its sign is dropped so that a mirrored text
    // still gets a positive font size.
    float scale = std::fabs(GetTransform().LossyScale().y);
    // Never 0, because callers divide by it to get back to canvas units.
    return scale > 0 ? scale : 1;
}

// Takes canvas units and gives pixels: size 36 at scale 1.5 becomes 54. The scale is passed on as
// well, for lengths in tags that are given in pixels.
TextSettings Text::Settings(float scale, float width, float height, float size) const
{
    TextSettings settings;
    settings.fontSize = size * scale;
    settings.width = width * scale;
    settings.height = height * scale;
    settings.alignment = alignment;
    settings.wrap = wordWrapping;
    settings.lineSpacing = lineSpacing;
    settings.unitScale = scale;
    settings.overflow = overflow;
    return settings;
}

float Text::ResolvedFontSize()
{
    // Called for its side effect: layoutFontSize is only brought up to date by a layout.
    CurrentLayout();
    return layoutFontSize;
}

// The reference is to the text's own cache, and its contents are overwritten by the next rebuild.
const TextLayout& Text::CurrentLayout()
{
    const float scale = PixelScale();
    const Vector2 size = GetPixelAdjustedRect().Size();
    // Size and scale are compared here, so resizing or rescaling the rect needs no call to mark
    // the layout stale.
    if (layoutValid && layoutMeasurer == measurerGeneration && layoutScale == scale && layoutSize == size)
    {
        return layout;
    }
    const ITextMeasurer& measurer = Measurer();
    const auto& parsed = Elements();
    float resolved = fontSize;
    if (autoSize)
    {
        // The search runs in pixels between the scaled limits, and its result is divided by the
        // scale because Settings multiplies by it again.
        resolved = TextGenerator::FitFontSize(parsed, Settings(scale, size.x, size.y, fontSizeMax), measurer,
                                              fontSizeMin * scale, fontSizeMax * scale) /
                   scale;
    }
    TextGenerator::Generate(parsed, Settings(scale, size.x, size.y, resolved), measurer, layout);
    layoutFontSize = resolved;
    layoutValid = true;
    layoutMeasurer = measurerGeneration;
    layoutScale = scale;
    layoutSize = size;
    return layout;
}

bool Text::LayoutGivesPreferredSize() const
{
    // The layout in the rect is made at the size the preferred sizes are measured at, and keeps every line.
    return !autoSize && overflow == TextOverflow::Overflow;
}

float Text::PreferredWidth() const
{
    // A const query may have to parse and lay out first, which fills the caches.
    auto* self = const_cast<Text*>(this);
    const float scale = PixelScale();
    Preferred& cache = preferredWidth;
    if (!cache.valid || cache.measurer != measurerGeneration || cache.scale != scale)
    {
        float width = 0;
        // A layout that broke no line for its width has the lines of the unwrapped text.
        const TextLayout* laidOut = LayoutGivesPreferredSize() ? &self->CurrentLayout() : nullptr;
        if (laidOut && !laidOut->wrapped)
        {
            width = laidOut->width;
        }
        else
        {
            // A width of 0 turns wrapping off, so only the line breaks in the text itself end a
            // line. An auto-sized text reports the room it would like at its largest size.
            TextSettings settings = Settings(scale, 0, 0, autoSize ? fontSizeMax : fontSize);
            width = TextGenerator::Measure(self->Elements(), settings, Measurer()).width;
        }
        cache = {true, measurerGeneration, scale, 0, width / scale};
    }
    return cache.value;
}

float Text::PreferredHeight() const
{
    auto* self = const_cast<Text*>(this);
    const float scale = PixelScale();
    // Wrapping makes the height depend on the rect's width, so the width is part of the cache's
    // key; PreferredWidth has no such dependency and stores 0.
    const float width = GetPixelAdjustedRect().width;
    Preferred& cache = preferredHeight;
    if (!cache.valid || cache.measurer != measurerGeneration || cache.scale != scale || cache.width != width)
    {
        float height = 0;
        if (LayoutGivesPreferredSize())
        {
            height = self->CurrentLayout().height;
        }
        else
        {
            TextSettings settings = Settings(scale, width, 0, autoSize ? fontSizeMax : fontSize);
            // The height passed above is 0, and with Truncate only the first line would be
            // counted.
            settings.overflow = TextOverflow::Overflow;
            height = TextGenerator::Measure(self->Elements(), settings, Measurer()).height;
        }
        cache = {true, measurerGeneration, scale, width, height / scale};
    }
    return cache.value;
}

const Sprite* Text::FindSprite(const PlacedSprite& placed) const
{
    // An index decides alone: one past the end gives null and the name is not tried. Without an
    // index, the first sprite of that name is taken.
    if (placed.index >= 0)
    {
        return placed.index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(placed.index)].get()
                                                               : nullptr;
    }
    for (const auto& sprite : sprites)
    {
        if (sprite && sprite->Name() == placed.name)
        {
            return sprite.get();
        }
    }
    return nullptr;
}

void Text::Draw(DrawList& list, const GraphicDrawContext& context)
{
    RectTransform* rect = GetRectTransform();
    if (!rect || text.empty())
    {
        return;
    }
    const TextLayout& laidOut = CurrentLayout();
    const Rect world = rect->WorldRect();
    const float left = world.x;
    // World y grows upwards and draw list y downwards: on a screen 1080 high, a rect whose upper
    // edge is at 1000 starts at 80.
    const float top = context.screenHeight - world.YMax();
    Color tint = canvasColor;
    tint.a *= context.alpha;
    if (tint.a <= 0)
    {
        return;
    }
    for (const TextRun& placed : laidOut.runs)
    {
        const Color c = Multiply(placed.color, tint);
        if (c.a > 0)
        {
            list.Text(placed, left, top, c);
        }
    }
    // Drawn after all the runs, so a sprite lies over any letters it touches.
    for (const PlacedSprite& placed : laidOut.sprites)
    {
        const Sprite* sprite = FindSprite(placed);
        if (!sprite)
        {
            continue; // a sprite the text does not have takes its room and shows nothing
        }
        const Rect uv = sprite->OuterUV();
        const Color c = Multiply(placed.color, tint);
        const float x0 = left + placed.x, y0 = top + placed.y, x1 = x0 + placed.size, y1 = y0 + placed.size;
        // Texture rows run top-down in the draw list, so v flips.
        Vertex topLeft{x0, y0, c, uv.XMin(), 1 - uv.YMax()};
        Vertex topRight{x1, y0, c, uv.XMax(), 1 - uv.YMax()};
        Vertex bottomRight{x1, y1, c, uv.XMax(), 1 - uv.YMin()};
        Vertex bottomLeft{x0, y1, c, uv.XMin(), 1 - uv.YMin()};
        const TextureData* texture = sprite->IsDefaultWhite() ? nullptr : &sprite->Texture();
        list.Triangles({topLeft, topRight, bottomRight, bottomRight, bottomLeft, topLeft}, texture);
    }
}

} // namespace Engine
