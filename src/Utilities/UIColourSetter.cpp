/*
 * Colours the sprite renderer or the image, as the flag chooses; if that component is absent,
 * nothing happens and the other is not tried.
 */
#include "src/Utilities/UIColourSetter.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace Corvanta::Utilities
{

void UIColourSetter::SetColour(Engine::Color colour)
{
    if (isSpriteRenderer)
    {
        if (Engine::SpriteRenderer* renderer = GetComponent<Engine::SpriteRenderer>())
            renderer->SetColor(colour);
    }
    else if (Engine::Image* image = GetComponent<Engine::Image>())
    {
        image->SetColor(colour);
    }
}

} // namespace Corvanta::Utilities
