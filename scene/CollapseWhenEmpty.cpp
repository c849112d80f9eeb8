#include "scene/CollapseWhenEmpty.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace Corvanta
{

namespace
{

// A child shows something when it is active and draws itself, or holds a child that does; an active child
// without any children of its own counts too (it takes room).
bool ShowsAnything(const Engine::GameObject& object)
{
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        const Engine::GameObject& child = object.GetChild(i);
        if (!child.ActiveSelf())
            continue;
        if (child.ChildCount() == 0 || child.GetComponent<Engine::Graphic>() || ShowsAnything(child))
            return true;
    }
    return false;
}

} // namespace

void CollapseWhenEmpty::Apply()
{
    Engine::GameObject& self = GetGameObject();
    const bool empty = !ShowsAnything(self);
    if (empty == collapsed)
        return;
    collapsed = empty;
    if (Engine::Graphic* face = self.GetComponent<Engine::Graphic>())
        face->SetEnabled(!empty);
    Engine::LayoutElement* element = self.GetComponent<Engine::LayoutElement>();
    if (!element)
        element = &self.AddComponent<Engine::LayoutElement>();
    element->SetIgnoreLayout(empty);
}

} // namespace Corvanta
