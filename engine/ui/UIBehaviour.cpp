#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Engine
{

RectTransform* UIBehaviour::GetRectTransform() const
{
    return HasGameObject() ? dynamic_cast<RectTransform*>(&GetTransform()) : nullptr;
}

} // namespace Engine
