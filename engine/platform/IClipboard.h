#pragma once

#include <memory>
#include <string>

namespace Engine
{

// The system clipboard's text. The window installs the desktop one; headless runs and tests keep the in-memory
// one that is current until then.
class IClipboard
{
public:
    virtual ~IClipboard() = default;

    virtual std::string GetText() = 0;
    virtual void SetText(const std::string& text) = 0;

    static IClipboard& Current();
    // Installs a clipboard; nullptr puts a fresh in-memory one back.
    static void SetCurrent(std::unique_ptr<IClipboard> clipboard);
};

} // namespace Engine
