/*
 * Brings up SDL video, a window and a renderer in that order, then publishes output size, density
 * and refresh rate to Screen and the input mapper. Once Open has created the object, a unique_ptr
 * holds it, so a later failing step lets the destructor undo the earlier ones. UpdateScreen reads
 * both the window and the renderer, so Open calls it last.
 */
#include "engine/render/SdlWindow.h"

#include "engine/core/Screen.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Engine
{

namespace
{
constexpr float ReferenceDpi = 96.0f;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& error)
{
    const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
    // An empty variable counts as unset. A driver chosen this way also gets past the offscreen and
    // dummy check below.
    const bool driverChosen = chosenDriver && *chosenDriver;
#ifdef __linux__
    // Without these SDL would still probe Wayland (which prints its own complaint) and then settle
    // for an invisible offscreen window.
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
    {
        error = std::string("only SDL's ") + driver + " video driver started";
        // No SdlWindow exists yet to do this in its destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here on the destructor balances SDL_InitSubSystem. The constructor is private, so
    // make_unique cannot be used.
    std::unique_ptr<SdlWindow> result(new SdlWindow());

    // A 960-pixel-high window does not fit every laptop screen: keep its shape, shrink it.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    {
        // The 1.0 keeps the window from growing. Asking for 540x960 where 1366x728 is usable gives
        // a fit of 691.6 / 960, about 0.72, and a window of 389x691.
        const float fit = std::min(
            {1.0f, usable.w * 0.95f / static_cast<float>(width), usable.h * 0.95f / static_cast<float>(height)});
        width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
    }
    result->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!result->window)
    {
        error = SDL_GetError();
        return nullptr; // the destructor quits the video subsystem again
    }
    SDL_SetWindowMinimumSize(result->window, 270, 480);
    // Falls back in steps: accelerated with vsync, then any renderer with vsync, then any renderer
    // at all.
    result->renderer = SDL_CreateRenderer(result->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!result->renderer)
        result->renderer = SDL_CreateRenderer(result->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!result->renderer)
        result->renderer = SDL_CreateRenderer(result->window, -1, 0);
    if (!result->renderer)
    {
        error = SDL_GetError();
        return nullptr;
    }
    // Asking for vsync does not guarantee it, so the flag comes from the renderer that was made;
    // it stays false if the query fails.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(result->renderer, &info) == 0)
        result->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    result->UpdateScreen();
    return result;
}

SdlWindow::~SdlWindow()
{
    // Reverse order of creation; either pointer is still null when Open gave up early.
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::RefreshHz() const
{
    SDL_DisplayMode mode{};
    // The index is negative on error, which max turns into display 0.
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void SdlWindow::UpdateScreen()
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int drawableWidth = 0, drawableHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight) != 0 || drawableWidth <= 0)
    {
        drawableWidth = windowWidth;
        drawableHeight = windowHeight;
    }
    mapper.SetSizes(windowWidth, windowHeight, drawableWidth, drawableHeight);
    Screen::SetSize(drawableWidth, drawableHeight);

    // Pixels per inch of the drawable: the display's own figure where it gives one, else the
    // desktop's reference density times the high-DPI factor.
    const float pixelScale =
        windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    float diagonalDpi = 0;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    // The negated test also catches 0 and NaN. A 2560-pixel drawable in a 1280-wide window then
    // gets 96 * 2 = 192.
    if (SDL_GetDisplayDPI(display, &diagonalDpi, nullptr, nullptr) != 0 || !(diagonalDpi > 0))
        diagonalDpi = ReferenceDpi * pixelScale;
    Screen::SetDpi(diagonalDpi);
    Screen::ClearSafeArea(); // desktop windows have no notches
    Screen::SetRefreshRate({static_cast<std::uint32_t>(RefreshHz()), 1});
}

} // namespace Engine
