/*
 * Keeps every address in call order, repeats included, and always reports success.
 */
#include "engine/platform/LogBrowser.h"

#include "engine/core/Log.h"

namespace Engine
{

bool LogBrowser::OpenUrl(const std::string& address)
{
    opened.push_back(address);
    Log::Info("Open in browser: " + address);
    return true;
}

} // namespace Engine
