/*
 * Finds the rect transform of a behaviour, giving nullptr without an object.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Engine
{

RectTransform* UIBehaviour::GetRectTransform() const
{
    return HasGameObject() ? RectTransform::Of(GetTransform()) : nullptr;
}

} // namespace Engine
