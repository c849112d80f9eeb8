/*
 * Converts a sprite's pixel rect and border into texture coordinates and reads alpha from the
 * texture's pixels. AlphaAtUV turns a coordinate into a pixel index and leaves clamping and the
 * row flip to GetPixelAlpha.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

Sprite::Sprite(std::shared_ptr<const TextureData> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               SpriteBorder border, SpriteBorder padding)
    : texture(std::move(texture)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border(border), padding(padding)
{
}

Rect Sprite::OuterUV() const
{
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

// For a rect of 0 to 18 with borders of 4 the inner rect runs from 4 to 14, divided by the texture
// size.
Rect Sprite::InnerUV() const
{
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    return Rect::MinMax((rect.x + border.left) / w, (rect.y + border.bottom) / h, (rect.XMax() - border.right) / w,
                        (rect.YMax() - border.top) / h);
}

float Sprite::GetPixelAlpha(int x, int y) const
{
    if (!IsReadable())
    {
        // Without pixels the sprite counts as opaque.
        return 1;
    }
    x = std::clamp(x, 0, texture->width - 1);
    y = std::clamp(y, 0, texture->height - 1);
    // In a texture 4 high, y 0 reads row 3, the last one stored.
    const int row = texture->height - 1 - y; // pixels are stored top row first
    const size_t index =
        (static_cast<size_t>(row) * static_cast<size_t>(texture->width) + static_cast<size_t>(x)) * 4 + 3;
    return index < texture->rgba.size() ? texture->rgba[index] / 255.0f : 1.0f;
}

float Sprite::AlphaAtUV(Vector2 uv) const
{
    // A coordinate of exactly 1 gives an index one past the edge, which the clamp brings back.
    return GetPixelAlpha(static_cast<int>(std::floor(uv.x * static_cast<float>(texture->width))),
                         static_cast<int>(std::floor(uv.y * static_cast<float>(texture->height))));
}

} // namespace Engine
