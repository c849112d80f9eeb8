#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// RFC 4648 Base64 with the standard alphabet and "=" padding.
class Base64
{
public:
    static std::string Encode(std::string_view bytes);

    // Strict: every character outside the alphabet, misplaced or missing padding, or a length that is not a whole
    // number of quads fails. Blanks, tabs and line breaks anywhere are skipped, since pasted text often has them.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace Engine
