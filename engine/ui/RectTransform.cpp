#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

#include <algorithm>

namespace Engine
{

RectTransform::RectTransform(const RectTransform& other)
    : Cloneable<RectTransform, Transform>(other), anchorMin(other.anchorMin), anchorMax(other.anchorMax),
      pivot(other.pivot), anchoredPosition(other.anchoredPosition), sizeDelta(other.sizeDelta)
{
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    anchorMin = value;
    Changed();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    anchorMax = value;
    Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    anchorMin = min;
    anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vector2 value)
{
    pivot = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    anchoredPosition = value;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    sizeDelta = value;
    Changed();
}

Vector2 RectTransform::OffsetMin() const
{
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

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

Rect RectTransform::GetRect() const
{
    Vector2 parentSize = ParentLocalRect().Size();
    Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    Rect parent = ParentLocalRect();
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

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

Rect RectTransform::WorldRect() const
{
    auto corners = GetWorldCorners();
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners)
    {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

RectTransform* RectTransform::ParentRectTransform() const
{
    if (!HasGameObject())
    {
        return nullptr;
    }
    GameObject* parent = GetGameObject().Parent();
    return parent ? dynamic_cast<RectTransform*>(&parent->GetTransform()) : nullptr;
}

std::string RectTransform::ToString() const
{
    return Name() + " (RectTransform)";
}

void RectTransform::Changed()
{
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
    if (current.x != local.x || current.y != local.y)
    {
        syncing = true;
        SetLocalPosition({local.x, local.y, current.z});
        syncing = false;
    }
    Rect rect = GetRect();
    if (hasLastRect && rect == lastRect)
    {
        return;
    }
    hasLastRect = true;
    lastRect = rect;
    NotifyDimensionsChanged();
    for (GameObject* child : GetGameObject().Children())
    {
        if (auto* childRect = dynamic_cast<RectTransform*>(&child->GetTransform()))
        {
            childRect->Refresh();
        }
    }
}

void RectTransform::NotifyDimensionsChanged()
{
    for (UIBehaviour* behaviour : GetGameObject().GetComponents<UIBehaviour>())
    {
        behaviour->OnRectTransformDimensionsChange();
    }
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
    hasLastRect = false;
    Refresh();
    for (UIBehaviour* behaviour : GetGameObject().GetComponents<UIBehaviour>())
    {
        behaviour->OnTransformParentChanged();
    }
}

void RectTransform::OnChildrenChanged()
{
    if (!HasGameObject())
    {
        return;
    }
    for (UIBehaviour* behaviour : GetGameObject().GetComponents<UIBehaviour>())
    {
        behaviour->OnTransformChildrenChanged();
    }
}

} // namespace Engine
