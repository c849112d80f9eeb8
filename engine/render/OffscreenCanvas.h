#pragma once

#include "engine/ui/DrawList.h"

#include <filesystem>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine
{

// A software renderer drawing into memory: screenshots come out the same on every machine,
// with or without a display.
class OffscreenCanvas
{
public:
    // Throws std::runtime_error when the surface or renderer cannot be made.
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer; }
    SDL_Surface* Surface() const { return surface; }
    int Width() const;
    int Height() const;

    void Clear(const Color& color);
    // Writes the pixels drawn so far; on failure returns false with the reason in error.
    bool SavePng(const std::filesystem::path& file, std::string& error);

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace Engine
