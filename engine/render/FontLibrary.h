#pragma once

#include "engine/ui/DrawList.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Engine
{

// The game's two faces (DejaVu Sans regular and bold), opened at whole pixel sizes on demand,
// with glyph metrics and kerning cached so laying out and drawing text never asks FreeType twice.
// Needs only TTF_Init, not a video window.
class FontLibrary
{
public:
    static constexpr int MaxPixelSize = 256;
    static constexpr const char* RegularFile = "DejaVuSans.ttf";
    static constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

    struct Glyph
    {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    };

    // Throws std::runtime_error naming the file when a face cannot be read.
    explicit FontLibrary(const std::filesystem::path& fontDirectory);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Text sizes are drawn at the nearest whole pixel size, at least 1 and at most MaxPixelSize.
    static int PixelSize(float fontSize);
    // Weights from semibold up use the bold face; there is no lighter face to pick.
    static bool UsesBold(bool bold, int fontWeight) { return DrawsWithBoldFace(bold, fontWeight); }

    _TTF_Font* Font(bool bold, int pixelSize);
    const Glyph& GlyphOf(bool bold, int pixelSize, char32_t codepoint)
    {
        const char32_t tabled = codepoint - FirstTabled; // wraps around below the first
        if (tabled < TabledCount)
            if (const Size* size = sizes[SizeIndex(bold, pixelSize)].get(); size && size->glyphKnown[tabled])
                return size->glyphs[tabled];
        return LookUpGlyph(bold, pixelSize, codepoint);
    }
    int Kerning(bool bold, int pixelSize, char32_t previous, char32_t codepoint)
    {
        const char32_t first = previous - FirstTabled, second = codepoint - FirstTabled;
        if (first < TabledCount && second < TabledCount)
            if (const Size* size = sizes[SizeIndex(bold, pixelSize)].get())
                if (const int value = size->kerning[first * TabledCount + second]; value != UnknownKerning)
                    return value;
        return LookUpKerning(bold, pixelSize, previous, codepoint);
    }
    int Ascent(bool bold, int pixelSize);
    int LineSkip(bool bold, int pixelSize);

private:
    // Almost every character the game draws is printable ASCII: those glyphs and the kerning between them sit in
    // flat tables per face and size, filled as they are first asked for; the rest go through the maps below.
    static constexpr char32_t FirstTabled = 0x20;
    static constexpr char32_t TabledCount = 0x60; // 0x20 .. 0x7F
    static constexpr int UnknownKerning = std::numeric_limits<int>::min();
    struct Size
    {
        _TTF_Font* font = nullptr;
        int ascent = 0, lineSkip = 0;
        std::array<Glyph, TabledCount> glyphs{};
        std::array<bool, TabledCount> glyphKnown{};
        std::array<int, TabledCount * TabledCount> kerning;
    };

    static std::uint32_t FontKey(bool bold, int pixelSize);
    static std::size_t SizeIndex(bool bold, int pixelSize)
    {
        const int clamped = pixelSize < 1 ? 1 : pixelSize > MaxPixelSize ? MaxPixelSize : pixelSize;
        return static_cast<std::size_t>((bold ? MaxPixelSize + 1 : 0) + clamped);
    }
    const Glyph& LookUpGlyph(bool bold, int pixelSize, char32_t codepoint);
    int LookUpKerning(bool bold, int pixelSize, char32_t previous, char32_t codepoint);
    // The tables of an opened face and size; nullptr when the face does not open at that size.
    Size* SizeOf(bool bold, int pixelSize);

    std::vector<char> faceData[2];
    std::array<std::unique_ptr<Size>, 2 * (MaxPixelSize + 1)> sizes;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, int> kerning;
};

} // namespace Engine
