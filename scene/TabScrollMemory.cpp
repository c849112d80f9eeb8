/*
 * Notices a change of the shown panel once per frame, stores the old panel's scroll offset and
 * puts back the new one's.
 */
#include "scene/TabScrollMemory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Corvanta
{

int TabScrollMemory::ShownPanel() const
{
    // ActiveSelf ignores the parents, so hiding the whole view does not count as a tab switch.
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (const Engine::GameObject* panel = panels[i].Get(); panel && panel->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

void TabScrollMemory::LateUpdate()
{
    Engine::ScrollRect* view = scroll.Get();
    Engine::RectTransform* content = view ? view->Content() : nullptr;
    if (!content)
        return;
    offsets.resize(panels.size(), 0.0f);
    const int now = ShownPanel();
    if (now != shown)
    {
        // Uses the offset read last frame, before the switch: leaving panel 2 at 340 stores 340
        // there, and reopening it restores 340.
        if (shown >= 0)
            offsets[static_cast<std::size_t>(shown)] = offset;
        shown = now;
        view->StopMovement();
        const float restored = now >= 0 ? offsets[static_cast<std::size_t>(now)] : 0.0f;
        content->SetAnchoredPosition({content->AnchoredPosition().x, restored});
    }
    offset = content->AnchoredPosition().y;
}

void TabScrollMemory::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(scroll);
    for (Engine::Ref<Engine::GameObject>& panel : panels)
        map.Remap(panel);
}

} // namespace Corvanta
