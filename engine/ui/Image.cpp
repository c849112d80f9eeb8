/*
 * Builds an image's mesh, reports its preferred size and tests hits against its sprite's pixels.
 * OnPopulateMesh picks a routine by type and mirrors the finished vertices when flipped.
 * IsRaycastLocationValid travels the opposite way, from screen point to rect to sprite pixel, so
 * it has to undo flip, fill and slicing as the mesh applied them; a change to one side needs its
 * match on the other. PixelsPerUnit turns sprite pixels into canvas units for both. Draw bypasses
 * the mesh for sliced sprites that are plain rounded rectangles.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Image::SetSprite(std::shared_ptr<Sprite> value)
{
    // Compares pointers, so setting the same sprite object again marks nothing dirty, even if its
    // contents have changed.
    if (sprite != value)
    {
        sprite = std::move(value);
        SetAllDirty();
    }
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> value)
{
    if (overrideSprite != value)
    {
        overrideSprite = std::move(value);
        SetAllDirty();
    }
}

void Image::SetType(Type value)
{
    if (type != value)
    {
        type = value;
        // The type also decides the preferred size, so more than the vertices is out of date; the
        // fill and flip setters leave that size alone and dirty only the vertices.
        SetAllDirty();
    }
}

void Image::SetFillCenter(bool value)
{
    if (fillCenter != value)
    {
        fillCenter = value;
        SetVerticesDirty();
    }
}

void Image::SetFillMethod(FillMethod value)
{
    if (fillMethod != value)
    {
        fillMethod = value;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(FillOrigin value)
{
    if (fillOrigin != value)
    {
        fillOrigin = value;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float value)
{
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change.
    value = Mathf::Clamp01(value);
    if (fillAmount != value)
    {
        fillAmount = value;
        SetVerticesDirty();
    }
}

void Image::SetPreserveAspect(bool value)
{
    if (preserveAspect != value)
    {
        preserveAspect = value;
        SetVerticesDirty();
    }
}

void Image::SetFlipVertical(bool value)
{
    if (flipVertical != value)
    {
        flipVertical = value;
        SetVerticesDirty();
    }
}

void Image::SetFlipHorizontal(bool value)
{
    if (flipHorizontal != value)
    {
        flipHorizontal = value;
        SetVerticesDirty();
    }
}

void Image::SetPixelsPerUnitMultiplier(float value)
{
    // The result of PixelsPerUnit is used as a divisor, so the multiplier must not reach zero.
    // There is no equality test here: each call marks everything dirty.
    pixelsPerUnitMultiplier = std::max(0.01f, value);
    SetAllDirty();
}

float Image::PixelsPerUnit() const
{
    float spritePixelsPerUnit = ActiveSprite() ? ActiveSprite()->PixelsPerUnit() : 100;
    // The canvas is looked up only when the component sits on an object; otherwise the reference
    // is 100. A sprite of 200 pixels per unit on a reference of 100 gives 2, so 64 sprite pixels
    // cover 32 canvas units.
    Canvas* canvas = HasGameObject() ? GetCanvas() : nullptr;
    float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100;
    return spritePixelsPerUnit / reference * pixelsPerUnitMultiplier;
}

const TextureData* Image::MainTexture() const
{
    Sprite* active = ActiveSprite();
    return active ? &active->Texture() : nullptr;
}

float Image::PreferredWidth() const
{
    Sprite* active = ActiveSprite();
    if (!active)
    {
        return 0;
    }
    return (type == Type::Sliced ? active->MinSize().x : active->GetRect().width) / PixelsPerUnit();
}

float Image::PreferredHeight() const
{
    Sprite* active = ActiveSprite();
    if (!active)
    {
        return 0;
    }
    return (type == Type::Sliced ? active->MinSize().y : active->GetRect().height) / PixelsPerUnit();
}

Rect Image::DrawingRect() const
{
    Rect rect = GetPixelAdjustedRect();
    Sprite* active = ActiveSprite();
    if (!active)
    {
        return rect;
    }
    const float ppu = PixelsPerUnit();
    const SpriteBorder& padding = active->Padding();
    // Insets the rect by the sprite's padding, converted to canvas units, so the quad covers only
    // the part that holds the sprite's pixels.
    Rect drawn = Rect::MinMax(rect.XMin() + padding.left / ppu, rect.YMin() + padding.bottom / ppu,
                              rect.XMax() - padding.right / ppu, rect.YMax() - padding.top / ppu);
    if (preserveAspect && active->GetRect().height > 0 && drawn.height > 0)
    {
        const float spriteRatio = active->GetRect().width / active->GetRect().height;
        const float rectRatio = drawn.width / drawn.height;
        // The pivot decides where the room left over goes. A square sprite in a 200 by 100 rect
        // gets width 100 and, with pivot 0.5, moves right by 50. The position must be shifted
        // before the size is overwritten, because the shift needs the old size.
        const Vector2 pivot = GetRectTransform() ? GetRectTransform()->Pivot() : Vector2{0.5f, 0.5f};
        if (spriteRatio > rectRatio)
        {
            const float height = drawn.width / spriteRatio;
            drawn.y += (drawn.height - height) * pivot.y;
            drawn.height = height;
        }
        else
        {
            const float width = drawn.height * spriteRatio;
            drawn.x += (drawn.width - width) * pivot.x;
            drawn.width = width;
        }
    }
    return drawn;
}

SpriteBorder Image::AdjustedBorder(const Rect& rect) const
{
    Sprite* active = ActiveSprite();
    if (!active)
    {
        return {};
    }
    const float ppu = PixelsPerUnit();
    SpriteBorder border = active->Border();
    // Works on a copy, so the sprite's own border stays in pixels and unchanged.
    border = {border.left / ppu, border.bottom / ppu, border.right / ppu, border.top / ppu};
    const float horizontal = border.left + border.right;
    if (horizontal > 0 && rect.width < horizontal)
    {
        // Both sides shrink by one ratio so that they just meet: borders of 30 and 10 in a width
        // of 20 become 15 and 5. Width and height are handled separately, so a corner can shrink
        // along one axis only.
        const float ratio = rect.width / horizontal;
        border.left *= ratio;
        border.right *= ratio;
    }
    const float vertical = border.bottom + border.top;
    if (vertical > 0 && rect.height < vertical)
    {
        const float ratio = rect.height / vertical;
        border.bottom *= ratio;
        border.top *= ratio;
    }
    return border;
}

void Image::AddQuad(VertexHelper& vh, Rect position, Rect uv) const
{
    // Indices count from the vertices already present, which lets several quads share one helper.
    // Corners run lower left, upper left, upper right, lower right, and both triangles rely on
    // that order.
    const int start = vh.CurrentVertCount();
    vh.AddVert({position.XMin(), position.YMin(), 0}, color, {uv.XMin(), uv.YMin()});
    vh.AddVert({position.XMin(), position.YMax(), 0}, color, {uv.XMin(), uv.YMax()});
    vh.AddVert({position.XMax(), position.YMax(), 0}, color, {uv.XMax(), uv.YMax()});
    vh.AddVert({position.XMax(), position.YMin(), 0}, color, {uv.XMax(), uv.YMin()});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void Image::OnPopulateMesh(VertexHelper& vh)
{
    // Filled comes first because it copes with a missing sprite itself; the sliced and simple
    // routines use the sprite unchecked and are reached only when there is one.
    if (type == Type::Filled)
    {
        PopulateFilled(vh);
    }
    else if (!ActiveSprite())
    {
        Graphic::OnPopulateMesh(vh);
    }
    else if (type == Type::Sliced)
    {
        PopulateSliced(vh);
    }
    else
    {
        PopulateSimple(vh);
    }
    if (flipVertical || flipHorizontal)
    {
        const Rect r = GetPixelAdjustedRect();
        for (int i = 0; i < vh.CurrentVertCount(); ++i)
        {
            UIVertex v = vh.GetUIVertex(i);
            if (flipVertical)
            {
                // Mirrors about the middle of the rect: in a rect from 10 to 110, a vertex at 30
                // moves to 90. Texture coordinates stay with their vertices, so the picture turns
                // over too.
                v.position.y = r.YMin() + r.YMax() - v.position.y;
            }
            if (flipHorizontal)
            {
                v.position.x = r.XMin() + r.XMax() - v.position.x;
            }
            vh.SetUIVertex(v, i);
        }
    }
}

void Image::PopulateSimple(VertexHelper& vh) const
{
    AddQuad(vh, DrawingRect(), ActiveSprite()->OuterUV());
}

void Image::PopulateSliced(VertexHelper& vh) const
{
    Sprite* active = ActiveSprite();
    // Without a border there is nothing to slice, and one quad does. That path goes through
    // DrawingRect, so preserveAspect has an effect here but not on a real nine-slice.
    if (active->Border().IsZero())
    {
        PopulateSimple(vh);
        return;
    }
    const Rect rect = GetPixelAdjustedRect();
    const SpriteBorder border = AdjustedBorder(rect);
    const float ppu = PixelsPerUnit();
    const SpriteBorder& padding = active->Padding();
    const Rect outer = active->OuterUV();
    const Rect inner = active->InnerUV();
    // Four cut lines per axis bound the three columns and rows. The inner lines are measured from
    // the rect's edge, not from the padded one. Entries of xs and us, and of ys and vs, pair up by
    // index, so both must keep the same order.
    const float xs[4] = {rect.XMin() + padding.left / ppu, rect.XMin() + border.left, rect.XMax() - border.right,
                         rect.XMax() - padding.right / ppu};
    const float ys[4] = {rect.YMin() + padding.bottom / ppu, rect.YMin() + border.bottom, rect.YMax() - border.top,
                         rect.YMax() - padding.top / ppu};
    const float us[4] = {outer.XMin(), inner.XMin(), inner.XMax(), outer.XMax()};
    const float vs[4] = {outer.YMin(), inner.YMin(), inner.YMax(), outer.YMax()};
    for (int x = 0; x < 3; ++x)
    {
        for (int y = 0; y < 3; ++y)
        {
            if (!fillCenter && x == 1 && y == 1)
            {
                continue;
            }
            // Skips cells with no area, such as the middle when shrunken borders use up the whole
            // rect.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0)
            {
                continue;
            }
            AddQuad(vh, Rect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                    Rect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]));
        }
    }
}

void Image::PopulateFilled(VertexHelper& vh) const
{
    if (fillAmount < 0.001f)
    {
        return;
    }
    Rect position = ActiveSprite() ? DrawingRect() : GetPixelAdjustedRect();
    Rect uv = ActiveSprite() ? ActiveSprite()->OuterUV() : Rect(0, 0, 1, 1);
    const bool fromEnd = fillOrigin == FillOrigin::RightOrTop;
    if (fillMethod == FillMethod::Horizontal)
    {
        // Position and texture are cut by the same fraction, so the sprite is uncovered rather
        // than squeezed: a 200 wide image at 0.25 draws 50 units showing a quarter of the texture
        // width.
        const float width = position.width * fillAmount, uvWidth = uv.width * fillAmount;
        if (fromEnd)
        {
            // The far edge stays fixed and the near edge moves, for the rect and the texture
            // alike.
            position = Rect::MinMax(position.XMax() - width, position.YMin(), position.XMax(), position.YMax());
            uv = Rect::MinMax(uv.XMax() - uvWidth, uv.YMin(), uv.XMax(), uv.YMax());
        }
        else
        {
            position.width = width;
            uv.width = uvWidth;
        }
    }
    else
    {
        const float height = position.height * fillAmount, uvHeight = uv.height * fillAmount;
        if (fromEnd)
        {
            position = Rect::MinMax(position.XMin(), position.YMax() - height, position.XMax(), position.YMax());
            uv = Rect::MinMax(uv.XMin(), uv.YMax() - uvHeight, uv.XMax(), uv.YMax());
        }
        else
        {
            position.height = height;
            uv.height = uvHeight;
        }
    }
    AddQuad(vh, position, uv);
}

// Needs an active sprite and a rect of positive width and height, since it divides by both;
// IsRaycastLocationValid checks these first.
bool Image::MapToSprite(Vector2 local, const Rect& rect, Vector2& pixel) const
{
    Sprite* active = ActiveSprite();
    const Rect spriteRect = active->GetRect();
    if (type == Type::Filled)
    {
        const float along = fillMethod == FillMethod::Horizontal ? local.x / rect.width : local.y / rect.height;
        // Distance from the side where the fill starts: a point at 0.9 of the width is 0.1 from
        // the right, so a fill of 0.25 from the right includes it.
        const float from = fillOrigin == FillOrigin::RightOrTop ? 1 - along : along;
        if (from > fillAmount)
        {
            return false;
        }
    }
    if (type != Type::Sliced || active->Border().IsZero())
    {
        pixel = {local.x * spriteRect.width / rect.width, local.y * spriteRect.height / rect.height};
        return true;
    }
    const SpriteBorder border = AdjustedBorder(rect);
    const SpriteBorder& pixels = active->Border();
    // Maps one axis in three stretches, each with its own scale. With size 200, borders of 20 and
    // a 64 pixel sprite with 16 pixel borders, 10 maps to 8, 110 to 16 + 90 / 160 * 32 = 34, and
    // 190 to 64 - 8 = 56. The checks for zero cover a missing border or middle.
    auto map = [](float at, float size, float start, float end, float spriteSize, float startPixels, float endPixels)
    {
        if (at <= start)
        {
            return start > 0 ? at / start * startPixels : 0.0f;
        }
        if (at >= size - end)
        {
            return end > 0 ? spriteSize - (size - at) / end * endPixels : spriteSize;
        }
        float middle = size - start - end;
        float middlePixels = spriteSize - startPixels - endPixels;
        return startPixels + (middle > 0 ? (at - start) / middle * middlePixels : 0.0f);
    };
    pixel = {map(local.x, rect.width, border.left, border.right, spriteRect.width, pixels.left, pixels.right),
             map(local.y, rect.height, border.bottom, border.top, spriteRect.height, pixels.bottom, pixels.top)};
    return true;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const
{
    if (alphaHitTestMinimumThreshold <= 0)
    {
        return true;
    }
    if (alphaHitTestMinimumThreshold > 1)
    {
        return false;
    }
    Sprite* active = ActiveSprite();
    RectTransform* rectTransform = GetRectTransform();
    if (!active || !rectTransform)
    {
        // A flat colour has no pixels to test, so the whole image takes the hit.
        return true;
    }
    if (!active->IsReadable())
    {
        Log::Error("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "
                   "The texture has no pixels in memory. Also make sure to disable sprite packing for this sprite.",
                   this);
        return true;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, screenPoint, nullptr, local))
    {
        return false;
    }
    const Rect rect = GetPixelAdjustedRect();
    // An empty rect cannot be hit, and leaving here keeps MapToSprite from dividing by zero.
    if (rect.width <= 0 || rect.height <= 0)
    {
        return false;
    }
    local -= rect.Min();
    // The mesh is flipped after filling and slicing, so the flip is undone before either is looked
    // at.
    if (flipVertical)
    {
        local.y = rect.height - local.y;
    }
    if (flipHorizontal)
    {
        local.x = rect.width - local.x;
    }
    Vector2 pixel;
    if (!MapToSprite(local, rect, pixel))
    {
        return false;
    }
    const Rect spriteRect = active->GetRect();
    // The mapped pixel is relative to the sprite's rect; adding the rect's corner gives the
    // position to read.
    const float alpha = active->GetPixelAlpha(static_cast<int>(std::floor(spriteRect.x + pixel.x)),
                                              static_cast<int>(std::floor(spriteRect.y + pixel.y)));
    return alpha >= alphaHitTestMinimumThreshold;
}

float Image::Scale() const
{
    Vector3 scale = GetTransform().LossyScale();
    // The absolute value keeps the corner radius positive on an object mirrored by a negative
    // scale. Only x is read, so a different y scale does not affect the radius.
    return std::fabs(scale.x);
}

void Image::Draw(DrawList& list, const GraphicDrawContext& context)
{
    Sprite* active = ActiveSprite();
    RectTransform* rectTransform = GetRectTransform();
    // A sliced rounded rectangle is drawn as one: crisp at any size and cheaper than nine quads.
    if (active && rectTransform && type == Type::Sliced && fillCenter && active->CornerRadius() > 0 &&
        active->Padding().IsZero() && rectTransform->Rotation() == 0)
    {
        const Rect rect = GetPixelAdjustedRect();
        const SpriteBorder border = AdjustedBorder(rect);
        // The radius as a share of the left border, both in sprite pixels: 12 over 16 gives 0.75,
        // so a smallest adjusted border of 8 yields a radius of 6 before scaling. The floor of 1
        // avoids dividing by zero.
        const float radiusShare = active->CornerRadius() / std::max(1.0f, active->Border().left);
        const float radius = std::min({border.left, border.right, border.top, border.bottom}) * radiusShare * Scale();
        Color tint = Multiply(color, canvasColor);
        tint.a *= context.alpha;
        if (tint.a > 0)
        {
            list.RoundedRect(ToScreen(rectTransform->WorldRect(), context.screenHeight), radius, tint);
        }
        // Returns even when the tint is fully transparent, so the mesh is not drawn in its place.
        return;
    }
    Graphic::Draw(list, context);
}

} // namespace Engine
