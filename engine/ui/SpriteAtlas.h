#pragma once

#include <string>

namespace Engine
{

class Sprite;

// A packed set of sprites. The game ships no atlases: sprites carry their own textures, so no atlas
// ever supplies one.
class SpriteAtlas
{
public:
    explicit SpriteAtlas(std::string name = "") : name(std::move(name)) {}
    const std::string& Name() const { return name; }
    bool CanBindTo(const Sprite*) const { return false; }

private:
    std::string name;
};

} // namespace Engine
