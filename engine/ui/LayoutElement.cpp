#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void LayoutElement::SetDirty()
{
    if (RectTransform* rect = GetRectTransform(); rect && GetGameObject().ActiveInHierarchy())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

} // namespace Engine
