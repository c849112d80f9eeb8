/*
 * Lets a test draw through an SDL renderer and read the picture back as single pixels, as the
 * bounds of its bright area or as one hash. SDL may batch drawing commands, so the readers flush
 * the renderer before they touch the surface memory. The pixel reader takes four bytes per pixel,
 * with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
 */
#pragma once

// A software SDL renderer drawing into a memory surface, for checking drawn pixels.

#include "engine/render/DrawListRenderer.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenCanvas.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

struct Pixel
{
    int r = 0, g = 0, b = 0;
    bool operator==(const Pixel&) const = default;
};

inline std::filesystem::path TestFontDirectory()
{
    return std::filesystem::path(CORVANTA_DATA_ROOT) / "assets" / "fonts";
}

class SoftwareCanvas
{
public:
    SoftwareCanvas(int width, int height)
        : canvas(width, height), surface(canvas.Surface()), renderer(canvas.Renderer())
    {
    }

    // The renderer keeps this colour as its draw colour after the clear.
    void Clear(Uint8 r = 0, Uint8 g = 0, Uint8 b = 0)
    {
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderClear(renderer);
    }

    // x and y must lie inside the surface. The pitch is in bytes, so the row offset is added
    // before the cast to 32-bit pixels.
    Pixel At(int x, int y) const
    {
        SDL_RenderFlush(renderer);
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        const Uint32 p = row[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }

    // Columns/rows that hold any pixel brighter than the background, within a box.
    struct Ink
    {
        int left = -1, right = -1, top = -1, bottom = -1;
        bool Any() const { return left >= 0; }
    };
    // x1 and y1 are exclusive, while the returned bounds are inclusive. A pixel counts when its
    // channels sum to more than 60: (20, 20, 20) does not, (21, 20, 20) does.
    Ink InkBounds(int x0, int y0, int x1, int y1) const
    {
        Ink ink;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const Pixel p = At(x, y);
                if (p.r + p.g + p.b > 60)
                {
                    if (!ink.Any())
                    {
                        ink = {x, x, y, y};
                        continue;
                    }
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
            }
        return ink;
    }

    // Covers only the w * 4 bytes of each row that hold pixels, so padding up to the pitch cannot
    // change the result.
    std::uint64_t Hash() const
    {
        SDL_RenderFlush(renderer);
        std::uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < surface->h; ++y)
        {
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w * 4; ++x)
                h = (h ^ row[x]) * 1099511628211ull;
        }
        return h;
    }

    // Must stay declared before the two pointers: members are initialised in this order, and both
    // pointers are taken from it.
    Engine::OffscreenCanvas canvas;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
