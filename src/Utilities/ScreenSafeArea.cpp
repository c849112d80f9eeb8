#include "src/Utilities/ScreenSafeArea.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Corvanta::Utilities
{

void ScreenSafeArea::OnEnable()
{
    _rectTransform = Engine::RectTransform::Of(GetTransform());
    safeArea = Engine::Screen::SafeArea();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // A window with no area yet (minimised at start) has no fractions to give.
    if (!_rectTransform || width <= 0 || height <= 0)
        return;
    minAnchor = {safeArea.x / width, safeArea.y / height};
    maxAnchor = {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height};
    _rectTransform->SetAnchors(minAnchor, maxAnchor);
}

} // namespace Corvanta::Utilities
