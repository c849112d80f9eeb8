#pragma once

#include <SDL2/SDL_events.h>

namespace Engine
{

// Turns SDL's mouse, wheel and finger events into the engine's Input. SDL reports window
// coordinates, y down; the engine wants output pixels (the drawable, larger than the window on
// high-DPI displays) with y up.
class SdlInputMapper
{
public:
    // windowWidth/Height: SDL's window size; drawableWidth/Height: the renderer's output size.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // True when the event was input and has been fed.
    bool Handle(const SDL_Event& event);

    // Engine button number for an SDL button: left 0, right 1, middle 2; -1 for others.
    static int EngineButton(Uint8 sdlButton);

private:
    float ToPixelsX(float windowX) const;
    float ToPixelsY(float windowY) const; // flipped: y up

    int windowWidth = 1, windowHeight = 1;
    int drawableWidth = 1, drawableHeight = 1;
};

} // namespace Engine
