#pragma once

// A coloured sprite in the world, seen through the main camera and drawn below every canvas. Its
// size is the sprite's size in pixels over its pixels per unit, times the transform's scale.

#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace Engine
{

class SpriteRenderer : public Cloneable<SpriteRenderer>
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // How many sprite renderers exist in any scene (copies count too), so a frame without any need not look for
    // them through the whole scene.
    static int Count() { return Counted::count; }

private:
    struct Counted
    {
        Counted() { ++count; }
        Counted(const Counted&) { ++count; }
        Counted& operator=(const Counted&) { return *this; }
        ~Counted() { --count; }
        static inline int count = 0;
    };

    Counted counted;
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

} // namespace Engine
