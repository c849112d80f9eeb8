#pragma once

// What the interface layer hands to a renderer each frame, and what it asks of one.
// The interface layer knows nothing of SDL: it fills a DrawList in screen pixels
// (origin top-left, y down) and measures text through an ITextMeasurer.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

struct Color
{
    float r = 1, g = 1, b = 1, a = 1;

    static Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    bool operator==(const Color&) const = default;
};

struct ScreenRect
{
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// Heavy weights are drawn with the bold face, so layout must measure them with it too.
inline bool DrawsWithBoldFace(bool bold, int fontWeight)
{
    return bold || fontWeight >= 600;
}

// One styled piece of text, already laid out: its baseline origin is in screen pixels.
struct TextRun
{
    std::string utf8;
    float x = 0;        // left edge of the run
    float baseline = 0; // baseline y
    float fontSize = 16;
    bool bold = false;
    int fontWeight = 400;
    float monospaceAdvance = 0; // > 0: every character advances by this many pixels
    float shakeAmplitude = 0;   // > 0: the characters jitter by up to this many pixels
    Color color;
};

struct Vertex
{
    float x = 0, y = 0;
    Color color;
    float u = 0, v = 0;
};

// A texture of RGBA8 pixels generated in code; the renderer uploads it once per id.
struct TextureData
{
    std::uint64_t id = 0; // 0 = the default white texture
    int width = 1, height = 1;
    std::vector<std::uint8_t> rgba;
};

enum class DrawCommandType
{
    FillRect,
    RoundedRect,
    Triangles, // vertices, 3 per triangle, optionally textured
    Text,
    PushClip,
    PopClip,
};

struct DrawCommand
{
    DrawCommandType type = DrawCommandType::FillRect;
    ScreenRect rect;                      // FillRect, RoundedRect, PushClip
    float cornerRadius = 0;               // RoundedRect
    Color color;                          // FillRect, RoundedRect
    std::vector<Vertex> vertices;         // Triangles
    const TextureData* texture = nullptr; // Triangles; nullptr = untextured
    TextRun text;                         // Text
};

class DrawList
{
public:
    void Clear() { commands.clear(); }
    void FillRect(ScreenRect r, Color c) { commands.push_back({DrawCommandType::FillRect, r, 0, c, {}, nullptr, {}}); }
    void RoundedRect(ScreenRect r, float radius, Color c)
    {
        commands.push_back({DrawCommandType::RoundedRect, r, radius, c, {}, nullptr, {}});
    }
    void Triangles(std::vector<Vertex> v, const TextureData* tex = nullptr)
    {
        commands.push_back({DrawCommandType::Triangles, {}, 0, {}, std::move(v), tex, {}});
    }
    void Text(TextRun run) { commands.push_back({DrawCommandType::Text, {}, 0, {}, {}, nullptr, std::move(run)}); }
    // Clips nest: a pushed rect is intersected with the one in force.
    void PushClip(ScreenRect r) { commands.push_back({DrawCommandType::PushClip, r, 0, {}, {}, nullptr, {}}); }
    void PopClip() { commands.push_back({DrawCommandType::PopClip, {}, 0, {}, {}, nullptr, {}}); }

    const std::vector<DrawCommand>& Commands() const { return commands; }

private:
    std::vector<DrawCommand> commands;
};

// Text metrics for layout. The window provides one backed by the real fonts; headless runs and
// tests use ApproximateTextMeasurer, whose widths are a fixed share of the font size.
class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    // Width in pixels of utf8 at fontSize; monospaceAdvance > 0 means every character advances by it.
    virtual float MeasureWidth(const std::string& utf8, float fontSize, bool bold, float monospaceAdvance) const = 0;
    virtual float Ascent(float fontSize) const = 0;     // baseline above the top of the line box
    virtual float LineHeight(float fontSize) const = 0; // default distance between baselines
};

} // namespace Engine
