#pragma once

// A named node of a scene: an own active flag, a transform, components and children in sibling
// order. Game objects are created by their scene (Scene::CreateObject, Scene::Instantiate) and
// owned by it; Destroy removes them at the end of the frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

class Scene;

class GameObject final : public Object
{
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    GameObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& GetChild(int index) const; // throws std::out_of_range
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
    bool ActiveInHierarchy() const;

    template <class T, class... A> T& AddComponent(A&&... args);
    // Lookups skip components whose destroy was requested; subclasses of T match.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object, then its ancestors; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // Depth first, this object included.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    std::vector<Component*> Components() const;

    Transform& GetTransform() const { return *transform; }
    Scene& OwnerScene() const { return *scene; }

private:
    friend class Scene;
    friend class Component;
    GameObject(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    Component& AttachSilently(std::unique_ptr<Component> component); // no lifecycle callbacks
    template <class T> void Collect(std::vector<T*>& out, bool includeInactive) const;

    Scene* scene;
    GameObject* parent = nullptr;
    Transform* transform = nullptr;
    bool activeSelf = true;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T, class... A> T& GameObject::AddComponent(A&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object's transform is chosen when it is created");
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& c : components)
    {
        if (c->IsAlive())
        {
            if (T* t = dynamic_cast<T*>(c.get()))
            {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& c : components)
    {
        if (c->IsAlive())
        {
            if (T* t = dynamic_cast<T*>(c.get()))
            {
                out.push_back(t);
            }
        }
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
    for (T* t : GetComponents<T>())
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
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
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
