#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Engine
{

// JSON from outside the process (save files, pasted text) is untrusted: these helpers never throw and never let
// the library recurse deeper than the limit.
class Json
{
public:
    // Deep enough for every tree the game stores, far below what the library's recursive copy and dump survive.
    static constexpr int DefaultMaxDepth = 64;

    // Parses UTF-8 text into `out`. On failure `out` is left untouched and `error` (if given) says why.
    static bool TryParse(std::string_view text, nlohmann::json& out, std::string* error = nullptr,
                         int maxDepth = DefaultMaxDepth);

    // Nesting depth of the arrays and objects in the text, brackets inside strings excluded; stops counting once
    // `limit` is exceeded and returns limit + 1 then.
    static int NestingDepth(std::string_view text, int limit);

    // Compact text; invalid UTF-8 in strings (only possible for values built in code) is replaced, never thrown.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
};

} // namespace Engine
