#pragma once

// The transform of interface objects: a rectangle placed in its parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot from the
// anchor point) and a size delta (size beyond the anchors' span). y grows upwards, as in world space.
// The local position of the underlying Transform is kept in step: setting it moves the anchored
// position, and a change of the parent's rect moves the children.

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine
{

// What one object reports to the layout group above it along one axis.
struct LayoutInputs
{
    float min = 0, preferred = 0, flexible = 0;
    bool operator==(const LayoutInputs&) const = default;
};

class RectTransform : public Cloneable<RectTransform, Transform>
{
public:
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom,
    };

    RectTransform() { isRect = true; }
    RectTransform(const RectTransform& other);

    // The transform as a rect transform, or nullptr.
    static RectTransform* Of(Transform& transform)
    {
        return transform.IsRectTransform() ? static_cast<RectTransform*>(&transform) : nullptr;
    }
    static const RectTransform* Of(const Transform& transform)
    {
        return transform.IsRectTransform() ? static_cast<const RectTransform*>(&transform) : nullptr;
    }

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors spanning the whole parent, no offsets: the rect fills its parent.
    void FillParent();

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world-space box around the corners.
    Rect WorldRect() const;

    RectTransform* ParentRectTransform() const;

    std::string ToString() const override;

    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    // Brings the local position, and the children, in step with the parent's current rect. Runs
    // by itself on every change; the canvas calls it when the screen size changes.
    void Refresh();

    static float Get(Vector2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
    static void Set(Vector2& v, Axis axis, float value) { (axis == Axis::Horizontal ? v.x : v.y) = value; }

    // What this object last reported to the layout group above it, per axis; kept by the layout passes.
    struct LayoutRecord
    {
        LayoutInputs inputs[2];
        bool known[2] = {false, false};
    };
    LayoutRecord& LastLayoutInputs() { return layoutRecord; }

protected:
    // A leaf without a graphic that takes hits moves nothing a pointer can hit (a text whose digits change its width).
    bool MovesHits() const override;

private:
    Rect ParentLocalRect() const;
    Vector2 AnchorReference() const;
    void Changed();
    void NotifyDimensionsChanged();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    bool syncing = false;
    Vector2 syncedLocal; // the local position last written from the anchored position
    Rect lastRect;       // to tell children and listeners only of real changes
    bool hasLastRect = false;

    LayoutRecord layoutRecord; // not copied

    // The rect and the world box, kept under the world stamp they were worked out at.
    mutable std::uint32_t rectStamp = 0;
    mutable Rect cachedRect;
    mutable std::uint32_t worldRectStamp = 0;
    mutable Rect cachedWorldRect;
};

} // namespace Engine
