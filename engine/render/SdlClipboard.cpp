/*
 * Copies text between std::string and SDL's clipboard; a null read becomes an empty string, and a
 * failed write is only logged.
 */
#include "engine/render/SdlClipboard.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_error.h>
#include <SDL2/SDL_stdinc.h>

namespace Engine
{

std::string SdlClipboard::GetText()
{
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string result(text);
    // SDL allocated this buffer, so SDL must free it.
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
}

} // namespace Engine
