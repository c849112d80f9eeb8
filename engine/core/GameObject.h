#pragma once

// A named node of a scene: an own active flag, a transform, components and children in sibling
// order. Game objects are created by their scene (Scene::CreateObject, Scene::Instantiate) and
// owned by it; Destroy removes them at the end of the frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

class Scene;

// A small number for each type a lookup asks for; lookups are cached under it.
int NextLookupTypeId();
template <class T> int LookupTypeId()
{
    static const int id = NextLookupTypeId();
    return id;
}

// The components of one object that are a T, in place: valid until the object's components change, so a caller
// that may add or destroy components while it goes through them copies them first.
template <class T> class ComponentView
{
public:
    class Iterator
    {
    public:
        explicit Iterator(void* const* at) : at(at) {}
        T* operator*() const { return static_cast<T*>(*at); }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        void* const* at;
    };

    ComponentView(void* const* items, Component* const* owners, std::size_t count)
        : items(items), owners(owners), count(count)
    {
    }
    Iterator begin() const { return Iterator(items); }
    Iterator end() const { return Iterator(items + count); }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* operator[](std::size_t i) const { return static_cast<T*>(items[i]); }
    T* front() const { return count ? static_cast<T*>(items[0]) : nullptr; }
    // The component the i-th entry is (the same object as operator[], seen as a component).
    Component* OwnerAt(std::size_t i) const { return owners[i]; }

private:
    void* const* items;
    Component* const* owners;
    std::size_t count;
};

class GameObject final : public Object
{
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    GameObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& GetChild(int index) const; // throws std::out_of_range
    GameObject& ChildAt(int index) const { return *children[static_cast<std::size_t>(index)]; } // unchecked
    std::vector<GameObject*> Children() const;
    GameObject* FindChild(std::string_view name) const; // a direct child by name
    // Keeps the local position, rotation and scale. nullptr makes it a root of its scene.
    void SetParent(GameObject* newParent);
    bool IsChildOf(const GameObject& ancestor) const; // true for itself too

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Synchronous: components below are enabled or disabled inside the call.
    void SetActive(bool value);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const
    {
        if (activeVersion != hierarchyVersion)
        {
            activeInHierarchy = activeSelf && (!parent || parent->ActiveInHierarchy());
            activeVersion = hierarchyVersion;
        }
        return activeInHierarchy;
    }

    template <class T, class... A> T& AddComponent(A&&... args);
    // Lookups skip components whose destroy was requested; subclasses of T match.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // The same components without a copy (see ComponentView).
    template <class T> ComponentView<T> ComponentsOf() const;
    // Calls f for each T, without a copy; f may add or destroy components (the list is looked up again each step).
    template <class T, class F> void ForEachComponent(F&& f) const
    {
        for (std::size_t i = 0;; ++i)
        {
            const LookupEntry& entry = Lookup<T>();
            if (i >= entry.items.size())
            {
                return;
            }
            f(static_cast<T*>(entry.items[i]));
        }
    }
    // This object, then its ancestors; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // Depth first, this object included.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    std::vector<Component*> Components() const;

    Transform& GetTransform() const { return *transform; }
    Scene& OwnerScene() const { return *scene; }

    // Counts every change of activation, parenting, sibling order and of which components exist or are enabled,
    // in any scene: caches of what the hierarchy looks like compare it with the count they were filled at.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion; }
    // A change nobody can place: the listener hears of it as a change everywhere (nullptr).
    static void HierarchyChanged()
    {
        ++hierarchyVersion;
        if (hierarchyListener)
        {
            hierarchyListener(nullptr, HierarchyChange::Components);
        }
    }

    // What changed at an object, for a listener that keeps something per part of the tree.
    enum class HierarchyChange : unsigned char
    {
        Activation, // the object was shown or hidden
        Leaving,    // the object is about to leave its parent (its old place hears of it)
        Parent,     // the object arrived under a new parent, or in the scene
        Order,      // the object moved among its siblings
        Components, // one of its components was added, destroyed, enabled or disabled
    };
    // The same count, for a change at this object; the listener (the interface layer's registries) learns where.
    static void HierarchyChanged(GameObject& at, HierarchyChange change)
    {
        ++hierarchyVersion;
        if (hierarchyListener)
        {
            hierarchyListener(&at, change);
        }
    }
    using HierarchyListener = void (*)(GameObject* at, HierarchyChange change);
    static void SetHierarchyListener(HierarchyListener listener) { hierarchyListener = listener; }

private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    Component& AttachSilently(std::unique_ptr<Component> component); // no lifecycle callbacks
    template <class T> void Collect(std::vector<T*>& out, bool includeInactive) const;
    struct LookupEntry
    {
        int type = -1;
        std::uint64_t version = 0;
        std::vector<void*> items;
        std::vector<Component*> owners;
    };
    // The cached casts of the live components to T, refilled when the components changed.
    template <class T> const LookupEntry& Lookup() const;
    void ComponentsChanged()
    {
        ++componentsVersion;
        HierarchyChanged(*this, HierarchyChange::Components);
    }

    Scene* scene;
    GameObject* parent = nullptr;
    Transform* transform = nullptr;
    bool activeSelf = true;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t componentsVersion = 1;
    mutable std::vector<LookupEntry> lookups;
    mutable std::vector<std::uint32_t> lookupIndex; // by lookup type id: 1 + the entry's place, 0 for none
    mutable std::uint64_t activeVersion = 0;        // the hierarchy version activeInHierarchy was worked out at
    mutable bool activeInHierarchy = false;

    static inline std::uint64_t hierarchyVersion = 1;
    static inline HierarchyListener hierarchyListener = nullptr;
};

template <class T> const GameObject::LookupEntry& GameObject::Lookup() const
{
    const auto type = static_cast<std::size_t>(LookupTypeId<T>());
    LookupEntry* entry = nullptr;
    if (type < lookupIndex.size() && lookupIndex[type] != 0)
    {
        entry = &lookups[lookupIndex[type] - 1];
    }
    else
    {
        entry = &lookups.emplace_back();
        entry->type = static_cast<int>(type);
        entry->version = 0;
        if (lookupIndex.size() <= type)
        {
            lookupIndex.resize(type + 1, 0);
        }
        lookupIndex[type] = static_cast<std::uint32_t>(lookups.size());
    }
    if (entry->version != componentsVersion)
    {
        entry->items.clear();
        entry->owners.clear();
        for (const auto& c : components)
        {
            if (c->IsAlive())
            {
                if (T* t = dynamic_cast<T*>(c.get()))
                {
                    entry->items.push_back(t);
                    entry->owners.push_back(c.get());
                }
            }
        }
        entry->version = componentsVersion;
    }
    return *entry;
}

template <class T> ComponentView<T> GameObject::ComponentsOf() const
{
    const LookupEntry& entry = Lookup<T>();
    return ComponentView<T>(entry.items.data(), entry.owners.data(), entry.items.size());
}

template <class T, class... A> T& GameObject::AddComponent(A&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object's transform is chosen when it is created");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T> T* GameObject::GetComponent() const
{
    const std::vector<void*>& items = Lookup<T>().items;
    return items.empty() ? nullptr : static_cast<T*>(items.front());
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (T* t : ComponentsOf<T>())
    {
        out.push_back(t);
    }
    return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* g = this; g; g = g->parent)
    {
        if (includeInactive || g->ActiveInHierarchy())
        {
            if (T* t = g->GetComponent<T>())
            {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> void GameObject::Collect(std::vector<T*>& out, bool includeInactive) const
{
    if (!IsAlive() || (!includeInactive && !ActiveInHierarchy()))
    {
        return;
    }
    for (T* t : ComponentsOf<T>())
    {
        out.push_back(t);
    }
    for (const auto& child : children)
    {
        child->Collect(out, includeInactive);
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!IsAlive() || (!includeInactive && !ActiveInHierarchy()))
    {
        return nullptr;
    }
    if (T* t = GetComponent<T>())
    {
        return t;
    }
    for (const auto& child : children)
    {
        if (T* t = child->GetComponentInChildren<T>(includeInactive))
        {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    Collect(out, includeInactive);
    return out;
}

template <class T> T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const
{
    return owner->GetComponents<T>();
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return owner->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return owner->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine
