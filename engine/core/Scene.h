#pragma once

// A tree of game objects and the frame passes over their components. The active scene is owned
// by SceneManager and is live: objects created in it wake at once. A scene constructed directly
// stays dormant (no callbacks), which makes it a holder of templates to instantiate.

#include "engine/core/GameObject.h"
#include "engine/core/PassList.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TimerScheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

class Scene
{
public:
    explicit Scene(std::string name = "", int buildIndex = -1);
    // A scene still holding objects drops them without callbacks.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    bool IsLive() const { return live; }

    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr)
    {
        return CreateObject<Transform>(std::move(objectName), parent);
    }
    template <class TTransform> GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);

    std::vector<GameObject*> Roots() const;
    // The first object with this name, depth first; inactive ones only when asked.
    GameObject* Find(std::string_view objectName, bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;

    // A deep copy of original (from any scene) under parent (nullptr: a root of this scene), with
    // references inside the copy remapped. It wakes at once when it is active in a live scene.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    template <class T>
    requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, GameObject* parent = nullptr)
    {
        CloneMap map;
        Instantiate(original.GetGameObject(), parent, map);
        return *map.Map(const_cast<T*>(&original));
    }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Application;
    friend void Destroy(Object&);

    GameObject& AddObject(std::unique_ptr<GameObject> object, GameObject* parent);
    GameObject& Instantiate(const GameObject& original, GameObject* parent, CloneMap& map);
    std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map);

    // Lifecycle plumbing.
    void Register(Component& component);
    void ComponentAdded(Component& component);
    void Sync(Component& component); // enable or disable to match the object's state
    void Activated(GameObject& object);
    void Deactivated(GameObject& object);
    void RequestDestroy(Object& object);
    template <class F> void Call(Component& component, const char* what, F&& f);
    static bool InsideCallback();                   // some component callback is running
    std::vector<Component*> HierarchyOrder() const; // every component, dead or alive
    static void CollectAll(const GameObject& object, std::vector<Component*>& out);
    void Forget(const std::vector<Component*>& components); // out of the passes, before deletion

    // Frame passes, in the order Application runs them.
    void Wake(); // makes the scene live: wake and enable everything active, by priority
    void RunStarts();
    void RunUpdates();
    void RunTimers();
    void RunRoutines(bool endOfFrame);
    void RunLateUpdates();
    void RunDestroys();
    void BroadcastFocus(bool hasFocus);
    void BroadcastQuit();
    void Teardown(); // disable everything, then destroy everything

    std::string name;
    int buildIndex;
    bool live = false;
    bool tearingDown = false;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> registry; // by priority, then creation
    std::vector<Object*> pendingDestroy;

    // Each pass goes over a list of its own, in registry order, holding only the components it may call: enabled
    // ones not yet started, enabled ones whose class has an update or a late update; the timer scheduler keeps
    // the list of the ones with timers.
    void EnlistForPasses(Component& component); // after it got enabled
    PassList starting{PassList::Starting};
    PassList updating{PassList::Updating};
    PassList lateUpdating{PassList::LateUpdating};
    TimerScheduler timerScheduler;
    RoutineScheduler routineScheduler;
};

template <class TTransform> GameObject& Scene::CreateObject(std::string objectName, GameObject* parent)
{
    static_assert(std::is_base_of_v<Transform, TTransform>, "an object's transform derives from Transform");
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(objectName)));
    GameObject* raw = object.get();
    raw->AttachSilently(std::make_unique<TTransform>());
    return AddObject(std::move(object), parent);
}

template <class T> std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const
{
    std::vector<T*> out;
    for (const auto& root : roots)
    {
        for (T* t : root->GetComponentsInChildren<T>(includeInactive))
        {
            out.push_back(t);
        }
    }
    return out;
}

template <class T> T* Scene::FindObjectOfType(bool includeInactive) const
{
    for (const auto& root : roots)
    {
        if (T* t = root->GetComponentInChildren<T>(includeInactive))
        {
            return t;
        }
    }
    return nullptr;
}

} // namespace Engine
