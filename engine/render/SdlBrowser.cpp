/*
 * Hands an address to SDL and reports success as a bool; an empty address fails silently, an SDL
 * error is logged.
 */
#include "engine/render/SdlBrowser.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

namespace Engine
{

bool SdlBrowser::OpenUrl(const std::string& address)
{
    if (address.empty())
        return false;
    if (SDL_OpenURL(address.c_str()) != 0)
    {
        Log::Warning("Could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
