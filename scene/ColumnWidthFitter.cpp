#include "scene/ColumnWidthFitter.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Corvanta
{

float ColumnWidthFitter::Fit(float available, float minWidth, float maxWidth)
{
    return std::max(minWidth, std::min(available, maxWidth));
}

void ColumnWidthFitter::Apply()
{
    Engine::RectTransform* own = GetRectTransform();
    Engine::RectTransform* target = column.Get();
    if (!own || !target)
        return;
    const float width = Fit(own->GetRect().width, minWidth, maxWidth);
    const Engine::Vector2 size = target->SizeDelta();
    // Only a real change: an unchanged width must not dirty the layout below.
    if (size.x != width)
        target->SetSizeDelta({width, size.y});
}

void ColumnWidthFitter::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(column);
}

} // namespace Corvanta
