/*
 * Gathers the children a group lays out, keeps the size totals reported for it, and turns
 * positions along an axis into anchored rect values. The horizontal input pass has to run first,
 * because it fills rectChildren and snapshots it in laidOutChildren. Enabled groups sit in one
 * shared registry, which CheckAllForChanges walks to compare that snapshot with the children shown
 * now. Changes only mark the group; LayoutRebuilder runs the passes later.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Engine
{
namespace
{

// Checked handles: a group freed without being disabled (its scene dropped whole) reads as gone.
std::vector<Ref<LayoutGroup>>& Registry()
{
    static std::vector<Ref<LayoutGroup>> groups;
    return groups;
}

// One enabled ignorer that says yes is enough; another that says no does not cancel it, and
// disabled ones have no say.
bool IgnoresLayout(const GameObject& object)
{
    const auto ignorers = object.ComponentsOf<ILayoutIgnorer>();
    for (std::size_t i = 0; i < ignorers.size(); ++i)
    {
        if (ignorers.OwnerAt(i)->IsActiveAndEnabled() && ignorers[i]->IgnoreLayout())
        {
            return true;
        }
    }
    return false;
}

} // namespace

// Only the settings are copied. Child lists, totals and the registered flag start fresh, so the
// copy holds no pointers to the other group's children, and its own OnEnable enters it in the
// registry; a copied true flag would make Register skip it.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other), ILayoutElement(other), ILayoutGroup(other), padding(other.padding),
      childAlignment(other.childAlignment)
{
}

void LayoutGroup::SetPadding(RectOffset value)
{
    SetProperty(padding, value);
}

void LayoutGroup::SetChildAlignment(TextAnchor value)
{
    SetProperty(childAlignment, value);
}

// The object must have a rect transform, since the pointer is dereferenced unchecked. SetDirty and
// OnDisable test for it themselves.
RectTransform& LayoutGroup::GetRect() const
{
    return *GetRectTransform();
}

// Has to apply the same filter and sibling order as CalculateLayoutInputHorizontal. If the two
// drifted apart, the comparison in CheckAllForChanges would differ on every call and keep marking
// the group.
std::vector<const RectTransform*> LayoutGroup::CurrentChildren() const
{
    std::vector<const RectTransform*> out;
    for (GameObject* child : GetGameObject().Children())
    {
        if (!child->ActiveSelf() || !child->IsAlive() || IgnoresLayout(*child))
        {
            continue;
        }
        if (const RectTransform* rect = RectTransform::Of(child->GetTransform()))
        {
            out.push_back(rect);
        }
    }
    return out;
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    rectChildren.clear();
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        GameObject& child = object.ChildAt(i);
        if (child.ActiveSelf() && child.IsAlive() && !IgnoresLayout(child))
        {
            if (RectTransform* rect = RectTransform::Of(child.GetTransform()))
            {
                rectChildren.push_back(rect);
            }
        }
    }
    // The snapshot is taken even when the list is empty, so a group without shown children also
    // compares as unchanged afterwards.
    laidOutChildren.assign(rectChildren.begin(), rectChildren.end());
}

void LayoutGroup::SetLayoutInputForAxis(float totalMinSize, float totalPreferredSize, float totalFlexibleSize,
                                        Axis axis)
{
    int i = Index(axis);
    totalMin[i] = totalMinSize;
    totalPreferred[i] = totalPreferredSize;
    totalFlexible[i] = totalFlexibleSize;
}

float LayoutGroup::GetAlignmentOnAxis(Axis axis) const
{
    return axis == Axis::Horizontal ? HorizontalAlignment(childAlignment) : VerticalAlignment(childAlignment);
}

// With a width of 200, content of 100, padding.left 10 and 20 of horizontal padding in all, the
// surplus is 80; an alignment of 0.5 starts the content at 10 + 40 = 50. Content that is too large
// gives a negative surplus, which moves the start back by the same fraction.
float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const
{
    float required =
        requiredSpaceWithoutPadding + (axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical());
    float available = RectTransform::Get(GetRect().Size(), axis);
    float surplus = available - required;
    return (axis == Axis::Horizontal ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) const
{
    SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) const
{
    SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, Axis axis, float pos, float scaleFactor) const
{
    // The size passed on is the child's current size delta along this axis, so it is written back
    // unchanged.
    SetChildAlongAxisWithScale(child, axis, pos, RectTransform::Get(child.SizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, Axis axis, float pos, float size,
                                             float scaleFactor) const
{
    // Top-left anchors: positions count right and down from the group's top-left corner.
    child.SetAnchors({0, 1}, {0, 1});
    // Both vectors are read whole and changed in one component, so what the pass for the other
    // axis wrote stays in place.
    Vector2 sizeDelta = child.SizeDelta();
    RectTransform::Set(sizeDelta, axis, size);
    Vector2 anchored = child.AnchoredPosition();
    float pivot = RectTransform::Get(child.Pivot(), axis);
    // The anchored position locates the pivot, so the distance from the edge to the pivot is
    // added. For pos 10, size 100, pivot 0.25 and scale 1, horizontal gives 10 + 25 = 35. Vertical
    // gives -10 - 75 = -85, because y grows upward and the pivot is measured from the bottom. The
    // scale enters only here; the size delta stays unscaled.
    RectTransform::Set(anchored, axis,
                       axis == Axis::Horizontal ? pos + size * pivot * scaleFactor
                                                : -pos - size * (1 - pivot) * scaleFactor);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

// Looks at the direct parent only; a group further up does not count.
bool LayoutGroup::IsRootLayoutGroup() const
{
    GameObject* parent = GetGameObject().Parent();
    return !parent || parent->GetComponent<ILayoutGroup>() == nullptr;
}

void LayoutGroup::SetDirty()
{
    if (!IsActive())
    {
        return;
    }
    if (RectTransform* rect = GetRectTransform())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::Register()
{
    // The flag keeps a group from being listed twice when this runs again.
    if (!registered)
    {
        Registry().emplace_back(this);
        registered = true;
    }
}

void LayoutGroup::Unregister()
{
    if (registered)
    {
        auto& groups = Registry();
        // The same sweep drops handles whose group is gone, so such entries do not pile up.
        groups.erase(std::remove_if(groups.begin(), groups.end(),
                                    [this](const Ref<LayoutGroup>& g) { return g.Raw() == this || !g; }),
                     groups.end());
        registered = false;
    }
}

void LayoutGroup::OnEnable()
{
    Register();
    // An empty snapshot differs from any shown children, so CheckAllForChanges keeps marking the
    // group until a horizontal input pass refills it.
    laidOutChildren.clear();
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    Unregister();
    if (RectTransform* rect = GetRectTransform())
    {
        // Marks directly, so the request does not hang on the IsActive test in SetDirty. If no
        // other enabled controller is left on the object, the rebuilder picks the parent's group
        // instead.
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::OnDestroy()
{
    // Does nothing when OnDisable has already removed the group.
    Unregister();
}

void LayoutGroup::OnRectTransformDimensionsChange()
{
    // Inner groups are sized by the group above them, whose passes reach them anyway.
    if (IsRootLayoutGroup())
    {
        SetDirty();
    }
}

void LayoutGroup::OnTransformChildrenChanged()
{
    SetDirty();
}

void LayoutGroup::CheckAllForChanges()
{
    // Iterates over a copy, so the loop stays valid even if the registry changes meanwhile.
    std::vector<Ref<LayoutGroup>> groups = Registry();
    for (const Ref<LayoutGroup>& ref : groups)
    {
        LayoutGroup* group = ref.Get();
        // Order counts too: swapped siblings make the lists differ. Repeated marks are harmless,
        // since the rebuilder keeps one pending entry per root.
        if (group && group->IsActive() && group->CurrentChildren() != group->laidOutChildren)
        {
            group->SetDirty();
        }
    }
}

} // namespace Engine
