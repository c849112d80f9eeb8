#pragma once

#include "engine/render/ClipStack.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/DrawList.h"

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine
{

// Draws the interface layer's DrawList through an SDL_Renderer, in the renderer's output pixels.
// Works the same on a window and on a software surface (screenshots, tests).
class DrawListRenderer
{
public:
    DrawListRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Draws over what is already there; the caller clears and presents. time drives the shake
    // of shaking text, so the same list at the same time draws the same pixels.
    void Draw(const DrawList& list, float time);

    GlyphAtlas& Atlas() { return atlas; }

private:
    struct UploadedTexture
    {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    void ApplyClip();
    bool Visible(const ClipStack::Rect& bounds) const;
    void FillRect(const ScreenRect& rect, const Color& color);
    void RoundedRect(const ScreenRect& rect, float radius, const Color& color);
    void Triangles(const DrawCommand& command);
    void Text(const TextRun& run, float time);
    SDL_Texture* TextureFor(const TextureData& data);

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    GlyphAtlas atlas;
    ClipStack clips{{0, 0, 0, 0}};
    std::unordered_map<std::uint64_t, UploadedTexture> textures;

    // Scratch buffers kept between frames so drawing does not allocate.
    std::vector<ClipStack::Rect> spans;
    std::vector<SDL_Rect> sdlRects;
    std::vector<SDL_Vertex> vertices;
    std::vector<TextShaper::PlacedGlyph> placed;
    std::vector<GlyphAtlas::Entry> glyphEntries;
    std::vector<std::vector<SDL_Vertex>> pageVertices;
};

} // namespace Engine
