#include "engine/core/Scene.h"

#include "engine/core/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <unordered_set>

namespace Engine
{

namespace
{
std::uint64_t nextSequence = 0;
std::uint64_t nextRoutineId = 0;
int callbackDepth = 0;

struct CallbackScope
{
    CallbackScope() { ++callbackDepth; }
    ~CallbackScope() { --callbackDepth; }
};

} // namespace

struct Scene::RoutineRun
{
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    std::vector<Routine::Handle> stack; // the running routine and the ones awaiting it
    RoutineWait wait = RoutineWait::None;
    Time::Ticks until = 0;
    int resumeFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;

    bool Finished() const { return stopped || stack.empty(); }
    void Release()
    {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        {
            it->destroy();
        }
        stack.clear();
        condition = nullptr;
    }
    ~RoutineRun() { Release(); }
};

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex)
{
}

Scene::~Scene()
{
    GameObject::HierarchyChanged();
    // Routine frames may refer to their components: they go first.
    routines.clear();
    registry.clear();
    roots.clear();
}

bool Scene::InsideCallback()
{
    return callbackDepth > 0;
}

template <class F> void Scene::Call(Component& component, const char* what, F&& f)
{
    CallbackScope scope;
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        Log::Error("Exception in " + TypeName(typeid(component)) + "." + what + ": " + e.what(), &component);
    }
    catch (...)
    {
        Log::Error("Exception in " + TypeName(typeid(component)) + "." + what, &component);
    }
}

template <class F> void Scene::ForEachRegistered(F&& f)
{
    // Taken before the pass: components may be added, enabled or destroyed while it runs.
    if (passDepth == 0)
    {
        ++passDepth;
        passSnapshot.assign(registry.begin(), registry.end());
        for (Component* c : passSnapshot)
        {
            f(c);
        }
        --passDepth;
        return;
    }
    for (Component* c : std::vector<Component*>(registry))
    {
        f(c);
    }
}

bool Scene::Before(const Component* a, int priority, std::uint64_t sequence)
{
    return a->priority < priority || (a->priority == priority && a->sequence < sequence);
}

void Scene::Enlist(PassList& list, Component& component)
{
    if (component.passes & list.pass)
    {
        return;
    }
    component.passes |= list.pass;
    auto at =
        std::lower_bound(list.items.begin(), list.items.end(), &component,
                         [](const Component* a, const Component* b) { return Before(a, b->priority, b->sequence); });
    list.items.insert(at, &component);
}

void Scene::EnlistForPasses(Component& component)
{
    if (!component.started)
    {
        Enlist(starting, component);
    }
    if (component.updates)
    {
        Enlist(updating, component);
    }
    if (component.lateUpdates)
    {
        Enlist(lateUpdating, component);
    }
}

void Scene::EnlistTimers(Component& component)
{
    Enlist(timed, component);
}

template <class Wanted, class Run, class Done>
void Scene::RunPass(PassList& list, Wanted&& wanted, Run&& run, Done&& done)
{
    const std::uint64_t lastRegistered = nextSequence;
    int priority = std::numeric_limits<int>::min();
    std::uint64_t sequence = 0;
    bool first = true;
    for (;;)
    {
        // The next one after the last visited: the list may have grown or shrunk while it ran.
        auto at = first ? list.items.begin()
                        : std::upper_bound(list.items.begin(), list.items.end(), nullptr,
                                           [&](const Component*, const Component* c)
                                           { return !Before(c, priority, sequence + 1); });
        first = false;
        while (at != list.items.end() && (*at)->sequence > lastRegistered)
        {
            ++at; // registered during this pass: its turn comes next frame
        }
        if (at == list.items.end())
        {
            break;
        }
        Component* c = *at;
        priority = c->priority;
        sequence = c->sequence;
        if (wanted(c))
        {
            run(c);
        }
    }
    std::erase_if(list.items,
                  [&](Component* c)
                  {
                      if (!done(c))
                      {
                          return false;
                      }
                      c->passes &= static_cast<unsigned char>(~list.pass);
                      return true;
                  });
}

std::vector<GameObject*> Scene::Roots() const
{
    std::vector<GameObject*> out;
    for (const auto& r : roots)
    {
        out.push_back(r.get());
    }
    return out;
}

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

GameObject& Scene::AddObject(std::unique_ptr<GameObject> object, GameObject* parent)
{
    if (parent && parent->scene != this)
    {
        Log::Error("The parent of " + object->Name() + " is in another scene; it becomes a root", parent);
        parent = nullptr;
    }
    GameObject& g = *object;
    g.parent = parent;
    GameObject::HierarchyChanged();
    g.transform->InvalidateWorld();
    (parent ? parent->children : roots).push_back(std::move(object));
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
    auto at = std::upper_bound(registry.begin(), registry.end(), component.priority,
                               [](int p, const Component* c) { return p < c->priority; });
    registry.insert(at, &component);
    if (!component.timers.empty())
    {
        EnlistTimers(component);
    }
}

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

void Scene::Sync(Component& component)
{
    if (!live || tearingDown || !component.awoken || !component.IsAlive())
    {
        return;
    }
    bool wanted = component.enabled && component.owner->ActiveInHierarchy();
    if (wanted != component.enabledState)
    {
        GameObject::HierarchyChanged();
    }
    if (wanted && !component.enabledState)
    {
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

void Scene::Deactivated(GameObject& object)
{
    if (!live || tearingDown)
    {
        return;
    }
    for (Component* c : object.Components())
    {
        StopRoutines(*c, nullptr, 0);
        Sync(*c);
    }
    for (GameObject* child : object.Children())
    {
        if (child->activeSelf)
        {
            Deactivated(*child);
        }
    }
}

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
                StopRoutines(*c, nullptr, 0);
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
        StopRoutines(*c, nullptr, 0);
    }
    pendingDestroy.push_back(&object);
    // Nothing in a dormant scene has woken, and no pass runs over it: it can go at once.
    if (!live && !tearingDown)
    {
        RunDestroys();
    }
}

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

void Scene::RunDestroys()
{
    while (!pendingDestroy.empty())
    {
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
    for (PassList* list : {&starting, &updating, &lateUpdating, &timed})
    {
        std::erase_if(list->items, [&](const Component* c) { return gone.contains(c); });
    }
    std::erase_if(routines, [&](const auto& run) { return gone.contains(run->owner); });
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

void Scene::RunStarts()
{
    RunPass(
        starting, [](Component* c) { return c->IsAlive() && c->enabledState && !c->started; },
        [this](Component* c)
        {
            c->started = true;
            Call(*c, "Start", [&] { c->Start(); });
        },
        [](Component* c) { return !c->IsAlive() || c->started || !c->enabledState; });
}

void Scene::RunUpdates()
{
    // Checked at the moment of the call: a component disabled or destroyed earlier in this
    // frame is skipped, one started later in it waits for its Start next frame.
    RunPass(
        updating, [](Component* c) { return c->updates && c->IsAlive() && c->enabledState && c->started; },
        [this](Component* c) { Call(*c, "Update", [&] { c->Update(); }); },
        [](Component* c) { return !c->updates || !c->IsAlive() || !c->enabledState; });
}

void Scene::RunLateUpdates()
{
    RunPass(
        lateUpdating, [](Component* c) { return c->lateUpdates && c->IsAlive() && c->enabledState && c->started; },
        [this](Component* c) { Call(*c, "LateUpdate", [&] { c->LateUpdate(); }); },
        [](Component* c) { return !c->lateUpdates || !c->IsAlive() || !c->enabledState; });
}

void Scene::RunTimers()
{
    ++timerPass;
    const Time::Ticks now = Time::ScaledTicks();
    std::vector<std::uint64_t>& due = dueTimers;
    RunPass(
        timed, [](Component*) { return true; }, [&](Component* c) { RunTimersOf(c, now, due); },
        [](Component* c) { return !c->IsAlive() || c->timers.empty(); });
}

void Scene::RunTimersOf(Component* c, Time::Ticks now, std::vector<std::uint64_t>& due)
{
    {
        if (c->timers.empty() || !c->IsAlive() || !c->enabledState)
        {
            return;
        }
        due.clear();
        for (const auto& t : c->timers)
        {
            // Timers scheduled during this pass wait for the next one.
            if (t.pass < timerPass && t.due <= now)
            {
                due.push_back(t.id);
            }
        }
        for (std::uint64_t id : due)
        {
            if (!c->IsAlive() || !c->enabledState)
            {
                break;
            }
            auto it = std::find_if(c->timers.begin(), c->timers.end(), [id](const auto& t) { return t.id == id; });
            if (it == c->timers.end())
            {
                continue; // cancelled by an earlier timer
            }
            std::function<void()> function = it->function;
            std::string timerName = it->name;
            if (it->interval < 0)
            {
                c->timers.erase(it);
            }
            else
            {
                // Keeps its phase; after a pause (inactive, or a long frame) it goes on from now.
                it->due += it->interval;
                if (it->due <= now)
                {
                    it->due = now + it->interval;
                }
            }
            Call(*c, timerName.empty() ? "timer" : timerName.c_str(), function);
        }
    }
}

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine, std::string routineName)
{
    if (!routine.Valid())
    {
        return {};
    }
    if (!owner.IsAlive() || !owner.owner->ActiveInHierarchy())
    {
        Log::Error("Routine " + routineName + " cannot start: the object " + owner.Name() + " is inactive", &owner);
        return {};
    }
    auto run = std::make_unique<RoutineRun>();
    run->id = ++nextRoutineId;
    run->owner = &owner;
    run->name = std::move(routineName);
    run->stack.push_back(routine.Release());
    RoutineRun& r = *run;
    routines.push_back(std::move(run));
    Step(r);
    return r.Finished() ? RoutineHandle{} : RoutineHandle{r.id};
}

void Scene::StopRoutines(const Component& owner, const std::string* routineName, std::uint64_t id)
{
    for (const auto& run : routines)
    {
        if (run->owner == &owner && (!routineName || run->name == *routineName) && (id == 0 || run->id == id))
        {
            run->stopped = true;
            if (!run->running)
            {
                run->Release();
            }
        }
    }
}

void Scene::Step(RoutineRun& run)
{
    CallbackScope scope;
    run.running = true;
    while (!run.stopped && !run.stack.empty())
    {
        Routine::Handle h = run.stack.back();
        auto& promise = h.promise();
        promise.wait = RoutineWait::None;
        h.resume();
        if (run.stopped)
        {
            break;
        }
        if (promise.error)
        {
            std::exception_ptr error = std::exchange(promise.error, nullptr);
            Call(*run.owner, run.name.empty() ? "routine" : run.name.c_str(), [&] { std::rethrow_exception(error); });
            run.stopped = true;
            break;
        }
        if (h.done())
        {
            h.destroy();
            run.stack.pop_back();
            continue; // the routine that awaited it goes on at once
        }
        if (promise.wait == RoutineWait::Nested)
        {
            if (promise.nested)
            {
                run.stack.push_back(std::exchange(promise.nested, {}));
            }
            continue;
        }
        const int frame = Time::FrameCount();
        run.wait = promise.wait;
        run.resumeFrame = frame + 1;
        switch (promise.wait)
        {
        case RoutineWait::Seconds:
            run.until = Time::ScaledTicks() + Time::DurationToTicks(promise.seconds);
            break;
        case RoutineWait::Until:
            run.condition = std::move(promise.condition);
            break;
        case RoutineWait::EndOfFrame:
            run.resumeFrame = inEndOfFramePass ? frame + 1 : frame;
            break;
        default:
            break;
        }
        break;
    }
    run.running = false;
    if (run.stopped)
    {
        run.Release();
    }
}

void Scene::RunRoutines(bool endOfFrame)
{
    inEndOfFramePass = endOfFrame;
    const int frame = Time::FrameCount();
    if (routines.empty())
    {
        inEndOfFramePass = false;
        return;
    }
    std::vector<RoutineRun*> local;
    std::vector<RoutineRun*>& snapshot = routineSnapshot.empty() ? routineSnapshot : local;
    for (const auto& run : routines)
    {
        snapshot.push_back(run.get());
    }
    for (RoutineRun* run : snapshot)
    {
        if (run->Finished() || frame < run->resumeFrame || (run->wait == RoutineWait::EndOfFrame) != endOfFrame)
        {
            continue;
        }
        bool ready = true;
        if (run->wait == RoutineWait::Seconds)
        {
            ready = Time::ScaledTicks() >= run->until;
        }
        else if (run->wait == RoutineWait::Until)
        {
            ready = false;
            bool failed = true;
            Call(*run->owner, "WaitUntil",
                 [&]
                 {
                     ready = run->condition();
                     failed = false;
                 });
            if (failed)
            {
                run->stopped = true;
                run->Release();
            }
        }
        if (ready && !run->Finished())
        {
            Step(*run);
        }
    }
    snapshot.clear();
    inEndOfFramePass = false;
    std::erase_if(routines, [](const auto& run) { return run->Finished(); });
}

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
    routines.clear();
    for (Component* c : HierarchyOrder())
    {
        if (c->awoken)
        {
            c->awoken = false;
            Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    routines.clear();
    Forget(HierarchyOrder());
    pendingDestroy.clear();
    roots.clear();
    live = false;
}

} // namespace Engine
