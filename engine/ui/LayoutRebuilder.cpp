#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"

#include <algorithm>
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

bool Enabled(const void* element, const Component* component)
{
    return element && (!component || component->IsActiveAndEnabled());
}

template <class T> std::vector<T*> EnabledComponents(const GameObject& object)
{
    std::vector<T*> out;
    for (T* t : object.GetComponents<T>())
    {
        if (Enabled(t, dynamic_cast<const Component*>(t)))
        {
            out.push_back(t);
        }
    }
    return out;
}

bool HasEnabledLayoutGroup(const RectTransform& rect)
{
    return !EnabledComponents<ILayoutGroup>(rect.GetGameObject()).empty();
}

std::vector<RectTransform*> ActiveRectChildren(const RectTransform& rect)
{
    std::vector<RectTransform*> out;
    for (GameObject* child : rect.GetGameObject().Children())
    {
        if (child->ActiveSelf() && child->IsAlive())
        {
            if (auto* childRect = dynamic_cast<RectTransform*>(&child->GetTransform()))
            {
                out.push_back(childRect);
            }
        }
    }
    return out;
}

enum class Axis
{
    Horizontal,
    Vertical,
};

// Children before parents: a parent's sizes sum its children's.
void CalculateInputs(RectTransform& rect, Axis axis)
{
    auto elements = EnabledComponents<ILayoutElement>(rect.GetGameObject());
    if (elements.empty() && rect.GetGameObject().GetComponent<ILayoutGroup>() == nullptr)
    {
        return; // nothing here depends on what lies below; deeper controllers are their own roots
    }
    for (RectTransform* child : ActiveRectChildren(rect))
    {
        CalculateInputs(*child, axis);
    }
    for (ILayoutElement* element : elements)
    {
        axis == Axis::Horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
    }
}

// Parents before children: a child's size comes from its parent's.
void SetLayouts(RectTransform& rect, Axis axis)
{
    auto controllers = EnabledComponents<ILayoutController>(rect.GetGameObject());
    if (controllers.empty())
    {
        return;
    }
    auto apply = [axis](ILayoutController* c)
    { axis == Axis::Horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical(); };
    // Controllers of the object's own size first, then those placing children inside it.
    for (ILayoutController* controller : controllers)
    {
        if (dynamic_cast<ILayoutSelfController*>(controller))
        {
            apply(controller);
        }
    }
    for (ILayoutController* controller : controllers)
    {
        if (!dynamic_cast<ILayoutSelfController*>(controller))
        {
            apply(controller);
        }
    }
    for (RectTransform* child : ActiveRectChildren(rect))
    {
        SetLayouts(*child, axis);
    }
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

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    if (!rect.HasGameObject() || !rect.IsAlive())
    {
        return;
    }
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.ParentRectTransform(); parent && HasEnabledLayoutGroup(*parent);
         parent = parent->ParentRectTransform())
    {
        root = parent;
    }
    if (root == &rect && EnabledComponents<ILayoutController>(rect.GetGameObject()).empty())
    {
        return;
    }
    if (root == currentRoot)
    {
        return; // the passes in progress cover it
    }
    auto& pending = Pending();
    if (std::find(pending.begin(), pending.end(), root) == pending.end())
    {
        pending.emplace_back(root);
    }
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

void LayoutRebuilder::RebuildPending()
{
    // A few rounds settle roots dirtied by other roots' passes; a layout that keeps dirtying
    // itself is left for the next frame instead of looping forever.
    for (int round = 0; round < 4 && !Pending().empty(); ++round)
    {
        std::vector<Ref<RectTransform>> batch;
        batch.swap(Pending());
        std::vector<RectTransform*> roots;
        for (const auto& ref : batch)
        {
            if (RectTransform* rect = ref.Get(); rect && rect->GetGameObject().ActiveInHierarchy())
            {
                roots.push_back(rect);
            }
        }
        std::stable_sort(roots.begin(), roots.end(),
                         [](const RectTransform* a, const RectTransform* b) { return Depth(*a) < Depth(*b); });
        for (RectTransform* rect : roots)
        {
            ForceRebuildLayoutImmediate(*rect);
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
}

} // namespace Engine
