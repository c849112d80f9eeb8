/*
 * Pairs a 32-bit surface in memory with a software renderer that draws straight into it. The
 * constructor either makes both or throws, so the other methods use the two pointers unchecked.
 * Saving flushes the renderer and writes a converted copy, which leaves the canvas itself
 * unchanged.
 */
#include "engine/render/OffscreenCanvas.h"

#include "engine/render/ColorConversion.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace Engine
{

OffscreenCanvas::OffscreenCanvas(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::runtime_error("bad canvas size " + std::to_string(width) + "x" + std::to_string(height));
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        throw std::runtime_error(std::string("cannot make a canvas: ") + SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer)
    {
        // The destructor does not run when a constructor throws, so the surface is freed here; the
        // message is copied first because later SDL calls may replace it.
        const std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("cannot make a software renderer: " + error);
    }
}

OffscreenCanvas::~OffscreenCanvas()
{
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

int OffscreenCanvas::Width() const
{
    return surface->w;
}

int OffscreenCanvas::Height() const
{
    return surface->h;
}

void OffscreenCanvas::Clear(const Color& color)
{
    const SDL_Color c = ColorConversion::ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file, std::string& error)
{
    // SDL may still hold queued draw commands; the surface has them only after a flush.
    SDL_RenderFlush(renderer);
    // PNG without an alpha channel: what was drawn is what is seen.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque)
    {
        error = SDL_GetError();
        return false;
    }
    const int result = IMG_SavePNG(opaque, file.string().c_str());
    SDL_FreeSurface(opaque);
    if (result != 0)
    {
        error = IMG_GetError();
        return false;
    }
    return true;
}

} // namespace Engine
