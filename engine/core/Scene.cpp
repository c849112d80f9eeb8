/*
 * Keeps a tree of game objects and takes their components through waking, enabling, updating and
 * destruction. The tree under roots owns the objects; the registry and the pass lists only point
 * into it, so RunDestroys and Teardown call Forget before they free a component. AddObject leads
 * to Activated, which calls Awake once and then Sync, and Sync enlists a component for the passes
 * when it turns enabled. Destruction in a live scene has two steps: RequestDestroy marks things
 * dead at once, and RunDestroys later makes the last callbacks and frees them.
 */
#include "engine/core/Scene.h"

#include "engine/core/Application.h"
#include "engine/core/Callback.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Engine
{

namespace
{
// Shared by all scenes, so components registered in different scenes still get different numbers,
// starting at 1.
std::uint64_t nextSequence = 0;
} // namespace

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex)
{
}

// After Teardown the lists are already empty, so this matters for a scene that was never torn
// down.
Scene::~Scene()
{
    GameObject::HierarchyChanged();
    // Routine frames may refer to their components: they go first.
    routineScheduler.Clear();
    registry.clear();
    roots.clear();
}

bool Scene::InsideCallback()
{
    return Callback::Inside();
}

template <class F> void Scene::Call(Component& component, const char* what, F&& f)
{
    Callback::Run(component, what, std::forward<F>(f));
}

// Called whenever Sync enables a component. One that has started is not put on the starting list
// again, so Start comes once however often the component is switched off and on.
void Scene::EnlistForPasses(Component& component)
{
    if (!component.started)
    {
        starting.Enlist(component);
    }
    if (component.updates)
    {
        updating.Enlist(component);
    }
    if (component.lateUpdates)
    {
        lateUpdating.Enlist(component);
    }
}

// Objects marked dead are still included until RunDestroys removes them.
std::vector<GameObject*> Scene::Roots() const
{
    std::vector<GameObject*> out;
    for (const auto& r : roots)
    {
        out.push_back(r.get());
    }
    return out;
}

// Children are pushed in reverse so that the first is popped first: roots A (children B, C) and D
// are visited as A, B, C, D. Skipping a dead or inactive object skips everything below it, which
// is why ActiveSelf is enough here.
GameObject* Scene::Find(std::string_view objectName, bool includeInactive) const
{
    std::vector<const GameObject*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    {
        stack.push_back(it->get());
    }
    while (!stack.empty())
    {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!g->IsAlive() || (!includeInactive && !g->ActiveSelf()))
        {
            continue;
        }
        if (g->Name() == objectName)
        {
            return const_cast<GameObject*>(g);
        }
        for (auto it = g->children.rbegin(); it != g->children.rend(); ++it)
        {
            stack.push_back(it->get());
        }
    }
    return nullptr;
}

// The object is linked into the tree and the notices are sent before Activated runs, so an Awake
// already finds it in place.
GameObject& Scene::AddObject(std::unique_ptr<GameObject> object, GameObject* parent)
{
    if (parent && parent->scene != this)
    {
        Log::Error("The parent of " + object->Name() + " is in another scene; it becomes a root", parent);
        parent = nullptr;
    }
    GameObject& g = *object;
    g.parent = parent;
    ++GameObject::hierarchyVersion; // the listener hears of it once the object is in place
    g.transform->InvalidateWorld();
    (parent ? parent->children : roots).push_back(std::move(object));
    GameObject::HierarchyChanged(g, GameObject::HierarchyChange::Parent);
    g.transform->OnParentChanged();
    if (parent)
    {
        parent->transform->OnChildrenChanged();
    }
    if (g.ActiveInHierarchy())
    {
        Activated(g);
    }
    return g;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent)
{
    CloneMap map;
    return Instantiate(original, parent, map);
}

// The whole tree is copied before any reference is remapped, because a component may refer to an
// object that is copied after it. AddObject comes last, so an Awake runs only after the remapping.
GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent, CloneMap& map)
{
    std::unique_ptr<GameObject> copy = CloneTree(original, map);
    std::vector<Component*> copies;
    CollectAll(*copy, copies);
    for (Component* c : copies)
    {
        Call(*c, "RemapReferences", [&] { c->RemapReferences(map); });
    }
    return AddObject(std::move(copy), parent);
}

// Copies the object and its living children, recording each original with its copy in the map.
// Child links are set directly; AddObject sends the notices for the top object.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& original, CloneMap& map)
{
    std::unique_ptr<GameObject> copy(new GameObject(*this, original.Name()));
    copy->activeSelf = original.activeSelf;
    map.Add(original, *copy);
    for (const auto& c : original.components)
    {
        if (!c->IsAlive())
        {
            continue;
        }
        std::unique_ptr<Component> clone = c->Clone();
        // The copy cannot do without a transform, as AddObject uses it unchecked. Other components
        // without a Clone are left out.
        if (!clone && c.get() == original.transform)
        {
            clone = std::make_unique<Transform>();
        }
        if (!clone)
        {
            Log::Error("Cannot copy " + TypeName(typeid(*c)) + ": it has no Clone", &original);
            continue;
        }
        map.Add(*c, *clone);
        copy->AttachSilently(std::move(clone));
    }
    for (const auto& child : original.children)
    {
        if (child->IsAlive())
        {
            std::unique_ptr<GameObject> childCopy = CloneTree(*child, map);
            childCopy->parent = copy.get();
            copy->children.push_back(std::move(childCopy));
        }
    }
    return copy;
}

void Scene::Register(Component& component)
{
    component.sequence = ++nextSequence;
    component.priority = ExecutionOrder::Of(component);
    // Finds the place behind all components of equal priority, so these stay in order of creation:
    // with 0, 0, 5 in the registry, a new 0 goes to index 2.
    auto at = std::upper_bound(registry.begin(), registry.end(), component.priority,
                               [](int p, const Component* c) { return p < c->priority; });
    registry.insert(at, &component);
    if (!component.timers.empty())
    {
        timerScheduler.Enlist(component);
    }
}

// On an inactive object nothing happens yet; Activated does the waking later. A disabled component
// still gets its Awake, but Sync then makes no OnEnable call.
void Scene::ComponentAdded(Component& component)
{
    if (!live || tearingDown || !component.owner->ActiveInHierarchy())
    {
        return;
    }
    component.awoken = true;
    Call(component, "Awake", [&] { component.Awake(); });
    Sync(component);
}

// Compares the state the component should have with enabledState, the one it was last told of, and
// acts only on a difference, so OnEnable and OnDisable take turns.
void Scene::Sync(Component& component)
{
    if (!live || tearingDown || !component.awoken || !component.IsAlive())
    {
        return;
    }
    bool wanted = component.enabled && component.owner->ActiveInHierarchy();
    if (wanted != component.enabledState)
    {
        GameObject::HierarchyChanged(*component.owner, GameObject::HierarchyChange::Components);
    }
    if (wanted && !component.enabledState)
    {
        // Set before the callback: if OnEnable leads to a nested Sync that finds the component
        // unwanted, that one sees it as enabled and calls OnDisable.
        component.enabledState = true;
        EnlistForPasses(component);
        Call(component, "OnEnable", [&] { component.OnEnable(); });
    }
    else if (!wanted && component.enabledState)
    {
        component.enabledState = false;
        Call(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

// Goes through the object's own components before its children. The awoken flag survives a
// deactivation, so switching the object on again leads only to Sync.
void Scene::Activated(GameObject& object)
{
    if (!live || tearingDown)
    {
        return;
    }
    for (Component* c : object.Components())
    {
        // A callback may have switched the object off again: the rest stays asleep.
        if (!object.ActiveInHierarchy())
        {
            return;
        }
        if (!c->IsAlive())
        {
            continue;
        }
        if (!c->awoken)
        {
            c->awoken = true;
            Call(*c, "Awake", [&] { c->Awake(); });
        }
        Sync(*c);
    }
    for (GameObject* child : object.Children())
    {
        if (child->ActiveInHierarchy())
        {
            Activated(*child);
        }
    }
}

// Expects the object to be inactive already, as Sync reads that state. Sync does not touch
// routines, so they are stopped here.
void Scene::Deactivated(GameObject& object)
{
    if (!live || tearingDown)
    {
        return;
    }
    for (Component* c : object.Components())
    {
        routineScheduler.Stop(*c, nullptr, 0);
        Sync(*c);
    }
    for (GameObject* child : object.Children())
    {
        // With the parent off, ActiveInHierarchy no longer tells the children apart; their own
        // switch shows which ones were active until now.
        if (child->activeSelf)
        {
            Deactivated(*child);
        }
    }
}

// Marks the object and all below it dead now, so the passes skip them for the rest of the frame,
// but queues only the top one, whose deletion takes the rest along. A repeated request finds it
// dead and returns, so it is not queued twice.
void Scene::RequestDestroy(Object& object)
{
    if (!object.IsAlive())
    {
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(&object))
    {
        // The parent's shown children change now, not at the end of the frame.
        if (g->parent)
        {
            g->parent->transform->OnChildrenChanged();
        }
        std::vector<GameObject*> stack{g};
        while (!stack.empty())
        {
            GameObject* o = stack.back();
            stack.pop_back();
            o->MarkDead();
            o->ComponentsChanged();
            for (const auto& c : o->components)
            {
                c->MarkDead();
                routineScheduler.Stop(*c, nullptr, 0);
            }
            for (const auto& child : o->children)
            {
                stack.push_back(child.get());
            }
        }
    }
    else if (auto* c = dynamic_cast<Component*>(&object))
    {
        if (c == c->owner->transform)
        {
            Log::Error("A transform cannot be destroyed on its own; destroy its object", c);
            return;
        }
        c->MarkDead();
        c->owner->ComponentsChanged();
        routineScheduler.Stop(*c, nullptr, 0);
    }
    pendingDestroy.push_back(&object);
    // Nothing in a dormant scene has woken, and no pass runs over it: it can go at once.
    if (!live && !tearingDown)
    {
        RunDestroys();
    }
}

// A component without a game object has no scene to ask, so the request is dropped without a
// message.
void Destroy(Object& object)
{
    if (auto* g = dynamic_cast<GameObject*>(&object))
    {
        g->OwnerScene().RequestDestroy(*g);
    }
    else if (auto* c = dynamic_cast<Component*>(&object))
    {
        if (c->HasGameObject())
        {
            c->GetGameObject().OwnerScene().RequestDestroy(*c);
        }
    }
    else
    {
        Log::Warning("Only game objects and components can be destroyed", &object);
    }
}

void Destroy(Object* object)
{
    if (object)
    {
        Destroy(*object);
    }
}

// Within one destroyed tree, every OnDisable comes before the first OnDestroy. Components that
// never woke get no OnDestroy.
void Scene::RunDestroys()
{
    while (!pendingDestroy.empty())
    {
        // Callbacks may queue further requests, which must not grow the vector being iterated; the
        // outer loop picks them up.
        std::vector<Object*> batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (Object* o : batch)
        {
            // Every entry is still in memory here: a request for something already dead (an
            // object below a destroyed parent) is never queued.
            auto* g = dynamic_cast<GameObject*>(o);
            std::vector<Component*> doomed;
            if (g)
            {
                CollectAll(*g, doomed);
            }
            else
            {
                doomed.push_back(static_cast<Component*>(o));
            }
            for (Component* c : doomed)
            {
                if (c->enabledState)
                {
                    c->enabledState = false;
                    Call(*c, "OnDisable", [&] { c->OnDisable(); });
                }
            }
            for (Component* c : doomed)
            {
                if (c->awoken)
                {
                    Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
                }
            }
            if (g)
            {
                GameObject* parent = g->parent;
                auto& list = parent ? parent->children : roots;
                auto it = std::find_if(list.begin(), list.end(), [g](const auto& p) { return p.get() == g; });
                // Ownership leaves the list before the object is deleted, so its destructor does
                // not run inside the erase. Forget comes in between, while the pointers are still
                // valid.
                std::unique_ptr<GameObject> owned = std::move(*it);
                list.erase(it);
                // Whatever was added below it during its callbacks goes with it.
                doomed.clear();
                CollectAll(*owned, doomed);
                Forget(doomed);
                owned.reset();
                if (parent)
                {
                    parent->transform->OnChildrenChanged();
                }
            }
            else
            {
                auto* c = static_cast<Component*>(o);
                Forget(doomed);
                // The erase frees the component, so its owner is read first.
                GameObject* owner = c->owner;
                std::erase_if(owner->components, [c](const auto& p) { return p.get() == c; });
                owner->ComponentsChanged();
            }
        }
    }
}

void Scene::CollectAll(const GameObject& object, std::vector<Component*>& out)
{
    for (const auto& c : object.components)
    {
        out.push_back(c.get());
    }
    for (const auto& child : object.children)
    {
        CollectAll(*child, out);
    }
}

// Must run before the components are freed. It marks them dead itself because those added during
// the destroy callbacks were not there when RequestDestroy did the marking.
void Scene::Forget(const std::vector<Component*>& components)
{
    std::unordered_set<const Component*> gone(components.begin(), components.end());
    for (const Component* c : components)
    {
        const_cast<Component*>(c)->MarkDead();
        if (c->owner)
        {
            c->owner->ComponentsChanged();
        }
    }
    std::erase_if(registry, [&](const Component* c) { return gone.contains(c); });
    for (PassList* list : {&starting, &updating, &lateUpdating})
    {
        list->Forget(gone);
    }
    timerScheduler.Forget(gone);
    routineScheduler.Forget(gone);
}

std::vector<Component*> Scene::HierarchyOrder() const
{
    std::vector<Component*> out;
    for (const auto& r : roots)
    {
        CollectAll(*r, out);
    }
    return out;
}

// The flag goes up first, so AddObject wakes at once whatever an Awake creates, and the loop uses
// a copy because registering changes the registry. Each component is enabled right after its
// Awake: with priorities -10 and 0, the first has had its OnEnable before the second wakes.
void Scene::Wake()
{
    live = true;
    for (Component* c : std::vector<Component*>(registry))
    {
        if (c->IsAlive() && !c->awoken && c->owner->ActiveInHierarchy())
        {
            c->awoken = true;
            Call(*c, "Awake", [&] { c->Awake(); });
            Sync(*c);
        }
    }
}

// The flag is set before Start is called. A component disabled before its Start leaves the list
// unstarted, and Sync enlists it again when it is enabled.
void Scene::RunStarts()
{
    starting.Run(
        nextSequence, [](Component* c) { return c->IsAlive() && c->enabledState && !c->started; },
        [this](Component* c)
        {
            c->started = true;
            Call(*c, "Start", [&] { c->Start(); });
        },
        [](Component* c) { return !c->IsAlive() || c->started || !c->enabledState; });
}

// A component still waiting for its Start is skipped, but the last test does not drop it: only
// Sync enlists, so nothing would bring it back after Start.
void Scene::RunUpdates()
{
    // Checked at the moment of the call: a component disabled or destroyed earlier in this
    // frame is skipped, one started later in it waits for its Start next frame.
    updating.Run(
        nextSequence, [](Component* c) { return c->updates && c->IsAlive() && c->enabledState && c->started; },
        [this](Component* c) { Call(*c, "Update", [&] { c->Update(); }); },
        [](Component* c) { return !c->updates || !c->IsAlive() || !c->enabledState; });
}

void Scene::RunLateUpdates()
{
    lateUpdating.Run(
        nextSequence, [](Component* c) { return c->lateUpdates && c->IsAlive() && c->enabledState && c->started; },
        [this](Component* c) { Call(*c, "LateUpdate", [&] { c->LateUpdate(); }); },
        [](Component* c) { return !c->lateUpdates || !c->IsAlive() || !c->enabledState; });
}

void Scene::RunTimers()
{
    timerScheduler.Run(nextSequence);
}

void Scene::RunRoutines(bool endOfFrame)
{
    routineScheduler.Run(endOfFrame);
}

// Uses a copy, since a callback may register components, and checks the state just before each
// call, so one disabled by an earlier callback is left out.
void Scene::BroadcastFocus(bool hasFocus)
{
    for (Component* c : std::vector<Component*>(registry))
    {
        if (c->IsAlive() && c->enabledState)
        {
            Call(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
        }
    }
}

void Scene::BroadcastQuit()
{
    for (Component* c : std::vector<Component*>(registry))
    {
        if (c->IsAlive() && c->enabledState)
        {
            Call(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

// Ends the scene for good: tearingDown is not lowered again, so nothing wakes in it afterwards.
// Components already marked dead but not yet freed still get their OnDisable and OnDestroy here.
void Scene::Teardown()
{
    if (tearingDown)
    {
        return;
    }
    tearingDown = true;
    for (Component* c : HierarchyOrder())
    {
        if (c->enabledState)
        {
            c->enabledState = false;
            Call(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    routineScheduler.Clear();
    // Collected anew, since an OnDisable may have added components; those were never woken, so
    // they get no OnDestroy.
    for (Component* c : HierarchyOrder())
    {
        if (c->awoken)
        {
            c->awoken = false;
            Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    routineScheduler.Clear();
    Forget(HierarchyOrder());
    // These pointers lead into the tree that is freed next, and the callbacks above may have added
    // to them.
    pendingDestroy.clear();
    roots.clear();
    live = false;
}

} // namespace Engine
