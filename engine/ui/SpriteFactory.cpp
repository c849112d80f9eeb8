/*
 * Draws simple white shapes into textures at run time and hands them out as shared sprites. Each
 * shape function clamps its size, looks the sprite up through Cached, and on a miss passes an
 * inside test to Rasterize, which turns coverage into alpha. The caches are static, so a sprite
 * once made stays alive and later calls with the same key return the same object. Changing a
 * returned sprite therefore changes it for everyone who holds it. White works apart from this,
 * with one fixed sprite and a reserved texture id.
 */
#include "engine/ui/SpriteFactory.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace Engine
{
namespace
{

// Per axis, so 16 samples a pixel and 17 possible coverage levels.
constexpr int Subsamples = 4;

// White pixels whose alpha is the share of subsamples inside the shape; (x, y) in pixels, y down.
std::shared_ptr<TextureData> Rasterize(int width, int height, const std::function<bool(float, float)>& inside)
{
    auto texture = std::make_shared<TextureData>();
    texture->id = SpriteFactory::NextTextureId();
    texture->width = width;
    texture->height = height;
    // Fills all four channels with 255; only alpha is rewritten below. Colour stays white even
    // where alpha is 0, so filtering at an edge brings in no dark fringe.
    texture->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            int hits = 0;
            for (int sy = 0; sy < Subsamples; ++sy)
            {
                for (int sx = 0; sx < Subsamples; ++sx)
                {
                    // Samples sit at the centres of the subcells: 0.125, 0.375, 0.625 and 0.875
                    // within the pixel.
                    hits += inside(x + (sx + 0.5f) / Subsamples, y + (sy + 0.5f) / Subsamples) ? 1 : 0;
                }
            }
            const size_t alpha = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3;
            // Integer division rounds down: 8 hits of 16 give 127, and 16 give the full 255.
            texture->rgba[alpha] = static_cast<std::uint8_t>(hits * 255 / (Subsamples * Subsamples));
        }
    }
    return texture;
}

// Clamps the point into the rect shrunk by the radius and compares the distance to that nearest
// point with the radius. In the middle the distance is 0, along the sides it is straight, and only
// near the corners does it become a circle. The radius may be at most half of the width and
// height, as std::clamp needs its lower bound not to exceed the upper.
bool InsideRoundedRect(float x, float y, float width, float height, float radius)
{
    const float cx = std::clamp(x, radius, width - radius);
    const float cy = std::clamp(y, radius, height - radius);
    const float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// Which side of the edge a->b a point lies on (positive: left of the edge in y-down space).
float Side(float ax, float ay, float bx, float by, float px, float py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

template <class Key>
std::shared_ptr<Sprite> Cached(std::map<Key, std::shared_ptr<Sprite>>& cache, const Key& key,
                               const std::function<std::shared_ptr<Sprite>()>& make)
{
    // There is one mutex per key type, so the caches keyed by int share one. It is held while the
    // sprite is made, so two threads cannot build the same key twice; in return, make must not
    // call Cached with the same key type, as the mutex is not recursive.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    auto found = cache.find(key);
    if (found != cache.end())
    {
        return found->second;
    }
    // The right side is evaluated first, so a make that throws leaves no empty entry behind.
    return cache[key] = make();
}

} // namespace

std::uint64_t SpriteFactory::NextTextureId()
{
    // Starts at 1 because id 0 marks the default white texture, which Sprite::IsDefaultWhite tests
    // for. The atomic keeps ids distinct when several threads make textures.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::shared_ptr<Sprite> SpriteFactory::White()
{
    // A static local is initialised once even when threads race for it, so no lock is needed here.
    static const std::shared_ptr<Sprite> white = []
    {
        auto texture = std::make_shared<TextureData>();
        texture->id = 0;
        texture->width = 4;
        texture->height = 4;
        texture->rgba.assign(4 * 4 * 4, 255);
        auto sprite = std::make_shared<Sprite>(texture, Rect(0, 0, 4, 4));
        sprite->SetName("White");
        return sprite;
    }();
    return white;
}

std::shared_ptr<Sprite> SpriteFactory::RoundedRect(int radius)
{
    static std::map<int, std::shared_ptr<Sprite>> cache;
    // Clamped before the lookup, so radius 0 and radius 1 share one entry; the upper limit keeps
    // the texture at 1026 pixels a side.
    radius = std::clamp(radius, 1, 512);
    return Cached<int>(
        cache, radius,
        [radius]
        {
            const int size = radius * 2 + 2; // two full-alpha pixels between the corners
            const float r = static_cast<float>(radius);
            auto texture =
                Rasterize(size, size,
                          [=](float x, float y)
                          { return InsideRoundedRect(x, y, static_cast<float>(size), static_cast<float>(size), r); });
            // The border ends in the middle of the two full pixels. Radius 8 gives size 18 and
            // borders of 9, so the inner rect shrinks to a point at 0.5 and the stretched parts
            // sample opaque texels along the middle.
            const float border = r + 1;
            auto sprite =
                std::make_shared<Sprite>(texture, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)),
                                         Vector2{0.5f, 0.5f}, 100.0f, SpriteBorder{border, border, border, border});
            sprite->SetName("RoundedRect" + std::to_string(radius));
            sprite->SetCornerRadius(r);
            return sprite;
        });
}

std::shared_ptr<Sprite> SpriteFactory::Circle(int diameter)
{
    static std::map<int, std::shared_ptr<Sprite>> cache;
    diameter = std::clamp(diameter, 2, 1024);
    return Cached<int>(cache, diameter,
                       [diameter]
                       {
                           const float d = static_cast<float>(diameter);
                           auto texture =
                               Rasterize(diameter, diameter,
                                         [=](float x, float y) { return InsideRoundedRect(x, y, d, d, d / 2); });
                           // The four borders meet at the centre, so a sliced image can stretch
                           // the circle into a pill while its ends stay round.
                           const float border = d / 2;
                           auto sprite = std::make_shared<Sprite>(texture, Rect(0, 0, d, d), Vector2{0.5f, 0.5f},
                                                                  100.0f, SpriteBorder{border, border, border, border});
                           sprite->SetName("Circle" + std::to_string(diameter));
                           sprite->SetCornerRadius(border);
                           return sprite;
                       });
}

std::shared_ptr<Sprite> SpriteFactory::Arrow(ArrowDirection direction, int size)
{
    static std::map<std::pair<int, int>, std::shared_ptr<Sprite>> cache;
    size = std::clamp(size, 4, 1024);
    // The direction is part of the key, so each turn of the arrow has its own texture.
    return Cached<std::pair<int, int>>(cache, {static_cast<int>(direction), size},
                                       [direction, size]
                                       {
                                           const float s = static_cast<float>(size);
                                           const float inset = s * 0.15f;
                                           // Triangle corners for an arrow pointing down in y-down pixel space, then
                                           // turned.
                                           auto turn = [&](float x, float y) -> std::pair<float, float>
                                           {
                                               switch (direction)
                                               {
                                               case ArrowDirection::Down:
                                                   return {x, y};
                                               case ArrowDirection::Up:
                                                   return {x, s - y};
                                               case ArrowDirection::Left:
                                                   return {s - y, x};
                                               case ArrowDirection::Right:
                                                   return {y, x};
                                               }
                                               // Reached only by a value outside the enumerators,
                                               // which is drawn as Down.
                                               return {x, y};
                                           };
                                           // For size 100 the inset is 15, so the corners are
                                           // (7.5, 22.5), (92.5, 22.5) and the tip (50, 77.5). Up
                                           // moves the tip to (50, 22.5), Left to (22.5, 50) and
                                           // Right to (77.5, 50).
                                           auto [ax, ay] = turn(inset * 0.5f, inset * 1.5f);
                                           auto [bx, by] = turn(s - inset * 0.5f, inset * 1.5f);
                                           auto [cx, cy] = turn(s * 0.5f, s - inset * 1.5f);
                                           auto texture = Rasterize(size, size,
                                                                    [=](float x, float y)
                                                                    {
                                                                        float d1 = Side(ax, ay, bx, by, x, y);
                                                                        float d2 = Side(bx, by, cx, cy, x, y);
                                                                        float d3 = Side(cx, cy, ax, ay, x, y);
                                                                        bool negative = d1 < 0 || d2 < 0 || d3 < 0;
                                                                        bool positive = d1 > 0 || d2 > 0 || d3 > 0;
                                                                        // A point is outside when it lies on different sides
                                                                        // of two edges. Testing for mixed signs rather than
                                                                        // one fixed sign is needed because Up and Right
                                                                        // mirror the triangle and so reverse its winding.
                                                                        // Points on an edge count as inside.
                                                                        return !(negative && positive);
                                                                    });
                                           auto sprite = std::make_shared<Sprite>(texture, Rect(0, 0, s, s));
                                           sprite->SetName("Arrow");
                                           return sprite;
                                       });
}

std::shared_ptr<Sprite> SpriteFactory::Check(int size)
{
    static std::map<int, std::shared_ptr<Sprite>> cache;
    size = std::clamp(size, 8, 1024);
    return Cached<int>(
        cache, size,
        [size]
        {
            const float s = static_cast<float>(size);
            const float thickness = s * 0.14f;
            // Two strokes: down-right from the left, then up to the top right.
            const float ax = s * 0.18f, ay = s * 0.52f, bx = s * 0.42f, by = s * 0.76f;
            const float cx = s * 0.84f, cy = s * 0.26f;
            auto nearSegment = [=](float px, float py, float x0, float y0, float x1, float y1)
            {
                float vx = x1 - x0, vy = y1 - y0;
                // The projection of the point onto the segment, held between its ends, which gives
                // the strokes round caps. The two ends must differ, or the division is by zero;
                // the fixed proportions of the size ensure it.
                float t = std::clamp(((px - x0) * vx + (py - y0) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                float dx = px - (x0 + vx * t), dy = py - (y0 + vy * t);
                // Compares squares to avoid a root: a quarter of the squared thickness is the
                // square of half the thickness. At size 100 the stroke is 14 wide and reaches 7 to
                // each side.
                return dx * dx + dy * dy <= thickness * thickness * 0.25f;
            };
            auto texture = Rasterize(size, size,
                                     [=](float x, float y) {
                                         // Both strokes share the point b, so their round caps
                                         // overlap there and form a joint without a gap. Testing
                                         // them together keeps that overlap from counting twice in
                                         // the coverage.
                                         return nearSegment(x, y, ax, ay, bx, by) || nearSegment(x, y, bx, by, cx, cy);
                                     });
            auto sprite = std::make_shared<Sprite>(texture, Rect(0, 0, s, s));
            sprite->SetName("Check");
            return sprite;
        });
}

} // namespace Engine
