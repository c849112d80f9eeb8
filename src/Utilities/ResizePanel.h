#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Corvanta::Utilities
{

// A handle in a panel's lower-right corner (the panel is its parent): dragging it grows or shrinks the panel
// between a smallest and a largest size.
class ResizePanel : public Engine::Cloneable<ResizePanel>,
                    public Engine::IPointerDownHandler,
                    public Engine::IDragHandler
{
public:
    Engine::Vector2 minSize;
    Engine::Vector2 maxSize;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector2 currentPointerPosition;
    Engine::Vector2 previousPointerPosition;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};

} // namespace Corvanta::Utilities
