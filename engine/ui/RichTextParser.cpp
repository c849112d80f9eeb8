/*
 * Turns text with inline tags into a flat list of text, line break and sprite elements, each with
 * its finished style. Parse scans for bracketed pieces, hands the plain characters before each tag
 * over in the style in force, then lets StyleState change that style or add an element; what is no
 * usable tag stays visible as text. Runs can record which source characters went into which text
 * element, and Patch uses them to update a small edit without parsing again. Scratch vectors live
 * on the thread and are cleared for each use, so a tag or a parse must be finished before the next
 * begins.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

namespace Engine
{
namespace
{

// How far a shaking character may move when the tag gives no amplitude.
constexpr RichTextLength DefaultShake{0.08f, LengthUnit::Em};

// A tag's parts point into the text being parsed; names and keys keep the case they were written in.
struct Tag
{
    using Attribute = std::pair<std::string_view, std::string_view>;
    bool closing = false;
    std::string_view name;
    std::string_view value;
    // Needed beside value because a quoted empty value and no value at all both leave value empty.
    bool hasValue = false;
    // Looks into the thread's shared vector, so it holds only until the next ParseTag on this
    // thread.
    std::span<const Attribute> attributes;
};

// A line feed is not a blank here, so one right after a tag's name makes ParseTag refuse the tag.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Digits are left out: "b2" stops after the b and is refused as a tag. The hyphen is there for
// names such as font-weight.
bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Changes ASCII letters only and does not depend on the locale.
char LowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether s is lower written in any case (lower is in lower case).
bool Is(std::string_view s, std::string_view lower)
{
    if (s.size() != lower.size())
    {
        return false;
    }
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (LowerCase(s[i]) != lower[i])
        {
            return false;
        }
    }
    return true;
}

// Reads a value at text[pos]: quoted, or up to the next blank. Returns false on an unterminated quote.
bool ReadValue(std::string_view text, size_t& pos, std::string_view& out)
{
    if (pos < text.size() && (text[pos] == '"' || text[pos] == '\''))
    {
        char quote = text[pos++];
        size_t end = text.find(quote, pos);
        // A missing end quote refuses the whole tag, so its characters are shown as text.
        if (end == std::string_view::npos)
        {
            return false;
        }
        out = text.substr(pos, end - pos);
        pos = end + 1;
        return true;
    }
    size_t start = pos;
    while (pos < text.size() && !IsSpace(text[pos]))
    {
        ++pos;
    }
    out = text.substr(start, pos - start);
    // An unquoted value must have at least one character; only a quoted one may be empty.
    return !out.empty();
}

// The attributes of the tag last read; kept on the thread so reading one allocates nothing.
std::vector<Tag::Attribute>& SharedAttributes()
{
    thread_local std::vector<Tag::Attribute> attributes;
    return attributes;
}

// Takes what stands between the brackets and splits it into an optional slash, a name, an optional
// value and key=value attributes. For sprite name="coin" tint=1 the name is sprite and the
// attributes are (name, coin) and (tint, 1). It checks the form only; whether the name means
// anything is decided in StyleState::Apply. Any leftover character yields nullopt.
std::optional<Tag> ParseTag(std::string_view inner)
{
    Tag tag;
    size_t pos = 0;
    if (pos < inner.size() && inner[pos] == '/')
    {
        tag.closing = true;
        ++pos;
    }
    size_t nameStart = pos;
    while (pos < inner.size() && IsNameCharacter(inner[pos]))
    {
        ++pos;
    }
    // This is what keeps a comparison such as "a < b > c" as text: a blank follows the bracket, so
    // there is no name.
    if (pos == nameStart)
    {
        return std::nullopt;
    }
    tag.name = inner.substr(nameStart, pos - nameStart);
    if (pos < inner.size() && inner[pos] == '=')
    {
        ++pos;
        if (!ReadValue(inner, pos, tag.value))
        {
            return std::nullopt;
        }
        tag.hasValue = true;
    }
    std::vector<Tag::Attribute>& attributes = SharedAttributes();
    attributes.clear();
    while (pos < inner.size())
    {
        // Each attribute needs a blank before it, so two quoted values written without a gap are
        // refused.
        if (!IsSpace(inner[pos]))
        {
            return std::nullopt;
        }
        while (pos < inner.size() && IsSpace(inner[pos]))
        {
            ++pos;
        }
        // Blanks before the end bracket are allowed and add no attribute.
        if (pos == inner.size())
        {
            break;
        }
        size_t keyStart = pos;
        while (pos < inner.size() && IsNameCharacter(inner[pos]))
        {
            ++pos;
        }
        // A key with no equals sign is not accepted as a flag; it refuses the tag.
        if (pos == keyStart || pos >= inner.size() || inner[pos] != '=')
        {
            return std::nullopt;
        }
        const std::string_view key = inner.substr(keyStart, pos - keyStart);
        ++pos;
        std::string_view value;
        if (!ReadValue(inner, pos, value))
        {
            return std::nullopt;
        }
        attributes.emplace_back(key, value);
    }
    tag.attributes = attributes;
    // A closing tag may carry nothing but its name and trailing blanks.
    if (tag.closing && (tag.hasValue || !tag.attributes.empty()))
    {
        return std::nullopt;
    }
    return tag;
}

std::optional<float> ParseFloat(std::string_view s)
{
    if (s.empty())
    {
        return std::nullopt;
    }
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string has to be used up: from_chars would read 12 from "12x" and stop, which
    // counts as a failure here. The same rule holds in ParseInt.
    if (ec != std::errc() || end != s.data() + s.size())
    {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInt(std::string_view s)
{
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    {
        return std::nullopt;
    }
    return value;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

// The parsed elements, written over those a vector held before so their characters keep their storage.
class Elements
{
public:
    explicit Elements(std::vector<RichTextElement>& storage, std::vector<RichTextRun>* runs = nullptr)
        : storage(storage), runs(runs)
    {
        // Runs name elements by index, so those of an earlier parse mean nothing once the elements
        // are overwritten.
        if (runs)
        {
            runs->clear();
        }
    }

    // Takes the next slot and resets what the previous parse left in it; clear keeps the strings'
    // capacity. The reference holds only until the next Add, because growing the vector may move
    // the elements.
    RichTextElement& Add(RichTextElementType type, const RichTextStyle& style)
    {
        if (count == storage.size())
        {
            storage.emplace_back();
        }
        RichTextElement& element = storage[count++];
        element.type = type;
        element.text.clear();
        element.style = style;
        element.spriteIndex = -1;
        element.spriteName.clear();
        element.spriteTint.reset();
        return element;
    }
    // Only steps back; the slot is overwritten by the next Add or cut off by Finish. There must be
    // an element to drop.
    void DropLast() { --count; }
    RichTextElement* Last() { return count > 0 ? &storage[count - 1] : nullptr; }
    // Cuts off elements left from a longer earlier parse. Until this is called, storage may hold
    // stale ones past count.
    void Finish() { storage.resize(count); }
    // The last element took chars from offset on, read from source in the text.
    void NoteRun(std::size_t offset, std::size_t source, std::size_t length)
    {
        if (runs)
        {
            runs->push_back({count - 1, offset, source, length});
        }
    }

private:
    std::vector<RichTextElement>& storage;
    std::vector<RichTextRun>* runs;
    std::size_t count = 0;
};

// The open spans of a parse; kept from one parse to the next on the thread so opening one allocates nothing.
struct Spans
{
    std::vector<Color> colors;
    std::vector<int> weights;
    std::vector<RichTextLength> shakes;
};

// One set for each thread. StyleState clears it on construction, so spans left open in one text do
// not colour the next, and two StyleStates on one thread must not overlap.
Spans& SharedSpans()
{
    thread_local Spans spans;
    return spans;
}

// Keeps the running style while the text is read.
class StyleState
{
public:
    StyleState(const RichTextStyle& base, Spans& spans)
        : base(base), colors(spans.colors), weights(spans.weights), shakes(spans.shakes)
    {
        colors.clear();
        weights.clear();
        shakes.clear();
    }

    // Lays the open spans over the base style: the innermost span of a stack wins, and what has no
    // open span or setting falls back to base. Bold is a depth because its spans carry no value,
    // and no closing tag can switch off a bold base.
    RichTextStyle Current() const
    {
        RichTextStyle style = base;
        if (!colors.empty())
        {
            style.color = colors.back();
        }
        style.bold = base.bold || boldDepth > 0;
        if (!weights.empty())
        {
            style.fontWeight = weights.back();
        }
        if (monospace.IsSet())
        {
            style.monospace = monospace;
        }
        if (lineHeight.IsSet())
        {
            style.lineHeight = lineHeight;
        }
        if (!shakes.empty())
        {
            style.shake = shakes.back();
        }
        return style;
    }

    // Returns false when the tag is not one we know (or its value is unusable): the caller shows it.
    bool Apply(const Tag& tag, Elements& out)
    {
        const std::string_view name = tag.name;
        if (Is(name, "color"))
        {
            // Closing is dealt with before any value is checked. A close without an open span is
            // still accepted, so it vanishes from the text instead of being shown.
            if (tag.closing)
            {
                if (!colors.empty())
                {
                    colors.pop_back();
                }
                return true;
            }
            auto color = RichTextParser::ParseColor(tag.value);
            if (!tag.hasValue || !tag.attributes.empty() || !color)
            {
                return false;
            }
            colors.push_back(*color);
            return true;
        }
        if (Is(name, "b"))
        {
            if (tag.closing)
            {
                boldDepth = std::max(0, boldDepth - 1);
                return true;
            }
            if (tag.hasValue || !tag.attributes.empty())
            {
                return false;
            }
            ++boldDepth;
            return true;
        }
        if (Is(name, "font-weight"))
        {
            if (tag.closing)
            {
                if (!weights.empty())
                {
                    weights.pop_back();
                }
                return true;
            }
            auto weight = ParseFloat(tag.value);
            if (!tag.hasValue || !tag.attributes.empty() || !weight || *weight < 1 || *weight > 1000)
            {
                return false;
            }
            // A fraction is cut off: 650.7 becomes 650.
            weights.push_back(static_cast<int>(*weight));
            return true;
        }
        // mspace and line-height are settings rather than nesting spans: any close ends them. The
        // game's time texts rely on it (their unit letters after an inner close are proportional).
        const bool isMonospace = Is(name, "mspace");
        if (isMonospace || Is(name, "line-height"))
        {
            RichTextLength& setting = isMonospace ? monospace : lineHeight;
            if (tag.closing)
            {
                // Goes back to the base, not to an outer setting: after mspace 1em and then 2em, a
                // single close leaves neither. A second close changes nothing.
                setting = {};
                return true;
            }
            auto length = RichTextParser::ParseLength(tag.value);
            // Percent is accepted for line-height but refused for mspace.
            if (!tag.hasValue || !tag.attributes.empty() || !length || length->value < 0 ||
                (isMonospace && length->unit == LengthUnit::Percent))
            {
                return false;
            }
            setting = *length;
            return true;
        }
        if (Is(name, "shake"))
        {
            if (tag.closing)
            {
                if (!shakes.empty())
                {
                    shakes.pop_back();
                }
                return true;
            }
            if (!tag.attributes.empty())
            {
                return false;
            }
            // Unlike color, shake works without a value; but a value that is present and unusable
            // refuses the tag and does not fall back to the default.
            RichTextLength amplitude = DefaultShake;
            if (tag.hasValue)
            {
                auto length = RichTextParser::ParseLength(tag.value);
                if (!length || length->unit == LengthUnit::Percent || length->value < 0)
                {
                    return false;
                }
                amplitude = *length;
            }
            shakes.push_back(amplitude);
            return true;
        }
        if (Is(name, "br"))
        {
            if (!tag.closing)
            {
                if (tag.hasValue || !tag.attributes.empty())
                {
                    return false;
                }
                out.Add(RichTextElementType::LineBreak, Current());
            }
            // A closing br adds no break and is not shown either.
            return true;
        }
        if (Is(name, "sprite"))
        {
            if (tag.closing)
            {
                return true;
            }
            return ApplySprite(tag, out);
        }
        // Closing tags of unknown names end here too, so both ends of an unknown span stay
        // visible.
        return false;
    }

private:
    bool ApplySprite(const Tag& tag, Elements& out)
    {
        // Filled in place, so the name can reuse the slot's storage, and dropped again if the tag
        // proves unusable. The style is taken at this point, which lets tint use the text colour
        // in force.
        RichTextElement& sprite = out.Add(RichTextElementType::Sprite, Current());
        const bool shown = FillSprite(tag, sprite);
        if (!shown)
        {
            out.DropLast();
        }
        return shown;
    }

    static bool FillSprite(const Tag& tag, RichTextElement& sprite)
    {
        if (tag.hasValue)
        {
            auto index = ParseInt(tag.value);
            if (!index || *index < 0)
            {
                return false;
            }
            sprite.spriteIndex = *index;
        }
        // Attributes apply in the order written, so later ones win: a tag value of 1 followed by
        // index=2 shows index 2, and of color and tint the last usable one sets the tint.
        for (const auto& [key, value] : tag.attributes)
        {
            if (Is(key, "index"))
            {
                auto index = ParseInt(value);
                if (!index || *index < 0)
                {
                    return false;
                }
                sprite.spriteIndex = *index;
            }
            else if (Is(key, "name"))
            {
                sprite.spriteName.assign(value);
            }
            else if (Is(key, "color"))
            {
                // A bad colour on a sprite only loses the tint; the sprite still shows.
                if (auto color = RichTextParser::ParseColor(value))
                {
                    sprite.spriteTint = *color;
                }
            }
            else if (Is(key, "tint"))
            {
                if (value == "1")
                {
                    sprite.spriteTint = sprite.style.color;
                }
            }
            else
            {
                // One unknown attribute refuses the whole sprite, and the tag is shown as text.
                return false;
            }
        }
        // Either an index or a name is enough; with neither there is nothing to look up.
        return sprite.spriteIndex >= 0 || !sprite.spriteName.empty();
    }

    RichTextStyle base;
    std::vector<Color>& colors;
    int boldDepth = 0;
    std::vector<int>& weights;
    RichTextLength monospace;
    RichTextLength lineHeight;
    std::vector<RichTextLength>& shakes;
};

// Joins characters to the last element when it is text of the same style, so tags that change
// nothing do not split it. For "a", a bold span opened and closed at once, then "c", the result is
// one element "ac" with two runs: offset 0 from source 0, and offset 1 from source 8.
void AppendText(Elements& out, std::string_view chars, std::size_t source, const RichTextStyle& style)
{
    if (chars.empty())
    {
        return;
    }
    RichTextElement* last = out.Last();
    if (last && last->type == RichTextElementType::Text && last->style == style)
    {
        // Has to come before the append, as the old text size is the offset at which the new
        // characters begin.
        out.NoteRun(last->text.size(), source, chars.size());
        last->text.append(chars);
        return;
    }
    out.Add(RichTextElementType::Text, style).text.assign(chars);
    // Has to come after Add, since NoteRun refers to the element added last.
    out.NoteRun(0, source, chars.size());
}

void AppendLineBreak(Elements& out, const RichTextStyle& style)
{
    out.Add(RichTextElementType::LineBreak, style);
}

// Plain characters: line feeds become breaks, carriage returns vanish.
void AppendPlain(Elements& out, std::string_view chars, std::size_t source, const RichTextStyle& style)
{
    size_t start = 0;
    for (size_t i = 0; i < chars.size(); ++i)
    {
        if (chars[i] == '\n' || chars[i] == '\r')
        {
            // Source moves along with start, so runs point at the true place even past skipped
            // characters. For "ab\r\ncd" at source 10, "ab" is noted at 10 and "cd" at 14, with
            // one break between them.
            AppendText(out, chars.substr(start, i - start), source + start, style);
            if (chars[i] == '\n')
            {
                AppendLineBreak(out, style);
            }
            start = i + 1;
        }
    }
    AppendText(out, chars.substr(start), source + start, style);
}

// Eight bytes at a time: a ticking text differs from its last value in a few characters of sixty.
std::uint64_t Word(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Counts equal leading characters, at most limit, which must not exceed either length. The byte
// loop finishes the tail, and does all the work where the byte order is not little-endian.
std::size_t CommonPrefix(std::string_view a, std::string_view b, std::size_t limit)
{
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little)
    {
        for (; i + 8 <= limit; i += 8)
        {
            if (const std::uint64_t differ = Word(a.data() + i) ^ Word(b.data() + i))
            {
                // In little-endian order the first character is the lowest byte, so the lowest
                // differing bit marks the first difference: with characters 0 to 2 equal it is bit
                // 24 to 31, and dividing by 8 gives 3.
                return i + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
            }
        }
    }
    while (i < limit && a[i] == b[i])
    {
        ++i;
    }
    return i;
}

std::size_t CommonSuffix(std::string_view a, std::string_view b, std::size_t limit)
{
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little)
    {
        for (; i + 8 <= limit; i += 8)
        {
            if (const std::uint64_t differ = Word(a.data() + a.size() - i - 8) ^ Word(b.data() + b.size() - i - 8))
            {
                // Counting from the end, the last character is the highest byte, hence leading
                // zeros here.
                return i + static_cast<std::size_t>(std::countl_zero(differ)) / 8;
            }
        }
    }
    while (i < limit && a[a.size() - 1 - i] == b[b.size() - 1 - i])
    {
        ++i;
    }
    return i;
}

} // namespace

std::vector<RichTextElement> RichTextParser::Parse(std::string_view text, const RichTextStyle& base)
{
    std::vector<RichTextElement> out;
    Parse(text, base, out);
    return out;
}

// plainStart marks the first character not yet handed over, pos the place being scanned.
// Everything between them is pending text, which goes out when a tag is recognised or the text
// ends.
void RichTextParser::Parse(std::string_view text, const RichTextStyle& base, std::vector<RichTextElement>& elements,
                           std::vector<RichTextRun>* runs)
{
    Elements out(elements, runs);
    StyleState state(base, SharedSpans());
    size_t pos = 0;
    size_t plainStart = 0;
    while (pos < text.size())
    {
        if (text[pos] != '<')
        {
            pos = text.find('<', pos);
            if (pos == std::string_view::npos)
            {
                break;
            }
        }
        size_t close = text.find('>', pos + 1);
        if (close == std::string_view::npos)
        {
            // With no end bracket left, no further tag can be complete, so the rest is plain.
            break;
        }
        auto tag = ParseTag(text.substr(pos + 1, close - pos - 1));
        if (!tag)
        {
            // In "a < b <b>" the first '<' reaches to the final '>' and is refused; going on one
            // character later still finds the real tag.
            ++pos; // not a tag: the '<' is a character, and a real tag may start after it
            continue;
        }
        // The characters before the tag take the style in force before it.
        if (pos > plainStart)
        {
            AppendPlain(out, text.substr(plainStart, pos - plainStart), plainStart, state.Current());
        }
        // Must follow the AppendPlain above: br and sprite add their element at once and would
        // otherwise land before the text that precedes them.
        if (state.Apply(*tag, out))
        {
            plainStart = close + 1;
        }
        else
        {
            // The tag's characters become pending text and go out with what follows. The scan
            // still moves past the tag, so it is not examined twice.
            plainStart = pos; // unknown: shown as it stands
        }
        pos = close + 1;
    }
    AppendPlain(out, text.substr(plainStart), plainStart, state.Current());
    out.Finish();
}

// Carries one changed stretch over into the results of an earlier Parse. The elements and runs
// must be those made from before. On false neither has been touched, and the caller has to parse
// again.
bool RichTextParser::Patch(std::string_view before, std::string_view after, std::vector<RichTextElement>& elements,
                           std::vector<RichTextRun>& runs)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    const std::size_t prefix = CommonPrefix(before, after, shorter);
    // The limit leaves out the prefix, so the two never overlap: for "aa" to "aaa" the prefix is
    // 2, the suffix 0 and the added part "a".
    const std::size_t suffix = CommonSuffix(before, after, shorter - prefix);
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    const std::string_view added = after.substr(prefix, after.size() - prefix - suffix);
    // Only characters that cannot open, close or break anything, outside every tag: the pieces stay as they are.
    constexpr std::string_view Structural = "<>\n\r";
    if (removed.find_first_of(Structural) != std::string_view::npos ||
        added.find_first_of(Structural) != std::string_view::npos)
    {
        return false;
    }
    // Looks for the nearest bracket before the change. An opening one matters even when it was
    // shown as text: removing the 1 from a bracketed "1b" would turn it into a bold tag.
    if (prefix > 0)
    {
        const std::size_t bracket = before.find_last_of("<>", prefix - 1);
        if (bracket != std::string_view::npos && before[bracket] == '<')
        {
            return false; // inside a tag, or after a '<' shown as itself
        }
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        RichTextRun& run = runs[i];
        // The removed characters must lie within a single run. Both ends count as inside, so an
        // insertion right before or after a run's characters joins that run and takes its style.
        if (prefix < run.source || prefix + removed.size() > run.source + run.length)
        {
            continue;
        }
        if (run.length - removed.size() + added.size() == 0)
        {
            return false; // the run would vanish, and its piece with it
        }
        // The run's place in the source becomes a place in the element's text. If a bold "9" at
        // source 3 becomes "10", its run grows to length 2 and a run at source 8 moves to 9.
        elements[run.element].text.replace(run.offset + (prefix - run.source), removed.size(), added);
        // Signed, because the text may shrink.
        const std::ptrdiff_t delta =
            static_cast<std::ptrdiff_t>(added.size()) - static_cast<std::ptrdiff_t>(removed.size());
        run.length = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(run.length) + delta);
        // Runs are stored in text order, so only later ones shift. Those that share the element
        // also start later within its text.
        for (std::size_t j = i + 1; j < runs.size(); ++j)
        {
            runs[j].source = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(runs[j].source) + delta);
            if (runs[j].element == run.element)
            {
                runs[j].offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(runs[j].offset) + delta);
            }
        }
        return true;
    }
    return false;
}

std::vector<RichTextElement> RichTextParser::Plain(std::string_view text, const RichTextStyle& base)
{
    std::vector<RichTextElement> out;
    Plain(text, base, out);
    return out;
}

// Tags are not looked for and show as written, but line feeds still become breaks. No runs are
// recorded, so the result cannot be passed to Patch.
void RichTextParser::Plain(std::string_view text, const RichTextStyle& base, std::vector<RichTextElement>& elements)
{
    Elements out(elements);
    AppendPlain(out, text, 0, base);
    out.Finish();
}

// Accepts '#' with 3, 4, 6 or 8 hex digits, or one of the names below in any case. Hex digits
// without the '#' are refused.
std::optional<Color> RichTextParser::ParseColor(std::string_view value)
{
    if (value.size() > 1 && value[0] == '#')
    {
        std::string_view hex = value.substr(1);
        int digits[8];
        // Stops at 8 to stay within the array; longer values are turned down by the switch.
        for (size_t i = 0; i < hex.size() && i < 8; ++i)
        {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0)
            {
                return std::nullopt;
            }
        }
        auto byte = [&](int i) { return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]); };
        // Times 17 doubles the digit: F gives 255 and 8 gives 136, the same as FF and 88.
        auto nibble = [&](int i) { return static_cast<std::uint8_t>(digits[i] * 17); };
        switch (hex.size())
        {
        case 3:
            return Color::FromRgba8(nibble(0), nibble(1), nibble(2));
        case 4:
            return Color::FromRgba8(nibble(0), nibble(1), nibble(2), nibble(3));
        case 6:
            return Color::FromRgba8(byte(0), byte(2), byte(4));
        case 8:
            return Color::FromRgba8(byte(0), byte(2), byte(4), byte(6));
        default:
            return std::nullopt;
        }
    }
    static const std::pair<const char*, Color> Named[] = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}},
    };
    for (const auto& [name, color] : Named)
    {
        if (Is(value, name))
        {
            return color;
        }
    }
    return std::nullopt;
}

// Splits off the unit and reads the rest as a number: "1.5em" is 1.5 Em, and a bare "12" is
// pixels. Units must be in lower case, and "em" alone fails because no number is left. Negative
// values pass here; the tags that cannot use them refuse them in Apply.
std::optional<RichTextLength> RichTextParser::ParseLength(std::string_view value)
{
    RichTextLength length;
    std::string_view number = value;
    if (value.ends_with("em"))
    {
        length.unit = LengthUnit::Em;
        number = value.substr(0, value.size() - 2);
    }
    else if (value.ends_with("px"))
    {
        length.unit = LengthUnit::Pixels;
        number = value.substr(0, value.size() - 2);
    }
    else if (value.ends_with("%"))
    {
        length.unit = LengthUnit::Percent;
        number = value.substr(0, value.size() - 1);
    }
    else
    {
        length.unit = LengthUnit::Pixels;
    }
    auto parsed = ParseFloat(number);
    if (!parsed)
    {
        return std::nullopt;
    }
    length.value = *parsed;
    return length;
}

// Runs a full parse and keeps the characters and breaks. Sprites leave nothing behind, while
// unknown tags remain because Parse treats them as text.
std::string RichTextParser::StripTags(std::string_view text)
{
    std::string out;
    for (const RichTextElement& element : Parse(text, {}))
    {
        if (element.type == RichTextElementType::Text)
        {
            out += element.text;
        }
        else if (element.type == RichTextElementType::LineBreak)
        {
            out += '\n';
        }
    }
    return out;
}

} // namespace Engine
