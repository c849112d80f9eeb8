#pragma once

#include <string>
#include <string_view>

namespace Corvanta::Utilities
{

// Texts rebuilt every frame are put together in a buffer their component keeps, so once it has grown to the text's
// size a rebuild allocates nothing (the widget copies what it is given).
class TextPieces
{
public:
    // Appends each piece in order.
    template <class... Pieces> static std::string& Append(std::string& out, const Pieces&... pieces)
    {
        (out.append(std::string_view(pieces)), ...);
        return out;
    }

    // out emptied, its storage kept.
    static std::string& Cleared(std::string& out)
    {
        out.clear();
        return out;
    }

    // out emptied (its storage kept), then the pieces.
    template <class... Pieces> static std::string& Assign(std::string& out, const Pieces&... pieces)
    {
        out.clear();
        return Append(out, pieces...);
    }
};

} // namespace Corvanta::Utilities
