#pragma once

// What the interface layer hands to a renderer each frame, and what it asks of one.
// The interface layer knows nothing of SDL: it fills a DrawList in screen pixels
// (origin top-left, y down) and measures text through an ITextMeasurer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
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

// Built again every frame into the storage of the last one: a command that comes out as it was costs no
// allocation, and the list knows whether anything differs from the frame before (the window presents only then).
// Besides commands of its own, a list can take in another list's commands by reference (Append): a graphic keeps
// its commands in a list of its own until it changes, and the frame's list is assembled from those.
class DrawList
{
    struct Entry
    {
        const DrawList* source = nullptr; // this list, or the list appended
        std::uint32_t index = 0;          // the command's place in source's own commands
        std::uint64_t version = 0;        // source's content version (0 for this list's own commands)
        bool operator==(const Entry&) const = default;
    };

public:
    DrawList() = default;
    // Entries point into the lists they came from, so a list is not copied.
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Starts the list over; what it held is kept to compare the new commands with and to reuse their storage.
    void Clear()
    {
        previousCount = count;
        count = 0;
        ownCount = 0;
        animated = 0;
        changed = false;
    }
    void FillRect(ScreenRect r, Color c)
    {
        DrawCommand& slot = Next(DrawCommandType::FillRect);
        Write(slot.rect, r);
        Write(slot.color, c);
    }
    void RoundedRect(ScreenRect r, float radius, Color c)
    {
        DrawCommand& slot = Next(DrawCommandType::RoundedRect);
        Write(slot.rect, r);
        Write(slot.cornerRadius, radius);
        Write(slot.color, c);
    }
    void Triangles(const std::vector<Vertex>& v, const TextureData* tex = nullptr)
    {
        Triangles(v.data(), v.size(), tex);
    }
    void Triangles(std::initializer_list<Vertex> v, const TextureData* tex = nullptr)
    {
        Triangles(v.begin(), v.size(), tex);
    }
    void Triangles(const Vertex* v, std::size_t n, const TextureData* tex = nullptr)
    {
        DrawCommand& slot = Next(DrawCommandType::Triangles);
        if (slot.vertices.size() != n || !std::equal(v, v + n, slot.vertices.begin(), SameVertex))
        {
            slot.vertices.assign(v, v + n);
            changed = true;
        }
        Write(slot.texture, tex);
    }
    void Text(const TextRun& run) { Text(run, 0, 0, run.color); }
    // run moved by (dx, dy) in the given colour, without a copy of its text.
    void Text(const TextRun& run, float dx, float dy, Color c)
    {
        DrawCommand& slot = Next(DrawCommandType::Text);
        TextRun& t = slot.text;
        if (t.utf8 != run.utf8)
        {
            t.utf8.assign(run.utf8);
            changed = true;
        }
        Write(t.x, run.x + dx);
        Write(t.baseline, run.baseline + dy);
        Write(t.fontSize, run.fontSize);
        Write(t.bold, run.bold);
        Write(t.fontWeight, run.fontWeight);
        Write(t.monospaceAdvance, run.monospaceAdvance);
        Write(t.shakeAmplitude, run.shakeAmplitude);
        Write(t.color, c);
        if (run.shakeAmplitude > 0)
        {
            ++animated;
        }
    }
    // Clips nest: a pushed rect is intersected with the one in force.
    void PushClip(ScreenRect r)
    {
        DrawCommand& slot = Next(DrawCommandType::PushClip);
        Write(slot.rect, r);
    }
    void PopClip() { Next(DrawCommandType::PopClip); }

    // Takes in every command of block, by reference: block must outlive the use of this list's commands and not
    // be cleared before then. Whether block's commands changed since this list last took them in is known from its
    // version, so an unchanged block costs one comparison per command. block holds commands of its own only.
    void Append(const DrawList& block)
    {
        for (std::uint32_t i = 0; i < block.ownCount; ++i)
        {
            Add({&block, i, block.version});
        }
        animated += block.animated;
    }

    // The commands in drawing order (valid while the lists they came from are left alone).
    class CommandView
    {
    public:
        class Iterator
        {
        public:
            explicit Iterator(const Entry* at) : at(at) {}
            const DrawCommand& operator*() const { return at->source->commands[at->index]; }
            const DrawCommand* operator->() const { return &**this; }
            Iterator& operator++()
            {
                ++at;
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            const Entry* at;
        };
        CommandView(const Entry* entries, std::size_t count) : entries(entries), count(count) {}
        Iterator begin() const { return Iterator(entries); }
        Iterator end() const { return Iterator(entries + count); }
        std::size_t size() const { return count; }
        bool empty() const { return count == 0; }
        const DrawCommand& operator[](std::size_t i) const { return *Iterator(entries + i); }

    private:
        const Entry* entries;
        std::size_t count;
    };
    CommandView Commands() const { return {entries.data(), count}; }

    // Whether the commands differ from those the list held before the last Clear().
    bool Changed() const { return changed || count != previousCount; }
    // Whether a text jitters (shake): it moves on screen from frame to frame with an unchanged list.
    bool Animated() const { return animated > 0; }

    // For a list kept as a block (see Append): after it was filled again, gives it a new version if its commands
    // came out different, so the lists that take it in see the change.
    void Seal()
    {
        if (Changed())
        {
            version = ++LastVersion();
        }
    }

private:
    static std::uint64_t& LastVersion()
    {
        static std::uint64_t last = 0;
        return last;
    }
    static bool SameVertex(const Vertex& a, const Vertex& b)
    {
        return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
    }
    template <class T> void Write(T& field, const T& value)
    {
        if (!(field == value))
        {
            field = value;
            changed = true;
        }
    }
    void Add(const Entry& entry)
    {
        if (count == entries.size())
        {
            entries.push_back(entry);
            changed = true;
        }
        else if (!(entries[count] == entry))
        {
            entries[count] = entry;
            changed = true;
        }
        ++count;
    }
    // The next own slot, holding what stood there last frame; fields of other kinds are put back to their defaults.
    DrawCommand& Next(DrawCommandType type)
    {
        if (ownCount == commands.size())
        {
            commands.emplace_back();
            changed = true;
        }
        const auto index = static_cast<std::uint32_t>(ownCount++);
        Add({this, index, 0});
        DrawCommand& slot = commands[index];
        if (slot.type != type)
        {
            changed = true;
            slot.type = type;
            slot.rect = {};
            slot.cornerRadius = 0;
            slot.color = {};
            slot.vertices.clear();
            slot.texture = nullptr;
            TextRun blank;
            blank.utf8.swap(slot.text.utf8);
            blank.utf8.clear();
            slot.text = std::move(blank);
        }
        return slot;
    }

    std::vector<DrawCommand> commands; // the first ownCount are this frame's own
    std::vector<Entry> entries;        // the first count are this frame's, in drawing order
    std::size_t count = 0;
    std::size_t ownCount = 0;
    std::size_t previousCount = 0;
    std::size_t animated = 0; // texts that shake
    std::uint64_t version = 0;
    bool changed = false;
};

// Text metrics for layout. The window provides one backed by the real fonts; headless runs and
// tests use ApproximateTextMeasurer, whose widths are a fixed share of the font size.
class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    // Width in pixels of utf8 at fontSize; monospaceAdvance > 0 means every character advances by it.
    virtual float MeasureWidth(std::string_view utf8, float fontSize, bool bold, float monospaceAdvance) const = 0;
    virtual float Ascent(float fontSize) const = 0;     // baseline above the top of the line box
    virtual float LineHeight(float fontSize) const = 0; // default distance between baselines
};

} // namespace Engine
