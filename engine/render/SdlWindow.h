#pragma once

#include "engine/render/SdlInputMapper.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine
{

// The desktop window with its renderer, and the display facts the game reads through Screen.
class SdlWindow
{
public:
    // Starts SDL video and opens a resizable high-DPI window of about width x height (shrunk to
    // fit the display, same shape). nullptr with the reason in error when there is no display.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    bool VSync() const { return vsync; }
    // The display's rate in whole Hz; 60 when it reports 0.
    int RefreshHz() const;

    // Re-reads window and drawable size, DPI and refresh rate into Screen and the input mapping;
    // call after a resize or a move to another display.
    void UpdateScreen();
    SdlInputMapper& InputMapper() { return mapper; }

private:
    SdlWindow() = default;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    SdlInputMapper mapper;
};

} // namespace Engine
