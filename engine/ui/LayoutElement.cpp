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
        // Whether the group above counts this child at all may have changed (ignore layout).
        if (RectTransform* parent = rect->ParentRectTransform())
        {
            LayoutRebuilder::MarkLayoutForRebuild(*parent);
        }
    }
}

} // namespace Engine
