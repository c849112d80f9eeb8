/*
 * Loads two font files into memory and opens them at whole pixel sizes the first time each is
 * asked for. Each opened size owns its font handle and flat tables for the common characters. The
 * inline getters in the header read those tables, and a miss comes here to be measured and stored.
 * Other characters go through hash maps keyed by face, size and codepoint. The file bytes must
 * outlive the open fonts, which keep reading from them.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Engine
{

namespace
{
std::vector<char> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open font " + path.string());
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty())
        throw std::runtime_error("font file is empty: " + path.string());
    return data;
}
} // namespace

FontLibrary::FontLibrary(const std::filesystem::path& fontDirectory)
{
    // Both files are read before TTF_Init, so an exception from here leaves no font library to
    // shut down.
    faceData[0] = ReadFile(fontDirectory / RegularFile);
    faceData[1] = ReadFile(fontDirectory / BoldFile);
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    // Fail now, not at the first text of a frame, when a file is not a font.
    for (const bool bold : {false, true})
        if (!Font(bold, 16))
        {
            // Copied before the cleanup, because later library calls may replace the message.
            const std::string error = TTF_GetError();
            // A constructor that throws never reaches its destructor, so the fonts opened so far
            // are closed here, and before TTF_Quit.
            for (auto& size : sizes)
                if (size)
                    TTF_CloseFont(size->font);
            for (auto& size : sizes)
                size.reset();
            TTF_Quit();
            throw std::runtime_error("cannot read font " + (fontDirectory / (bold ? BoldFile : RegularFile)).string() +
                                     ": " + error);
        }
}

FontLibrary::~FontLibrary()
{
    for (auto& size : sizes)
        if (size)
            TTF_CloseFont(size->font);
    TTF_Quit();
}

int FontLibrary::PixelSize(float fontSize)
{
    // Negated so NaN also gives size 1.
    if (!(fontSize > 1.0f))
        return 1;
    if (fontSize >= MaxPixelSize)
        return MaxPixelSize;
    return static_cast<int>(std::lround(fontSize));
}

std::uint32_t FontLibrary::FontKey(bool bold, int pixelSize)
{
    // Sizes up to 256 take bits 0 to 8, so bit 9 is free to mark bold: bold at 16 pixels is 512 +
    // 16 = 528.
    return (bold ? 1u << 9 : 0u) | static_cast<std::uint32_t>(std::clamp(pixelSize, 1, MaxPixelSize));
}

FontLibrary::Size* FontLibrary::SizeOf(bool bold, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    auto& slot = sizes[SizeIndex(bold, pixelSize)];
    if (slot)
        return slot.get();
    const auto& data = faceData[bold ? 1 : 0];
    // SDL does not copy this memory; the font reads glyphs from faceData for as long as it is
    // open, so that buffer must not change or move.
    SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 hands the source to SDL_ttf, which closes it together with the font or when opening
    // fails.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    // The slot stays empty on failure, so the next request tries to open the font again.
    if (!font)
        return nullptr;
    slot = std::make_unique<Size>();
    slot->font = font;
    slot->ascent = TTF_FontAscent(font);
    slot->lineSkip = TTF_FontLineSkip(font);
    // Zero is a genuine kerning value, so unmeasured pairs need a marker of their own.
    slot->kerning.fill(UnknownKerning);
    return slot.get();
}

TTF_Font* FontLibrary::Font(bool bold, int pixelSize)
{
    Size* size = SizeOf(bold, pixelSize);
    return size ? size->font : nullptr;
}

const FontLibrary::Glyph& FontLibrary::LookUpGlyph(bool bold, int pixelSize, char32_t codepoint)
{
    const char32_t tabled = codepoint - FirstTabled; // wraps around below the first
    Size* size = tabled < TabledCount ? SizeOf(bold, pixelSize) : nullptr;
    if (size)
    {
        Glyph& glyph = size->glyphs[tabled];
        if (!size->glyphKnown[tabled])
        {
            if (TTF_GlyphMetrics32(size->font, codepoint, &glyph.minX, &glyph.maxX, &glyph.minY, &glyph.maxY,
                                   &glyph.advance) != 0)
                glyph = {};
            // Set after a failed measurement too: the zeroed metrics are kept and the font is not
            // asked again.
            size->glyphKnown[tabled] = true;
        }
        return glyph;
    }
    // Bits 0 to 20 hold the codepoint and the face and size sit above. Tabled characters also end
    // up here when their font does not open, and get zero metrics.
    const std::uint64_t key = (static_cast<std::uint64_t>(FontKey(bold, pixelSize)) << 21) | (codepoint & 0x1FFFFF);
    if (auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    Glyph glyph;
    if (codepoint >= 0x20)
        if (TTF_Font* font = Font(bold, pixelSize))
            if (TTF_GlyphMetrics32(font, codepoint, &glyph.minX, &glyph.maxX, &glyph.minY, &glyph.maxY,
                                   &glyph.advance) != 0)
                glyph = {};
    // Returning a reference is fine because unordered_map does not move its elements when it
    // grows.
    return glyphs.emplace(key, glyph).first->second;
}

int FontLibrary::LookUpKerning(bool bold, int pixelSize, char32_t previous, char32_t codepoint)
{
    if (previous < 0x20 || codepoint < 0x20)
        return 0;
    const char32_t first = previous - FirstTabled, second = codepoint - FirstTabled;
    Size* size = first < TabledCount && second < TabledCount ? SizeOf(bold, pixelSize) : nullptr;
    if (size)
    {
        // One row per previous character: 'A' then 'V' is 33 * 96 + 54 = 3222.
        int& value = size->kerning[first * TabledCount + second];
        if (value == UnknownKerning)
            value = TTF_GetFontKerningSizeGlyphs32(size->font, previous, codepoint);
        return value;
    }
    // Two 21-bit codepoints with the 10-bit font key above them use 52 of the 64 bits, so distinct
    // pairs cannot collide.
    const std::uint64_t key = (static_cast<std::uint64_t>(FontKey(bold, pixelSize)) << 42) |
                              (static_cast<std::uint64_t>(previous & 0x1FFFFF) << 21) | (codepoint & 0x1FFFFF);
    if (auto found = kerning.find(key); found != kerning.end())
        return found->second;
    TTF_Font* font = Font(bold, pixelSize);
    const int value = font ? TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint) : 0;
    kerning.emplace(key, value);
    return value;
}

int FontLibrary::Ascent(bool bold, int pixelSize)
{
    Size* size = SizeOf(bold, pixelSize);
    // Without a font, the pixel size stands in so that layout still gets a usable height.
    return size ? size->ascent : pixelSize;
}

int FontLibrary::LineSkip(bool bold, int pixelSize)
{
    Size* size = SizeOf(bold, pixelSize);
    return size ? size->lineSkip : pixelSize;
}

} // namespace Engine
