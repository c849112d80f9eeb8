#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Engine
{
class Canvas;
class RectTransform;
} // namespace Engine

// A grip on a panel (its parent): dragging it moves the panel, pressing it brings the panel to the front.
class DraggableMenu : public Engine::Cloneable<DraggableMenu>,
                      public Engine::IDragHandler,
                      public Engine::IPointerDownHandler
{
public:
    Engine::Ref<Engine::RectTransform> dragRectTransform;
    Engine::Ref<Engine::Canvas> canvas;

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
};
