#include "app/AppOptions.h"

#include "engine/core/Time.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Corvanta
{

namespace
{
bool ParseCount(const std::string& text, long long& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

bool ParseSeconds(const std::string& text, double& out)
{
    if (text.empty())
    {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out) && out >= 0;
}

// The longest run the engine clock can count, in whole seconds.
const double MaximumSeconds = std::floor(static_cast<double>(std::numeric_limits<Engine::Time::Ticks>::max()) /
                                         static_cast<double>(Engine::Time::TicksPerSecond)) -
                              1;
} // namespace

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
    {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments, error);
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        std::string flag = arguments[i];
        std::optional<std::string> inlineValue;
        if (auto eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos)
        {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        auto value = [&](std::string& out) -> bool
        {
            if (inlineValue)
            {
                out = *inlineValue;
            }
            else if (i + 1 < arguments.size())
            {
                out = arguments[++i];
            }
            else
            {
                error = "option " + flag + " needs a value";
                return false;
            }
            if (out.empty())
            {
                error = "option " + flag + " needs a non-empty value";
                return false;
            }
            return true;
        };
        auto noValue = [&]() -> bool
        {
            if (inlineValue)
            {
                error = "option " + flag + " takes no value";
                return false;
            }
            return true;
        };

        std::string text;
        if (flag == "--data-dir")
        {
            if (!value(options.dataDirectory))
            {
                return std::nullopt;
            }
        }
        else if (flag == "--headless")
        {
            if (!noValue())
            {
                return std::nullopt;
            }
            options.headless = true;
        }
        else if (flag == "--frames")
        {
            if (!value(text))
            {
                return std::nullopt;
            }
            if (!ParseCount(text, options.frames))
            {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return std::nullopt;
            }
        }
        else if (flag == "--seconds")
        {
            if (!value(text))
            {
                return std::nullopt;
            }
            if (!ParseSeconds(text, options.seconds))
            {
                error = "--seconds needs a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            if (options.seconds > MaximumSeconds)
            {
                error = "--seconds " + text + " is too long to run: the clock counts at most " +
                        std::to_string(static_cast<long long>(MaximumSeconds)) + " seconds";
                return std::nullopt;
            }
        }
        else if (flag == "--screenshot")
        {
            if (!value(options.screenshot))
            {
                return std::nullopt;
            }
        }
        else if (flag == "--scene")
        {
            if (!value(options.scene))
            {
                return std::nullopt;
            }
        }
        else if (flag == "--help" || flag == "-h")
        {
            if (!noValue())
            {
                return std::nullopt;
            }
            options.help = true;
        }
        else if (flag == "--version")
        {
            if (!noValue())
            {
                return std::nullopt;
            }
            options.version = true;
        }
        else if (flag.starts_with("-"))
        {
            error = "unknown option " + flag;
            return std::nullopt;
        }
        else
        {
            error = "unexpected argument '" + flag + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::string AppOptions::Usage()
{
    return "Usage: corvanta [options]\n"
           "\n"
           "  --data-dir DIR       where the save file and preferences live\n"
           "                       (default $XDG_DATA_HOME/corvanta, else ~/.local/share/corvanta)\n"
           "  --headless           run the frame loop without a window, at a fixed 1/60 s step\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --screenshot FILE    render the last frame, write it as PNG and exit\n"
           "  --scene NAME         open another scene than the game\n"
           "  --help               show this help\n"
           "  --version            show the version\n";
}

} // namespace Corvanta
