#pragma once

#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_rect.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{

// Rendered glyphs packed into a few large textures, so a screen of text is a handful of
// geometry calls instead of one texture per string per frame. When every page is full the
// atlas starts over; Generation() tells callers that entries they hold went stale.
class GlyphAtlas
{
public:
    static constexpr int MaxPages = 8;

    struct Entry
    {
        int page = -1;     // -1: nothing to draw (a space)
        SDL_Rect source{}; // in the page texture
        int offsetX = 0;   // bitmap left relative to the pen position
        int offsetY = 0;   // bitmap top relative to the baseline
    };

    GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Entry& Find(bool bold, int pixelSize, char32_t codepoint);
    SDL_Texture* Page(int index) const { return pages[static_cast<std::size_t>(index)].texture; }
    int PageSize() const { return pageSize; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    std::uint64_t Generation() const { return generation; }
    void Reset();

private:
    struct PageState
    {
        SDL_Texture* texture = nullptr;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };

    bool Allocate(int width, int height, int& page, SDL_Rect& where);
    bool AddPage();
    Entry Render(bool bold, int pixelSize, char32_t codepoint);

    // The printable ASCII glyphs of one face and size, found without hashing; the rest live in the map.
    static constexpr char32_t FirstPrintable = 0x20;
    static constexpr char32_t PrintableCount = 0x60;
    struct Printable
    {
        std::array<Entry, PrintableCount> entries{};
        std::array<bool, PrintableCount> known{};
    };

    SDL_Renderer* renderer;
    FontLibrary& fonts;
    int pageSize;
    std::vector<PageState> pages;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::array<std::unique_ptr<Printable>, 2 * (FontLibrary::MaxPixelSize + 1)> printable;
    std::uint64_t generation = 0;
};

} // namespace Engine
