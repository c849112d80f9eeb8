/*
 * Guards the JSON library against deep or malformed text: TryParse first scans the raw characters
 * with NestingDepth, parses only within the limit, and turns exceptions into a false return with a
 * message. Dump is the way back to text.
 */
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

namespace Engine
{

int Json::NestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text)
    {
        if (inString)
        {
            // The character after a backslash is skipped, so in "a\"[" the inner quote does not
            // end the string and the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c)
        {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest)
            {
                deepest = depth;
                // With limit 2, "[[[" returns 3 at the third bracket, and the rest of the text is
                // not scanned.
                if (deepest > limit)
                    return limit + 1;
            }
            break;
        case ']':
        case '}':
            // Unbalanced closers are the parser's to reject; they must not hide later openers.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

bool Json::TryParse(std::string_view text, nlohmann::json& out, std::string* error, int maxDepth)
{
    if (NestingDepth(text, maxDepth) > maxDepth)
    {
        if (error)
            *error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    try
    {
        // Parsed into a local first, so a throw midway leaves the caller's value as it was.
        nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end());
        out = std::move(parsed);
        return true;
    }
    catch (const nlohmann::json::exception& e)
    {
        if (error)
            *error = e.what();
    }
    catch (const std::exception& e)
    {
        if (error)
            *error = e.what();
    }
    return false;
}

std::string Json::Dump(const nlohmann::json& value, int indent)
{
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
