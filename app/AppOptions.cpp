/*
 * Turns command-line text into an AppOptions by way of a single table of flags. The argc form of
 * Parse copies its arguments into a vector and calls the other form, which splits off an inline
 * value, finds the table entry, settles whether a value is due and lets the entry's apply function
 * store it. The first mistake ends parsing and discards the options gathered so far. Usage walks
 * the same table.
 */
#include "app/AppOptions.h"

#include "engine/core/Time.h"
#include "scene/SceneRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Corvanta
{

namespace
{
// from_chars skips no blanks and takes no plus sign, and the end check makes "12x" fail. "-5"
// parses but the sign test refuses it. An empty or overflowing text comes back as an error.
bool ParseCount(const std::string& text, long long& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

bool ParseSeconds(const std::string& text, double& out)
{
    // On an empty text strtod stops where it began, which is also the end, so "" would pass as 0.
    if (text.empty())
    {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod reads "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all three.
    return end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}
// The longest run the engine clock can count, in whole seconds.
const double MaximumSeconds = std::floor(static_cast<double>(std::numeric_limits<Engine::Time::Ticks>::max()) /
                                         static_cast<double>(Engine::Time::TicksPerSecond)) -
                              1;

// Wider than any display; keeps a screenshot's pixel buffer within reason.
constexpr long long MaximumWindowSide = 8192;

// Every flag once: parsing and --help both read this table.
struct Flag
{
    const char* name;
    const char* alias;   // another spelling, or null
    const char* value;   // the value's name in --help; null for a flag without a value
    const char* help[2]; // one or two lines of --help
    // Stores the value (or just the flag); false with `error` set when the value does not fit.
    bool (*apply)(AppOptions& options, const std::string& value, std::string& error);
};

// The entries are printed in this order by Usage. The lambdas capture nothing, which lets them
// convert to the plain function pointer in Flag.
const Flag Flags[] = {
    {"--data-dir",
     nullptr,
     "DIR",
     {"where the save file and preferences live", "(default $XDG_DATA_HOME/corvanta, else ~/.local/share/corvanta)"},
     [](AppOptions& o, const std::string& v, std::string&)
     {
         o.dataDirectory = v;
         return true;
     }},
    {"--headless",
     nullptr,
     nullptr,
     {"run the frame loop without a window, at a fixed 1/60 s step", nullptr},
     [](AppOptions& o, const std::string&, std::string&) { return o.headless = true; }},
    {"--frames",
     nullptr,
     "N",
     {"stop after N frames", nullptr},
     [](AppOptions& o, const std::string& v, std::string& error)
     {
         // Zero is accepted and counts as a limit, unlike the default of -1.
         if (ParseCount(v, o.frames))
             return true;
         error = "--frames needs a whole number of frames, not '" + v + "'";
         return false;
     }},
    {"--seconds",
     nullptr,
     "S",
     {"stop after S seconds of game time", nullptr},
     [](AppOptions& o, const std::string& v, std::string& error)
     {
         if (!ParseSeconds(v, o.seconds))
         {
             error = "--seconds needs a number of seconds, not '" + v + "'";
             return false;
         }
         // GameSession::ShouldStop converts the seconds to clock ticks, so a number the clock
         // cannot hold has to be refused here.
         if (o.seconds > MaximumSeconds)
         {
             error = "--seconds " + v + " is too long to run: the clock counts at most " +
                     std::to_string(static_cast<long long>(MaximumSeconds)) + " seconds";
             return false;
         }
         return true;
     }},
    {"--screenshot",
     nullptr,
     "FILE",
     {"render the last frame, write it as PNG and exit", nullptr},
     [](AppOptions& o, const std::string& v, std::string&)
     {
         o.screenshot = v;
         return true;
     }},
    {"--window-size",
     nullptr,
     "WxH",
     {"open the window, or draw the screenshot, W pixels wide and H high", "(default 540x960)"},
     [](AppOptions& o, const std::string& v, std::string& error)
     {
         const std::size_t x = v.find('x');
         long long width = 0;
         long long height = 0;
         // "1080x1920" splits at index 4 into 1080 and 1920. "10x20x30" fails because "20x30" is
         // no count, and "x20" because the width is empty. The npos test comes first, as npos + 1
         // would wrap to 0.
         if (x != std::string::npos && ParseCount(v.substr(0, x), width) && ParseCount(v.substr(x + 1), height) &&
             width >= 1 && height >= 1 && width <= MaximumWindowSide && height <= MaximumWindowSide)
         {
             o.windowWidth = static_cast<int>(width);
             o.windowHeight = static_cast<int>(height);
             return true;
         }
         error = "--window-size needs a width and a height in pixels, from 1 to " + std::to_string(MaximumWindowSide) +
                 ", such as 1080x1920, not '" + v + "'";
         return false;
     }},
    {"--scene",
     nullptr,
     "NAME",
     {"open another scene than the game (the scenes are listed below)", nullptr},
     [](AppOptions& o, const std::string& v, std::string&)
     {
         o.scene = v;
         return true;
     }},
    {"--help",
     "-h",
     nullptr,
     {"show this help", nullptr},
     [](AppOptions& o, const std::string&, std::string&) { return o.help = true; }},
    {"--version",
     nullptr,
     nullptr,
     {"show the version", nullptr},
     [](AppOptions& o, const std::string&, std::string&) { return o.version = true; }},
};

// Matches the whole spelling only, and returns null for an unknown flag. The alias is tested for
// null first because a std::string must not be compared with a null pointer.
const Flag* Find(const std::string& flag)
{
    for (const Flag& entry : Flags)
        if (flag == entry.name || (entry.alias && flag == entry.alias))
            return &entry;
    return nullptr;
}

} // namespace

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i)
    {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments, error);
}

// Later flags overwrite earlier ones: "--frames=10 --frames 20" ends with 20.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        std::string flag = arguments[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". A short flag is
        // not split: "-h=1" is looked up whole and is unknown.
        if (auto eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos)
        {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        const Flag* entry = Find(flag);
        if (!entry)
        {
            error = flag.starts_with("-") ? "unknown option " + flag : "unexpected argument '" + flag + "'";
            return std::nullopt;
        }
        std::string value;
        if (!entry->value)
        {
            // Tests for presence, not content, so "--help=" is refused too.
            if (inlineValue)
            {
                error = "option " + flag + " takes no value";
                return std::nullopt;
            }
        }
        else
        {
            if (inlineValue)
            {
                value = *inlineValue;
            }
            else if (i + 1 < arguments.size())
            {
                // The next argument is taken whatever it looks like: in "--scene --headless" the
                // scene is named "--headless". The increment keeps the loop from reading it again
                // as a flag.
                value = arguments[++i];
            }
            else
            {
                error = "option " + flag + " needs a value";
                return std::nullopt;
            }
            // An empty string means "not given" in AppOptions, so "--screenshot=" would otherwise
            // be dropped without a word.
            if (value.empty())
            {
                error = "option " + flag + " needs a non-empty value";
                return std::nullopt;
            }
        }
        if (!entry->apply(options, value, error))
        {
            return std::nullopt;
        }
    }
    return options;
}

std::string AppOptions::Usage()
{
    constexpr std::size_t column = 21;
    std::string usage = "Usage: corvanta [options]\n\n";
    for (const Flag& entry : Flags)
    {
        std::string label = entry.name;
        if (entry.value)
        {
            label += std::string(" ") + entry.value;
        }
        // "--window-size WxH" has 17 characters and is padded to 21. A label of 21 or more still
        // gets one space before its help text.
        label.resize(std::max(label.size() + 1, column), ' ');
        usage += "  " + label + entry.help[0] + "\n";
        if (entry.help[1])
        {
            // The two extra spaces match the indent before the label, so both help lines start in
            // the same column.
            usage += std::string(2 + column, ' ') + entry.help[1] + "\n";
        }
    }
    usage += "\nScenes: " + SceneList() + "\n";
    return usage;
}

std::string AppOptions::SceneList()
{
    std::string list;
    for (const std::string& name : SceneNames())
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

} // namespace Corvanta
