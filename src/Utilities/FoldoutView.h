#pragma once

namespace Engine
{
class GameObject;
class Image;
} // namespace Engine

namespace Corvanta::Utilities
{

// How a fold-out panel shows its state: the panel active while open, and its arrow image flipped while closed. Either
// may be absent.
class FoldoutView
{
public:
    static void Show(Engine::GameObject* panel, Engine::Image* arrow, bool open);
    // Opens a closed panel and closes an open one, as the player sees it; returns whether it is now open. Without a
    // panel nothing changes and it reads as closed.
    static bool Toggle(Engine::GameObject* panel, Engine::Image* arrow);
};

} // namespace Corvanta::Utilities
