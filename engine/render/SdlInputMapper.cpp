#include "engine/render/SdlInputMapper.h"

#include "engine/core/Input.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace Engine
{

void SdlInputMapper::SetSizes(int windowW, int windowH, int drawableW, int drawableH)
{
    windowWidth = std::max(1, windowW);
    windowHeight = std::max(1, windowH);
    drawableWidth = std::max(1, drawableW);
    drawableHeight = std::max(1, drawableH);
}

int SdlInputMapper::EngineButton(Uint8 sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// SDL gives the pixel under the pointer; the engine gets that pixel's centre.
float SdlInputMapper::ToPixelsX(float windowX) const
{
    return (windowX + 0.5f) * static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
}

float SdlInputMapper::ToPixelsY(float windowY) const
{
    const float y = (windowY + 0.5f) * static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    return static_cast<float>(drawableHeight) - y;
}

bool SdlInputMapper::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return true; // the finger events carry this touch already
        Input::FeedMousePosition(
            {ToPixelsX(static_cast<float>(event.motion.x)), ToPixelsY(static_cast<float>(event.motion.y))});
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return true;
        Input::FeedMousePosition(
            {ToPixelsX(static_cast<float>(event.button.x)), ToPixelsY(static_cast<float>(event.button.y))});
        const int button = EngineButton(event.button.button);
        if (button >= 0)
            Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    case SDL_MOUSEWHEEL:
    {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return true;
        float x = event.wheel.preciseX;
        float y = event.wheel.preciseY;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        {
            x = -x;
            y = -y;
        }
        Input::FeedScroll({x, y});
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // Finger coordinates are fractions of the window.
        const Vector2 position{event.tfinger.x * static_cast<float>(drawableWidth),
                               static_cast<float>(drawableHeight) -
                                   event.tfinger.y * static_cast<float>(drawableHeight)};
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
        // Touch support is reported once, from the window's touch devices at start, so the controllers do not
        // switch from the mouse to touch in the middle of a run when a finger first lands.
        // Finger ids are 64-bit and arbitrary; keep them apart within an int.
        const auto id = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
        Input::FeedTouch(id, phase, position);
        return true;
    }
    default:
        return false;
    }
}

} // namespace Engine
