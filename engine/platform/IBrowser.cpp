/*
 * Owns the process-wide browser through a function-local static that is never left null; a
 * reference from Current is invalid once SetCurrent replaces the object.
 */
#include "engine/platform/IBrowser.h"

#include "engine/platform/LogBrowser.h"

namespace Engine
{

namespace
{

std::unique_ptr<IBrowser>& Installed()
{
    static std::unique_ptr<IBrowser> browser = std::make_unique<LogBrowser>();
    return browser;
}

} // namespace

IBrowser& IBrowser::Current()
{
    return *Installed();
}

void IBrowser::SetCurrent(std::unique_ptr<IBrowser> browser)
{
    Installed() = browser ? std::move(browser) : std::make_unique<LogBrowser>();
}

} // namespace Engine
