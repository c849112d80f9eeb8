#pragma once

#include "engine/core/Vector2.h"

#include <string>

namespace Engine
{
class GameObject;
}

namespace Corvanta
{

// A window over the screen: its title bar drags it, the handle in its lower-right corner resizes it within the
// authored limits, and its body scrolls when asked to.
struct FloatingWindow
{
    Engine::GameObject* root = nullptr;
    // The bar that drags the window; its title is centred, room is left at its right end for a button.
    Engine::GameObject* titleBar = nullptr;
    // Where the window's content goes: a vertical list (the content of a scroll view when it scrolls).
    Engine::GameObject* body = nullptr;

    static FloatingWindow Make(Engine::GameObject& parent, std::string name, std::string title, Engine::Vector2 size,
                               bool scrolls);
};

} // namespace Corvanta
