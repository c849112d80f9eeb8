/*
 * Renders glyphs on demand and packs them into square texture pages. Find serves known glyphs from
 * a table or map; a miss goes to Render, which crops the glyph, asks Allocate for room and uploads
 * it. Pages fill in rows, left to right and top to bottom, and space is never freed singly. When
 * the page limit is reached everything is dropped and the generation number rises, so entries
 * copied out earlier must be looked up again.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
constexpr int Padding = 1; // keeps neighbours from bleeding in when a page is sampled linearly
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, int pageSize)
    : renderer(renderer), fonts(fonts), pageSize(pageSize)
{
    // Pages larger than the renderer's texture limit could not be created, so the requested size
    // is lowered to fit; a limit of 0 means none is reported.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
    {
        if (info.max_texture_width > 0)
            this->pageSize = std::min(this->pageSize, info.max_texture_width);
        if (info.max_texture_height > 0)
            this->pageSize = std::min(this->pageSize, info.max_texture_height);
    }
}

GlyphAtlas::~GlyphAtlas()
{
    for (auto& page : pages)
        SDL_DestroyTexture(page.texture);
}

void GlyphAtlas::Reset()
{
    for (auto& page : pages)
        SDL_DestroyTexture(page.texture);
    pages.clear();
    entries.clear();
    // The tables stay allocated, and clearing the flags is enough: an entry is not read until its
    // flag is set again.
    for (auto& table : printable)
        if (table)
            table->known.fill(false);
    // Tells holders of copied entries that their page numbers and rectangles no longer apply.
    ++generation;
}

bool GlyphAtlas::AddPage()
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize, pageSize);
    if (!texture)
        return false;
    // A new texture has undefined contents, so it is filled with transparent pixels; otherwise the
    // padding around glyphs could show noise.
    std::vector<Uint32> clear(static_cast<std::size_t>(pageSize) * pageSize, 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), pageSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pages.push_back({texture, 0, 0, 0});
    return true;
}

// Reserves a width by height area on the newest page, adding a page if needed. The returned rect
// excludes the padding. This can reset the whole atlas, so page numbers obtained before the call
// may be out of date after it.
bool GlyphAtlas::Allocate(int width, int height, int& page, SDL_Rect& where)
{
    const int w = width + Padding * 2;
    const int h = height + Padding * 2;
    // Checked first, so a glyph that could never fit does not cause the atlas to be emptied in
    // vain.
    if (w > pageSize || h > pageSize)
        return false;
    // The first pass tries the newest page and the second the page just added, which is blank and
    // therefore has room.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (!pages.empty())
        {
            PageState& current = pages.back();
            // Starts a new row below the tallest glyph of this one. On a 512-pixel page with the
            // cursor at 500, a glyph 20 wide needs 22 and moves down.
            if (current.cursorX + w > pageSize)
            {
                current.shelfY += current.shelfHeight;
                current.shelfHeight = 0;
                current.cursorX = 0;
            }
            if (current.shelfY + h <= pageSize)
            {
                where = {current.cursorX + Padding, current.shelfY + Padding, width, height};
                current.cursorX += w;
                current.shelfHeight = std::max(current.shelfHeight, h);
                page = static_cast<int>(pages.size()) - 1;
                return true;
            }
        }
        // Resets before adding, so the page count stays within MaxPages.
        if (static_cast<int>(pages.size()) >= MaxPages)
            Reset();
        if (!AddPage())
            return false;
    }
    return false;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(bool bold, int pixelSize, char32_t codepoint)
{
    // Clamped because the size indexes the table array directly below.
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::MaxPixelSize);
    const char32_t tabled = codepoint - FirstPrintable; // wraps around below the first
    if (tabled < PrintableCount)
    {
        auto& table = printable[static_cast<std::size_t>((bold ? FontLibrary::MaxPixelSize + 1 : 0) + pixelSize)];
        if (!table)
            table = std::make_unique<Printable>();
        if (!table->known[tabled])
        {
            // Rendering may start the atlas over, which forgets what the table knew: store after it.
            const Entry entry = Render(bold, pixelSize, codepoint);
            table->entries[tabled] = entry;
            table->known[tabled] = true;
        }
        return table->entries[tabled];
    }
    // The codepoint takes bits 0 to 20, the size starts at bit 21 and bold is bit 40. Regular
    // 16-pixel U+00E9 gives 16 * 2097152 + 233 = 33554665.
    const std::uint64_t key = (static_cast<std::uint64_t>(bold ? 1 : 0) << 40) |
                              (static_cast<std::uint64_t>(pixelSize) << 21) | (codepoint & 0x1FFFFF);
    if (auto found = entries.find(key); found != entries.end())
        return found->second;
    // Rendered before the insert, as a reset during rendering clears this map and would take a
    // freshly added entry with it.
    const Entry entry = Render(bold, pixelSize, codepoint);
    return entries.emplace(key, entry).first->second;
}

// Builds the entry for one glyph. When the font is not available, the glyph has no ink or no room
// is found, the default entry comes back, and Find caches it like any other.
GlyphAtlas::Entry GlyphAtlas::Render(bool bold, int pixelSize, char32_t codepoint)
{
    Entry entry;
    TTF_Font* font = codepoint >= 0x20 ? fonts.Font(bold, pixelSize) : nullptr;
    // Drawn in white so that the vertex colour alone decides the text colour, letting one cached
    // image serve every colour.
    SDL_Surface* rendered = font ? TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}) : nullptr;
    // Matches the page format, so rows can be uploaded as they are and alpha is the top 8 bits of
    // each pixel.
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface)
    {
        // Crop to the inked pixels: the rendered surface spans the whole line height.
        int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y)
        {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                if (row[x] >> 24)
                {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        }
        // Still false when no pixel had any alpha, as with a space, which then takes up no atlas
        // room.
        if (x1 >= x0 && y1 >= y0)
        {
            int page = -1;
            SDL_Rect where{};
            if (Allocate(x1 - x0 + 1, y1 - y0 + 1, page, where))
            {
                const auto* first = static_cast<const Uint8*>(surface->pixels) +
                                    static_cast<std::ptrdiff_t>(y0) * surface->pitch + x0 * 4;
                // The source starts at the first inked pixel but keeps the full surface's pitch,
                // so each step down skips the cropped margins.
                SDL_UpdateTexture(pages[static_cast<std::size_t>(page)].texture, &where, first, surface->pitch);
                int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
                TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
                // The one-glyph surface starts at the pen, or left of it for glyphs that
                // overhang (a 'j'), and its top is the font's ascent above the baseline.
                entry.page = page;
                entry.source = where;
                // A glyph with minX -2 and ink from column 0 is placed 2 pixels left of the pen;
                // with minX 3 and ink from column 3 it starts 3 to the right.
                entry.offsetX = std::min(0, minX) + x0;
                // Relative to the baseline, with negative values above it: first inked row 4 and
                // ascent 15 give -11.
                entry.offsetY = y0 - TTF_FontAscent(font);
            }
        }
        SDL_UnlockSurface(surface);
    }
    // Either pointer may be null here, which SDL_FreeSurface accepts.
    SDL_FreeSurface(surface);
    SDL_FreeSurface(rendered);
    return entry;
}

} // namespace Engine
