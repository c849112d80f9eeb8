/*
 * Owns the current clipboard in a static built on first use and never left null; SetCurrent
 * destroys the previous one, so references from Current must not be kept across it.
 */
#include "engine/platform/IClipboard.h"

#include "engine/platform/MemoryClipboard.h"

namespace Engine
{

namespace
{

std::unique_ptr<IClipboard>& Installed()
{
    static std::unique_ptr<IClipboard> clipboard = std::make_unique<MemoryClipboard>();
    return clipboard;
}

} // namespace

IClipboard& IClipboard::Current()
{
    return *Installed();
}

void IClipboard::SetCurrent(std::unique_ptr<IClipboard> clipboard)
{
    Installed() = clipboard ? std::move(clipboard) : std::make_unique<MemoryClipboard>();
}

} // namespace Engine
