#pragma once

// A region of a texture drawn by images and sprite renderers: its rect in texture pixels (y up from
// the texture's bottom row), pivot, pixels per unit, a nine-slice border and padding (left, bottom,
// right, top), and texture coordinates of its outer and inner (inside the border) rects.

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"

#include <memory>
#include <string>

namespace Engine
{

struct SpriteBorder
{
    float left = 0, bottom = 0, right = 0, top = 0;

    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite
{
public:
    Sprite(std::shared_ptr<const TextureData> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100, SpriteBorder border = {}, SpriteBorder padding = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const TextureData& Texture() const { return *texture; }
    const std::shared_ptr<const TextureData>& TextureHandle() const { return texture; }
    bool IsDefaultWhite() const { return texture->id == 0; }
    Rect GetRect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const SpriteBorder& Border() const { return border; }
    const SpriteBorder& Padding() const { return padding; }

    // Texture coordinates, (0,0) at the texture's bottom-left.
    Rect OuterUV() const;
    Rect InnerUV() const;
    // The smallest size the border allows (left + right, bottom + top), in texture pixels.
    Vector2 MinSize() const { return {border.left + border.right, border.bottom + border.top}; }

    // Every sprite made here keeps its pixels in memory, so alpha can always be read.
    bool IsReadable() const { return !texture->rgba.empty(); }
    // Alpha in [0, 1] of the texture pixel at (x, y), y counted up from the bottom row; clamped to the texture.
    float GetPixelAlpha(int x, int y) const;
    // Alpha at a texture coordinate (bottom-left origin), nearest pixel.
    float AlphaAtUV(Vector2 uv) const;

    // Rounded-rectangle sprites say their corner radius (texture pixels), so a sliced image of one
    // can be drawn as a crisp rounded rectangle. 0 for others.
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float radius) { cornerRadius = radius; }

private:
    std::shared_ptr<const TextureData> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
    SpriteBorder border;
    SpriteBorder padding;
    std::string name;
    float cornerRadius = 0;
};

} // namespace Engine
