#pragma once

// A sprite drawn in a rect: stretched (simple), nine-sliced (corners kept, edges and centre
// stretched), or filled to a fraction along an axis (bars). Without a sprite it is a flat colour.
// It can be flipped, and can ignore hits where its sprite is more transparent than a threshold.

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <memory>

namespace Engine
{

class Image : public Cloneable<Image, MaskableGraphic>, public ILayoutElement, public ICanvasRaycastFilter
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
    };
    // Where a fill starts: Horizontal fills from the left (0) or right (1), Vertical from the bottom (0) or top (1).
    enum class FillOrigin
    {
        LeftOrBottom = 0,
        RightOrTop = 1,
    };

    Image() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    // Drawn instead of the sprite while set.
    const std::shared_ptr<Sprite>& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> value);
    Sprite* ActiveSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }

    Type GetType() const { return type; }
    void SetType(Type value);
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value); // clamped to 0..1
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    bool FlipVertical() const { return flipVertical; }
    void SetFlipVertical(bool value);
    bool FlipHorizontal() const { return flipHorizontal; }
    void SetFlipHorizontal(bool value);
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value); // at least 0.01

    // Hits land only where the sprite's alpha is at least this (0: everywhere, above 1: nowhere).
    float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold = value; }

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;

    const TextureData* MainTexture() const override;

    // Layout: the sprite's own size (sliced: its border) in canvas units.
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void Draw(DrawList& list, const GraphicDrawContext& context) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    // The nine-slice border in canvas units, shrunk in proportion when the rect is too small.
    SpriteBorder AdjustedBorder(const Rect& rect) const;
    void AddQuad(VertexHelper& vh, Rect position, Rect uv) const;
    void PopulateSimple(VertexHelper& vh) const;
    void PopulateSliced(VertexHelper& vh) const;
    void PopulateFilled(VertexHelper& vh) const;
    // Local point (rect's lower-left origin) to sprite pixels, or false outside the filled part.
    bool MapToSprite(Vector2 local, const Rect& rect, Vector2& pixel) const;
    float Scale() const; // canvas units per screen pixel of this object's world transform

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::LeftOrBottom;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool flipVertical = false;
    bool flipHorizontal = false;
    float pixelsPerUnitMultiplier = 1;
    float alphaHitTestMinimumThreshold = 0;
};

} // namespace Engine
