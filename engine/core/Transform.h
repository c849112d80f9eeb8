#pragma once

// The component every game object has: local position, rotation about z (degrees) and scale.
// Interface rect transforms derive from it.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <string>

namespace Engine
{

class Transform : public Component
{
public:
    Transform() = default;
    // A copy keeps the local values, none of what was worked out from the original's chain.
    Transform(const Transform& other)
        : Component(other), isRect(other.isRect), localPosition(other.localPosition),
          localRotation(other.localRotation), localScale(other.localScale)
    {
    }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    // World space, through every parent.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    // Counts every change of a local position, rotation, scale or rect and of parenting, in any scene.
    static std::uint64_t Version() { return version; }
    // The same changes less those a derived transform says move nothing a pointer can hit (see MovesHits).
    static std::uint64_t HitVersion() { return hitVersion; }
    // This transform and everything below it moved: what was worked out in world space is stale.
    void InvalidateWorld();

    // For a cache of something worked out from this transform's place in the world (kept outside it): a stamp that
    // moves on whenever this transform or one above it moves, turns, scales or changes its rect.
    std::uint32_t NoteWorldStamp() const
    {
        NoteCached();
        return worldStamp;
    }

    // Set by the interface's rect transform, so finding one needs no cast.
    bool IsRectTransform() const { return isRect; }

    // "Name (Transform)": for log lines.
    virtual std::string ToString() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Transform>(*this); }

    // Hooks for derived transforms (layout marks itself dirty on these).
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {} // a child was added, removed, shown, hidden or moved among its siblings

protected:
    // Derived transforms keep what they work out from the chain above them (rects, world boxes) under the stamp
    // it was worked out at; InvalidateWorld moves the stamp on here and below. NoteCached marks the chain up to
    // the root as holding such results, so an invalidation only walks down where something is kept.
    std::uint32_t WorldStamp() const { return worldStamp; }
    void NoteCached() const;
    // Whether a change of this transform's place can move something a pointer hits; a plain transform cannot tell.
    virtual bool MovesHits() const { return true; }

    bool isRect = false;

private:
    void InvalidateStamps();

    static inline std::uint64_t version = 1;
    static inline std::uint64_t hitVersion = 1;
    mutable std::uint32_t worldStamp = 1;
    mutable std::uint32_t lossyScaleStamp = 0;
    mutable Vector3 lossyScale;
    // The last world point brought into local space: hit tests ask every graphic under a canvas about the same
    // point, and each asks its whole parent chain.
    mutable std::uint32_t inverseStamp = 0;
    mutable Vector3 inverseWorld;
    mutable Vector3 inverseLocal;
    mutable bool holdsCaches = false;
    Vector3 localPosition;
    float localRotation = 0;
    Vector3 localScale = Vector3::One();
};

} // namespace Engine
