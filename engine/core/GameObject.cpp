/*
 * Moves game objects around the scene tree and attaches components to them. An object is owned by
 * its parent's child list or, without a parent, by the scene's roots, so the moving and ordering
 * methods pick that list first. Changes advance the shared hierarchy version, which makes cached
 * activity stale; activity is read before and after a change, and the scene is told only when the
 * two differ. Transforms hear of a move once lists and parent pointers agree again.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{

int NextLookupTypeId()
{
    static int next = 0;
    return next++;
}

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), scene(&scene)
{
}

GameObject::~GameObject()
{
    // Children go first, while this object's components, its transform included, still exist. Left
    // to member destruction, the components would go first, being declared later.
    children.clear();
    components.clear();
}

GameObject& GameObject::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
    {
        throw std::out_of_range("child index " + std::to_string(index) + " out of range on " + Name());
    }
    return *children[static_cast<std::size_t>(index)];
}

std::vector<GameObject*> GameObject::Children() const
{
    std::vector<GameObject*> out;
    out.reserve(children.size());
    for (const auto& c : children)
    {
        out.push_back(c.get());
    }
    return out;
}

GameObject* GameObject::FindChild(std::string_view childName) const
{
    for (const auto& c : children)
    {
        if (c->Name() == childName)
        {
            return c.get();
        }
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    for (const GameObject* g = this; g; g = g->parent)
    {
        if (g == &ancestor)
        {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* newParent)
{
    if (newParent == parent)
    {
        return;
    }
    if (newParent && newParent->scene != scene)
    {
        Log::Error("Cannot move " + Name() + " under an object of another scene", this);
        return;
    }
    // IsChildOf counts the object itself, so this also refuses an object as its own parent. Either
    // case would close a loop that walks up the parents never leave.
    if (newParent && newParent->IsChildOf(*this))
    {
        Log::Error("Cannot move " + Name() + " under its own descendant " + newParent->Name(), this);
        return;
    }
    bool wasActive = ActiveInHierarchy();
    auto& oldList = parent ? parent->children : scene->roots;
    auto it = std::find_if(oldList.begin(), oldList.end(), [this](const auto& p) { return p.get() == this; });
    // Keeps the object alive while it is in neither list; erasing the entry without this would
    // destroy it.
    std::unique_ptr<GameObject> self = std::move(*it);
    oldList.erase(it);
    GameObject* oldParent = parent;
    // Sent while the parent pointer still names the old place, so the listener can tell where the
    // object was. Activity it reads here is cached under the old parent, hence the second version
    // step below.
    HierarchyChanged(*this, HierarchyChange::Leaving);
    parent = newParent;
    ++hierarchyVersion; // before anything reads the activity through the new parent
    transform->InvalidateWorld();
    (parent ? parent->children : scene->roots).push_back(std::move(self));
    HierarchyChanged(*this, HierarchyChange::Parent);
    if (oldParent)
    {
        oldParent->transform->OnChildrenChanged();
    }
    transform->OnParentChanged();
    if (parent)
    {
        parent->transform->OnChildrenChanged();
    }
    // An active object moved under an inactive parent goes from true to false and is deactivated;
    // moved between two active parents, it gets neither call.
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
    {
        nowActive ? scene->Activated(*this) : scene->Deactivated(*this);
    }
}

int GameObject::SiblingIndex() const
{
    const auto& list = parent ? parent->children : scene->roots;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (list[i].get() == this)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto& list = parent ? parent->children : scene->roots;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to)
    {
        return;
    }
    auto first = list.begin();
    // Rotating shifts only the entries between the two places. In A B C D, moving index 1 to 3
    // gives A C D B; moving index 3 to 1 gives A D B C.
    if (from < to)
    {
        std::rotate(first + from, first + from + 1, first + to + 1);
    }
    else
    {
        std::rotate(first + to, first + from, first + from + 1);
    }
    HierarchyChanged(*this, HierarchyChange::Order);
    if (parent)
    {
        parent->transform->OnChildrenChanged();
    }
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>((parent ? parent->children : scene->roots).size()) - 1);
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
    {
        return;
    }
    bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    // Must come between the two activity reads: without the version step, the second would return
    // the cached old value.
    HierarchyChanged(*this, HierarchyChange::Activation);
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
    {
        nowActive ? scene->Activated(*this) : scene->Deactivated(*this);
    }
    // The parent's set of shown children changed (layout groups lay out again).
    if (parent && IsAlive())
    {
        parent->transform->OnChildrenChanged();
    }
}

std::vector<Component*> GameObject::Components() const
{
    std::vector<Component*> out;
    for (const auto& c : components)
    {
        if (c->IsAlive())
        {
            out.push_back(c.get());
        }
    }
    return out;
}

Component& GameObject::AttachSilently(std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.owner = this;
    // The first Transform attached becomes the object's transform; later ones do not replace it.
    if (!transform)
    {
        transform = dynamic_cast<Transform*>(&c);
    }
    components.push_back(std::move(component));
    // Follows the insertion, so a lookup made by the listener refills with the new component in
    // it.
    ComponentsChanged();
    scene->Register(c);
    return c;
}

Component& GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& c = AttachSilently(std::move(component));
    scene->ComponentAdded(c);
    return c;
}

} // namespace Engine
