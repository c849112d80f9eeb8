#pragma once

#include "engine/ui/DrawList.h"

#include <cstdint>
#include <filesystem>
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
    const Glyph& GlyphOf(bool bold, int pixelSize, char32_t codepoint);
    int Kerning(bool bold, int pixelSize, char32_t previous, char32_t codepoint);
    int Ascent(bool bold, int pixelSize);
    int LineSkip(bool bold, int pixelSize);

private:
    static std::uint32_t FontKey(bool bold, int pixelSize);

    std::vector<char> faceData[2];
    std::unordered_map<std::uint32_t, _TTF_Font*> fonts;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, int> kerning;
};

} // namespace Engine
