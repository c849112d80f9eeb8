/*
 * Sets an alpha hit threshold of one half at start, if there is an image.
 */
#include "src/Utilities/SetAlphaHitThreshold.h"

#include "engine/ui/Image.h"

namespace Corvanta::Utilities
{

void SetAlphaHitThreshold::Start()
{
    if (Engine::Image* image = GetComponent<Engine::Image>())
        image->SetAlphaHitTestMinimumThreshold(0.5f);
}

} // namespace Corvanta::Utilities
