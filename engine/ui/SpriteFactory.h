#pragma once

// The sprites the game draws with, generated in code (no art is shipped): a default white one, rounded
// rectangles for nine-slicing, circles and arrows. Each shape is made once per size and shared.

#include "engine/ui/Sprite.h"

#include <memory>

namespace Engine
{

enum class ArrowDirection
{
    Up,
    Down,
    Left,
    Right,
};

class SpriteFactory
{
public:
    // The default white sprite (texture id 0); flat colours are this sprite tinted.
    static std::shared_ptr<Sprite> White();
    // A white rounded rectangle whose border equals the corner radius; draw it sliced.
    static std::shared_ptr<Sprite> RoundedRect(int radius);
    // A white disc; sliced it makes pills of any length.
    static std::shared_ptr<Sprite> Circle(int diameter);
    // A solid white triangle pointing the given way, size x size pixels.
    static std::shared_ptr<Sprite> Arrow(ArrowDirection direction, int size = 64);
    // A white check mark, size x size pixels.
    static std::shared_ptr<Sprite> Check(int size = 64);

    // A new texture id (0 is the default white texture).
    static std::uint64_t NextTextureId();
};

} // namespace Engine
