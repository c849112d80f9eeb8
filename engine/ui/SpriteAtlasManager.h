#pragma once

#include "engine/core/Event.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine
{

// Where images waiting for an atlas texture listen. With no atlases the signal exists and is never raised.
class SpriteAtlasManager
{
public:
    static inline Event<SpriteAtlas&> atlasRegistered;
};

} // namespace Engine
