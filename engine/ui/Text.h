#pragma once

// A text in its rect, with rich-text tags (see RichTextParser), alignment, word wrapping and
// optional auto-sizing. Text is laid out at the pixel size it is drawn at, through the text
// measurer in force (the real fonts in the window; deterministic metrics headless and in tests).

#include "engine/core/Ref.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class ScrollRect;

class Text : public Cloneable<Text, MaskableGraphic>, public ILayoutElement, public ILayoutWaiter
{
public:
    Text() = default;
    Text(const Text& other);

    const std::string& GetText() const { return text; }
    // Copied into the text's own storage, which keeps its capacity: a ticking value allocates nothing here.
    void SetText(std::string_view value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value);
    float FontSizeMin() const { return fontSizeMin; }
    float FontSizeMax() const { return fontSizeMax; }
    void SetAutoSizeRange(float minSize, float maxSize);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    bool WordWrapping() const { return wordWrapping; }
    void SetWordWrapping(bool value);
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    // Multiplier of the font's line height.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    int FontWeight() const { return fontWeight; }
    void SetFontWeight(int value);
    void SetColor(Color value) override;

    // The sprites <sprite=n> and <sprite name="..."> refer to.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites; }
    void SetSprites(std::vector<std::shared_ptr<Sprite>> value);

    // The font size used after auto-sizing, in canvas units.
    float ResolvedFontSize();
    // The laid-out text in pixels, relative to the rect's top-left corner.
    const TextLayout& CurrentLayout();
    // Output pixels per canvas unit for this text.
    float PixelScale() const;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    void Draw(DrawList& list, const GraphicDrawContext& context) override;

    // The measurer every text lays out with; nullptr restores the headless one.
    static void SetMeasurer(const ITextMeasurer* measurer);
    static const ITextMeasurer& Measurer();

    bool SettleIfInSight() override;
    void StopWaiting() override { waiting.on = false; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }

private:
    void Changed(bool elementsKept = false);
    enum class LaidOut
    {
        Unknown, // no group has laid the text out (or it is hidden)
        Kept,    // it reports the sizes its group last read
        Changed,
    };
    LaidOut CompareLaidOutSizes();
    const std::vector<RichTextElement>& Elements();
    TextSettings Settings(float scale, float width, float height, float size) const;
    const Sprite* FindSprite(const PlacedSprite& placed) const;
    bool LayoutGivesPreferredSize() const;

    std::string text;
    float fontSize = 36;
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrapping = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    float lineSpacing = 1;
    bool bold = false;
    int fontWeight = 400;
    std::vector<std::shared_ptr<Sprite>> sprites;

    // Caches, rebuilt into their own storage when anything they depend on changes.
    bool elementsValid = false;
    std::vector<RichTextElement> elements;
    bool runsValid = false; // runs were recorded with elements (rich text)
    std::vector<RichTextRun> runs;
    bool layoutValid = false;
    int layoutMeasurer = -1;
    float layoutScale = 0;
    Vector2 layoutSize;
    float layoutFontSize = 0;
    TextLayout layout;
    struct Preferred
    {
        bool valid = false;
        int measurer = -1;
        float scale = 0;
        float width = 0; // the rect width it was measured at (heights only)
        float value = 0;
    };
    mutable Preferred preferredWidth;
    mutable Preferred preferredHeight;
    // In the rebuilder's waiting list; a copy starts out of it.
    struct WaitFlag
    {
        bool on = false;
        WaitFlag() = default;
        WaitFlag(const WaitFlag&) {}
        WaitFlag& operator=(const WaitFlag&) { return *this; }
    };
    WaitFlag waiting;
    // The scroll view around the text, found again when the hierarchy changes.
    ScrollRect* ScrollAround();
    Ref<Component> scrollAround;
    std::uint64_t scrollAroundHierarchy = 0;
};

} // namespace Engine
