/*
 * Moves a panel with the pointer and raises it on press, through two references that Awake takes
 * from the parent chain where they were left unset; each handler does nothing while a reference it
 * needs is missing.
 */
#include "src/Utilities/DraggableMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void DraggableMenu::Awake()
{
    Engine::GameObject* parent = GetGameObject().Parent();
    if (!parent)
        return;
    if (!dragRectTransform.Get())
        dragRectTransform = Engine::RectTransform::Of(parent->GetTransform());
    for (Engine::GameObject* at = parent; at && !canvas.Get(); at = at->Parent())
        canvas = at->GetComponent<Engine::Canvas>();
}

void DraggableMenu::OnDrag(Engine::PointerEventData& eventData)
{
    Engine::RectTransform* panel = dragRectTransform.Get();
    const Engine::Canvas* owner = canvas.Get();
    if (!panel || !owner || owner->ScaleFactor() <= 0)
        return;
    // Dividing by the scale turns the pointer's movement into canvas units: a delta of 30 at scale
    // 1.5 moves the panel by 20.
    panel->SetAnchoredPosition(panel->AnchoredPosition() + eventData.delta / owner->ScaleFactor());
}

void DraggableMenu::OnPointerDown(Engine::PointerEventData& eventData)
{
    (void)eventData;
    if (Engine::RectTransform* panel = dragRectTransform.Get())
        panel->GetGameObject().SetAsLastSibling();
}

void DraggableMenu::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(dragRectTransform);
    map.Remap(canvas);
}
