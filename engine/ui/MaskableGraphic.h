#pragma once

#include "engine/ui/Graphic.h"

namespace Engine
{

// The base of graphics that custom meshes build on (images, texts, the game's own meshes); masks
// above clip them.
class MaskableGraphic : public Graphic
{
};

} // namespace Engine
