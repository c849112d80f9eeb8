/*
 * Works out a rectangle from its parent's rectangle and pushes changes down the tree. The setters
 * store a value and invalidate the cached world data before refreshing, since the rects are cached
 * under the world stamp. A refresh writes the local position, then tells listeners and child rects
 * only if the rect differs from the last one reported. Movement of the transform itself comes the
 * other way and is turned back into an anchored position; the syncing flag keeps the two
 * directions from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

#include <algorithm>

namespace Engine
{

// The sync state, last rect, caches and layout record start afresh, so the copy's first Refresh on
// an object reports its rect as new.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform, Transform>(other), anchorMin(other.anchorMin), anchorMax(other.anchorMax),
      pivot(other.pivot), anchoredPosition(other.anchoredPosition), sizeDelta(other.sizeDelta)
{
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    if (anchorMin == value)
    {
        return;
    }
    anchorMin = value;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    if (anchorMax == value)
    {
        return;
    }
    anchorMax = value;
    Changed();
}

// Calls Changed once for both anchors, so listeners are not told of a rect with one new and one
// old anchor.
void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (anchorMin == min && anchorMax == max)
    {
        return;
    }
    anchorMin = min;
    anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vector2 value)
{
    if (pivot == value)
    {
        return;
    }
    pivot = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    if (anchoredPosition == value)
    {
        return;
    }
    anchoredPosition = value;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    if (sizeDelta == value)
    {
        return;
    }
    sizeDelta = value;
    Changed();
}

Vector2 RectTransform::OffsetMin() const
{
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0 the corners are -50 and 50; setting -30 gives offset 20, size 80 and position 10,
// so the corners become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 value)
{
    Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::One() - pivot);
    Changed();
}

Vector2 RectTransform::OffsetMax() const
{
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
}

// The mirror of SetOffsetMin: the position moves by the pivot's share of the offset, which keeps
// the lower-left corner where it was.
void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
    Changed();
}

Rect RectTransform::ParentLocalRect() const
{
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect();
}

// The anchors' span of the parent plus sizeDelta, placed so that the pivot is at the origin. A
// parent 800 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5 give width 780 from x -390. Without
// a parent rect the span counts as zero.
Rect RectTransform::GetRect() const
{
    if (rectStamp == WorldStamp())
    {
        return cachedRect;
    }
    Vector2 parentSize = ParentLocalRect().Size();
    Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    cachedRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    rectStamp = WorldStamp();
    NoteCached();
    return cachedRect;
}

// The point in the parent's local space that anchoredPosition is measured from: the pivot's
// fraction of the way between the anchors.
Vector2 RectTransform::AnchorReference() const
{
    Rect parent = ParentLocalRect();
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

// Solves GetRect's sum for sizeDelta: for size 300 in a parent of 800 with anchors 0.25 to 0.75,
// it is 300 - 400 = -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Vector2 parentSize = ParentLocalRect().Size();
    Set(sizeDelta, axis, size - Get(parentSize, axis) * (Get(anchorMax, axis) - Get(anchorMin, axis)));
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Set(anchorMin, axis, anchor);
    Set(anchorMax, axis, anchor);
    Set(sizeDelta, axis, size);
    float p = Get(pivot, axis);
    // The position is that of the pivot, not the edge. From the right with inset 10, size 100 and
    // pivot 0.5 it is -60, which puts the right edge at -10.
    Set(anchoredPosition, axis, fromEnd ? -inset - size * (1 - p) : inset + size * p);
    Changed();
}

void RectTransform::FillParent()
{
    anchorMin = Vector2::Zero();
    anchorMax = Vector2::One();
    anchoredPosition = Vector2::Zero();
    sizeDelta = Vector2::Zero();
    Changed();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

// Takes the extremes of all four corners, since under rotation no fixed corner is the lowest or
// leftmost.
Rect RectTransform::WorldRect() const
{
    if (worldRectStamp == WorldStamp())
    {
        return cachedWorldRect;
    }
    auto corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners)
    {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    cachedWorldRect = Rect::MinMax(xMin, yMin, xMax, yMax);
    worldRectStamp = WorldStamp();
    NoteCached();
    return cachedWorldRect;
}

RectTransform* RectTransform::ParentRectTransform() const
{
    if (!HasGameObject())
    {
        return nullptr;
    }
    GameObject* parent = GetGameObject().Parent();
    return parent ? Of(parent->GetTransform()) : nullptr;
}

bool RectTransform::MovesHits() const
{
    if (!HasGameObject())
    {
        return true;
    }
    const GameObject& object = GetGameObject();
    if (object.ChildCount() > 0)
    {
        return true;
    }
    for (const Graphic* graphic : object.ComponentsOf<Graphic>())
    {
        if (graphic->RaycastTarget())
        {
            return true;
        }
    }
    return false;
}

std::string RectTransform::ToString() const
{
    return Name() + " (RectTransform)";
}

void RectTransform::Changed()
{
    InvalidateWorld();
    Refresh();
}

void RectTransform::Refresh()
{
    if (!HasGameObject())
    {
        return;
    }
    Vector2 local = AnchorReference() + anchoredPosition;
    Vector3 current = LocalPosition();
    syncedLocal = local;
    // Writing only on a difference spares needless transform changes; z is kept as it was.
    if (current.x != local.x || current.y != local.y)
    {
        syncing = true;
        SetLocalPosition({local.x, local.y, current.z});
        syncing = false;
    }
    Rect rect = GetRect();
    // Children depend on this rect alone, so an equal one ends the walk here. A pivot change
    // shifts the rect's minimum and therefore still reaches them.
    if (hasLastRect && rect == lastRect)
    {
        return;
    }
    hasLastRect = true;
    lastRect = rect;
    NotifyDimensionsChanged();
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        if (RectTransform* childRect = Of(object.ChildAt(i).GetTransform()))
        {
            childRect->Refresh();
        }
    }
}

void RectTransform::NotifyDimensionsChanged()
{
    GetGameObject().ForEachComponent<UIBehaviour>([](UIBehaviour* b) { b->OnRectTransformDimensionsChange(); });
}

void RectTransform::OnTransformChanged()
{
    if (syncing || !HasGameObject())
    {
        return;
    }
    Vector3 current = LocalPosition();
    if (current.x != syncedLocal.x || current.y != syncedLocal.y)
    {
        // Someone moved the transform itself: the anchored position follows.
        anchoredPosition = Vector2{current.x, current.y} - AnchorReference();
        syncedLocal = {current.x, current.y};
    }
}

void RectTransform::OnParentChanged()
{
    if (!HasGameObject())
    {
        return;
    }
    // Forces listeners and children to be told even if the rect under the new parent equals the
    // old one.
    hasLastRect = false;
    InvalidateWorld();
    Refresh();
    GetGameObject().ForEachComponent<UIBehaviour>([](UIBehaviour* b) { b->OnTransformParentChanged(); });
}

void RectTransform::OnChildrenChanged()
{
    if (!HasGameObject())
    {
        return;
    }
    GetGameObject().ForEachComponent<UIBehaviour>([](UIBehaviour* b) { b->OnTransformChildrenChanged(); });
}

} // namespace Engine
