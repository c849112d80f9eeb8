#include "engine/ui/CanvasRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <memory>

namespace Engine
{
namespace
{

struct SceneCanvases
{
    const Scene* scene = nullptr;
    std::vector<Canvas*> active;  // hierarchy order once ordered
    std::vector<Canvas*> batches; // drawing order once ordered
    bool ordered = false;
};

// Few scenes hold canvases at once (the active one, a scene being loaded): a short list. An entry stays in place
// once made (a later scene at the same address takes it over), so a list handed out stays valid while a caller
// goes through it and a canvas is switched off meanwhile.
std::vector<std::unique_ptr<SceneCanvases>>& Scenes()
{
    // Never destroyed: scenes held in other statics still tell of their canvases while the program exits.
    static auto* scenes = new std::vector<std::unique_ptr<SceneCanvases>>();
    return *scenes;
}

SceneCanvases* Find(const Scene* scene)
{
    for (const auto& entry : Scenes())
    {
        if (entry->scene == scene)
        {
            return entry.get();
        }
    }
    return nullptr;
}

// The sibling indices from the scene's root down to the object: depth-first order compares them as words.
void PathOf(const GameObject& object, std::vector<int>& path)
{
    path.clear();
    for (const GameObject* g = &object; g; g = g->Parent())
    {
        path.push_back(g->SiblingIndex());
    }
    std::reverse(path.begin(), path.end());
}

void Order(SceneCanvases& entry)
{
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    keyed.reserve(entry.active.size());
    for (Canvas* canvas : entry.active)
    {
        keyed.emplace_back(std::vector<int>{}, canvas);
        PathOf(canvas->GetGameObject(), keyed.back().first);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entry.active.clear();
    entry.batches.clear();
    for (const auto& [path, canvas] : keyed)
    {
        entry.active.push_back(canvas);
        if (canvas->DrawsSeparately())
        {
            entry.batches.push_back(canvas);
        }
    }
    std::stable_sort(entry.batches.begin(), entry.batches.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    entry.ordered = true;
}

SceneCanvases& Ordered(SceneCanvases& entry)
{
    if (!entry.ordered)
    {
        Order(entry);
    }
    return entry;
}

// Tells the canvas drawing the object that its tree changed. A change at a canvas's own object also concerns the
// batch it lies in (which skips or includes it), so that one hears of it too.
void MarkTreesAbove(GameObject& at)
{
    for (GameObject* g = &at; g; g = g->Parent())
    {
        Canvas* canvas = g->GetComponent<Canvas>();
        if (canvas && canvas->Enabled() && canvas->DrawsSeparately())
        {
            canvas->TreeChanged();
            if (g != &at)
            {
                return;
            }
        }
    }
}

void Heard(GameObject* at, GameObject::HierarchyChange change)
{
    using Change = GameObject::HierarchyChange;
    if (!at)
    {
        for (const auto& entry : Scenes())
        {
            entry->ordered = false;
            for (Canvas* canvas : entry->active)
            {
                canvas->TreeChanged();
            }
        }
        return;
    }
    if (change == Change::Parent || change == Change::Order)
    {
        // An ancestor of a canvas may have moved: the order is worked out again when next asked for.
        if (SceneCanvases* entry = Find(&at->OwnerScene()))
        {
            entry->ordered = false;
        }
    }
    MarkTreesAbove(*at);
    if (change == Change::Parent)
    {
        Selectable::ParentChainChanged(*at);
    }
}

const std::vector<Canvas*>& None()
{
    static const std::vector<Canvas*> none;
    return none;
}

} // namespace

void CanvasRegistry::Register(Canvas& canvas, Scene& scene)
{
    GameObject::SetHierarchyListener(&Heard);
    if (canvas.registration.scene == &scene)
    {
        return;
    }
    Unregister(canvas);
    SceneCanvases* entry = Find(&scene);
    if (!entry)
    {
        entry = Scenes().emplace_back(std::make_unique<SceneCanvases>()).get();
        entry->scene = &scene;
    }
    entry->active.push_back(&canvas);
    entry->ordered = false;
    canvas.registration.scene = &scene;
    canvas.TreeChanged();
}

void CanvasRegistry::Unregister(Canvas& canvas)
{
    SceneCanvases* entry = canvas.registration.scene ? Find(canvas.registration.scene) : nullptr;
    canvas.registration.scene = nullptr;
    if (!entry)
    {
        return;
    }
    std::erase(entry->active, &canvas);
    std::erase(entry->batches, &canvas);
    entry->ordered = false;
}

const std::vector<Canvas*>& CanvasRegistry::Active(const Scene& scene)
{
    SceneCanvases* entry = Find(&scene);
    return entry ? Ordered(*entry).active : None();
}

const std::vector<Canvas*>& CanvasRegistry::Batches(const Scene& scene)
{
    SceneCanvases* entry = Find(&scene);
    return entry ? Ordered(*entry).batches : None();
}

void CanvasRegistry::SortingChanged(Canvas& canvas)
{
    if (!canvas.HasGameObject())
    {
        return;
    }
    // The event system raycasts again too: what is on top may have changed.
    GameObject::HierarchyChanged(canvas.GetGameObject(), GameObject::HierarchyChange::Components);
    if (SceneCanvases* entry = Find(&canvas.GetGameObject().OwnerScene()))
    {
        entry->ordered = false;
    }
}

Canvas* CanvasRegistry::BatchOf(const GameObject& object)
{
    for (const GameObject* g = &object; g; g = g->Parent())
    {
        Canvas* canvas = g->GetComponent<Canvas>();
        if (canvas && canvas->Enabled() && canvas->DrawsSeparately())
        {
            return canvas;
        }
    }
    return nullptr;
}

} // namespace Engine
