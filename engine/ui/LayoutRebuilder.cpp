#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine
{
namespace
{

std::vector<Ref<RectTransform>>& Pending()
{
    static std::vector<Ref<RectTransform>> pending;
    return pending;
}

RectTransform* currentRoot = nullptr;

struct Waiting
{
    Ref<Component> owner;
    ILayoutWaiter* waiter;
    const RectTransform* rect; // the owner's, alive while it is
    std::uint32_t stamp;       // rect's world stamp when it was last found out of sight
    std::uint64_t hierarchy;   // the hierarchy's version then
};

std::vector<Waiting>& WaitingList()
{
    static std::vector<Waiting> waiting;
    return waiting;
}

void SettleWaiting()
{
    auto& waiting = WaitingList();
    // Nothing moved, turned, resized or changed place in any hierarchy: every waiter is where it was.
    static std::uint64_t transforms = 0;
    static std::uint64_t hierarchy = 0;
    if (waiting.empty() || (transforms == Transform::Version() && hierarchy == GameObject::HierarchyVersion()))
    {
        return;
    }
    transforms = Transform::Version();
    hierarchy = GameObject::HierarchyVersion();
    const std::size_t count = waiting.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        Waiting entry = waiting[i];
        if (!entry.owner)
        {
            continue;
        }
        // Nothing above it changed: it is still where it was found out of sight.
        if (entry.stamp != entry.rect->NoteWorldStamp() || entry.hierarchy != hierarchy)
        {
            if (entry.waiter->SettleIfInSight())
            {
                continue;
            }
            entry.stamp = entry.rect->NoteWorldStamp();
            entry.hierarchy = hierarchy;
        }
        waiting[kept++] = entry;
    }
    for (std::size_t i = count; i < waiting.size(); ++i) // began waiting while others settled
    {
        waiting[kept++] = waiting[i];
    }
    waiting.resize(kept);
}

template <class T> bool HasEnabled(const GameObject& object)
{
    const auto found = object.ComponentsOf<T>();
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        if (found.OwnerAt(i)->IsActiveAndEnabled())
        {
            return true;
        }
    }
    return false;
}

bool HasEnabledLayoutGroup(const RectTransform& rect)
{
    return HasEnabled<ILayoutGroup>(rect.GetGameObject());
}

bool ParentHasEnabledLayoutGroup(const RectTransform& rect)
{
    const RectTransform* parent = rect.ParentRectTransform();
    return parent && HasEnabledLayoutGroup(*parent);
}

enum class Axis
{
    Horizontal,
    Vertical,
};

// Calls f on each shown child with a rect transform, in sibling order.
template <class F> void ForEachActiveRectChild(const RectTransform& rect, F&& f)
{
    const GameObject& object = rect.GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        GameObject& child = object.ChildAt(i);
        if (child.ActiveSelf() && child.IsAlive())
        {
            if (RectTransform* childRect = RectTransform::Of(child.GetTransform()))
            {
                f(*childRect);
            }
        }
    }
}

LayoutInputs InputsOf(const RectTransform& rect, Axis axis)
{
    const auto a = axis == Axis::Horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    return {LayoutUtility::GetMinSize(rect, a), LayoutUtility::GetPreferredSize(rect, a),
            LayoutUtility::GetFlexibleSize(rect, a)};
}

// Children before parents: a parent's sizes sum its children's.
void CalculateInputs(RectTransform& rect, Axis axis)
{
    const GameObject& object = rect.GetGameObject();
    const auto elements = object.ComponentsOf<ILayoutElement>();
    if (elements.empty() && !object.GetComponent<ILayoutGroup>())
    {
        return; // nothing here depends on what lies below; deeper controllers are their own roots
    }
    ForEachActiveRectChild(rect, [axis](RectTransform& child) { CalculateInputs(child, axis); });
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (elements.OwnerAt(i)->IsActiveAndEnabled())
        {
            axis == Axis::Horizontal ? elements[i]->CalculateLayoutInputHorizontal()
                                     : elements[i]->CalculateLayoutInputVertical();
        }
    }
    // What the group above saw, so a later rebuild from here can tell whether it must go up a level.
    const int index = axis == Axis::Horizontal ? 0 : 1;
    RectTransform::LayoutRecord& record = rect.LastLayoutInputs();
    record.inputs[index] = InputsOf(rect, axis);
    record.known[index] = true;
}

// Parents before children: a child's size comes from its parent's.
void SetLayouts(RectTransform& rect, Axis axis)
{
    const GameObject& object = rect.GetGameObject();
    const auto controllers = object.ComponentsOf<ILayoutController>();
    if (controllers.empty())
    {
        return;
    }
    const auto selfControllers = object.ComponentsOf<ILayoutSelfController>();
    const auto isSelf = [&selfControllers](const Component* owner)
    {
        for (std::size_t i = 0; i < selfControllers.size(); ++i)
        {
            if (selfControllers.OwnerAt(i) == owner)
            {
                return true;
            }
        }
        return false;
    };
    bool any = false;
    // Controllers of the object's own size first, then those placing children inside it.
    for (int self = 1; self >= 0; --self)
    {
        for (std::size_t i = 0; i < controllers.size(); ++i)
        {
            const Component* owner = controllers.OwnerAt(i);
            if (owner->IsActiveAndEnabled() && isSelf(owner) == (self == 1))
            {
                any = true;
                axis == Axis::Horizontal ? controllers[i]->SetLayoutHorizontal() : controllers[i]->SetLayoutVertical();
            }
        }
    }
    if (!any)
    {
        return;
    }
    ForEachActiveRectChild(rect, [axis](RectTransform& child) { SetLayouts(child, axis); });
}

int Depth(const RectTransform& rect)
{
    int depth = 0;
    for (const GameObject* g = rect.GetGameObject().Parent(); g; g = g->Parent())
    {
        ++depth;
    }
    return depth;
}

// The input pass over root; true when the group above it must lay out again because root's sizes changed.
bool InputsChangeForParent(RectTransform& root, Axis axis)
{
    const int index = axis == Axis::Horizontal ? 0 : 1;
    RectTransform::LayoutRecord& record = root.LastLayoutInputs();
    const bool known = record.known[index];
    const LayoutInputs before = record.inputs[index];
    record.known[index] = false;
    CalculateInputs(root, axis);
    if (!ParentHasEnabledLayoutGroup(root))
    {
        return false;
    }
    return !known || !record.known[index] || !(record.inputs[index] == before);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    if (!rect.HasGameObject() || !rect.IsAlive())
    {
        return;
    }
    // The nearest level the change affects: the rect itself when it lays out, else the group it sits in. The
    // rebuild goes further up only when the sizes that level reports change.
    RectTransform* root = nullptr;
    if (HasEnabled<ILayoutController>(rect.GetGameObject()))
    {
        root = &rect;
    }
    else if (RectTransform* parent = rect.ParentRectTransform(); parent && HasEnabledLayoutGroup(*parent))
    {
        root = parent;
    }
    if (!root)
    {
        return;
    }
    if (currentRoot && root->GetGameObject().IsChildOf(currentRoot->GetGameObject()))
    {
        return; // the passes in progress cover it
    }
    auto& pending = Pending();
    for (const Ref<RectTransform>& ref : pending)
    {
        if (ref.Raw() == root && ref)
        {
            return;
        }
    }
    pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root)
{
    RectTransform* outer = currentRoot;
    currentRoot = &root;
    CalculateInputs(root, Axis::Horizontal);
    SetLayouts(root, Axis::Horizontal);
    CalculateInputs(root, Axis::Vertical);
    SetLayouts(root, Axis::Vertical);
    currentRoot = outer;
}

void LayoutRebuilder::Rebuild(RectTransform& start)
{
    RectTransform* outer = currentRoot;
    RectTransform* root = &start;
    for (;;)
    {
        currentRoot = root;
        RectTransform* parent = root->ParentRectTransform();
        if (InputsChangeForParent(*root, Axis::Horizontal))
        {
            root = parent;
            continue;
        }
        SetLayouts(*root, Axis::Horizontal);
        if (InputsChangeForParent(*root, Axis::Vertical))
        {
            root = parent;
            continue;
        }
        SetLayouts(*root, Axis::Vertical);
        break;
    }
    currentRoot = outer;
}

void LayoutRebuilder::RebuildPending()
{
    // A few rounds settle roots dirtied by other roots' passes; a layout that keeps dirtying
    // itself is left for the next frame instead of looping forever.
    static std::vector<Ref<RectTransform>> batch;
    static std::vector<RectTransform*> roots;
    for (int round = 0; round < 4; ++round)
    {
        // Before each round: a round may have moved a waiting element into sight.
        SettleWaiting();
        if (Pending().empty())
        {
            break;
        }
        batch.clear();
        batch.swap(Pending());
        roots.clear();
        for (const auto& ref : batch)
        {
            if (RectTransform* rect = ref.Get(); rect && rect->GetGameObject().ActiveInHierarchy())
            {
                roots.push_back(rect);
            }
        }
        batch.clear();
        std::stable_sort(roots.begin(), roots.end(),
                         [](const RectTransform* a, const RectTransform* b) { return Depth(*a) < Depth(*b); });
        for (RectTransform* rect : roots)
        {
            Rebuild(*rect);
        }
    }
}

bool LayoutRebuilder::IsRebuilding()
{
    return currentRoot != nullptr;
}

int LayoutRebuilder::PendingCount()
{
    return static_cast<int>(Pending().size());
}

void LayoutRebuilder::ClearPending()
{
    Pending().clear();
    for (Waiting& waiting : WaitingList())
    {
        if (waiting.owner)
        {
            waiting.waiter->StopWaiting();
        }
    }
    WaitingList().clear();
}

void LayoutRebuilder::WaitOutOfSight(Component& owner, ILayoutWaiter& waiter, const RectTransform& rect)
{
    WaitingList().push_back(
        {Ref<Component>(&owner), &waiter, &rect, rect.NoteWorldStamp(), GameObject::HierarchyVersion()});
}

int LayoutRebuilder::WaitingCount()
{
    return static_cast<int>(WaitingList().size());
}

} // namespace Engine
