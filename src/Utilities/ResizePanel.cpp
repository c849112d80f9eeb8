/*
 * Pressing the handle puts the parent panel last among its siblings and records the pointer in the
 * panel's own space. Each drag event then adds the movement since the previous event to the
 * panel's size, within the bounds. With no parent found on waking, both handlers do nothing.
 */
#include "src/Utilities/ResizePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/Utilities/InterfaceMath.h"

namespace Corvanta::Utilities
{

void ResizePanel::Awake()
{
    if (Engine::GameObject* parent = GetGameObject().Parent())
        rectTransform = Engine::RectTransform::Of(parent->GetTransform());
}

void ResizePanel::OnPointerDown(Engine::PointerEventData& eventData)
{
    Engine::RectTransform* panel = rectTransform.Get();
    if (!panel)
        return;
    panel->GetGameObject().SetAsLastSibling();
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, eventData.position, nullptr,
                                                                     previousPointerPosition);
}

void ResizePanel::OnDrag(Engine::PointerEventData& eventData)
{
    Engine::RectTransform* panel = rectTransform.Get();
    if (!panel)
        return;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, eventData.position, nullptr,
                                                                     currentPointerPosition);
    const Engine::Vector2 delta = currentPointerPosition - previousPointerPosition;
    Engine::Vector2 size = panel->SizeDelta();
    size.x = InterfaceMath::ClampLowerWins(size.x + delta.x, minSize.x, maxSize.x);
    // Height grows as the pointer goes down, hence the minus: from y -100 to -110 the delta is -10
    // and the panel gains 10.
    size.y = InterfaceMath::ClampLowerWins(size.y - delta.y, minSize.y, maxSize.y);
    panel->SetSizeDelta(size);
    // Advances even when the size was clamped, so movement past a bound is not saved up.
    previousPointerPosition = currentPointerPosition;
}

void ResizePanel::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(rectTransform);
}

} // namespace Corvanta::Utilities
