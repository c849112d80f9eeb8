/*
 * Turns local position, z rotation and scale into world values by climbing the parent chain, and
 * world points back into local ones. Each setter stores its value, moves the stamps on through
 * InvalidateWorld, then calls the OnTransformChanged hook. World scale and the last inverse-mapped
 * point are kept under the worldStamp they were worked out at and hold only while it stands.
 * Whoever keeps such a result calls NoteCached, whose marks let InvalidateStamps skip subtrees
 * that keep nothing.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/TypeName.h"

#include <cmath>
#include <cstring>

namespace Engine
{

namespace
{
Vector3 Rotated(Vector3 v, float degrees)
{
    if (degrees == 0)
    {
        return v;
    }
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    // Counter-clockwise for positive degrees: (1, 0) turned by 90 gives about (0, 1). z passes
    // through.
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Bit for bit, so a kept result is only ever the one the same input would give (-0 is not 0 here).
bool SameBits(Vector3 a, Vector3 b)
{
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}

// An axis scaled to 0 cannot be undone; 0 here keeps infinities and NaN out of the local point.
float SafeInverse(float v)
{
    return v != 0 ? 1.0f / v : 0.0f;
}
} // namespace

void Transform::SetLocalPosition(Vector3 value)
{
    localPosition = value;
    InvalidateWorld();
    OnTransformChanged();
}

void Transform::SetLocalRotation(float degrees)
{
    localRotation = degrees;
    InvalidateWorld();
    OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 value)
{
    localScale = value;
    InvalidateWorld();
    OnTransformChanged();
}

void Transform::InvalidateWorld()
{
    // The shared counters move once per change; only the stamps are passed down to the children.
    ++version;
    if (MovesHits())
    {
        ++hitVersion;
    }
    InvalidateStamps();
}

void Transform::InvalidateStamps()
{
    ++worldStamp;
    // Nothing below keeps results unless this one is marked as holding some.
    if (!holdsCaches)
    {
        return;
    }
    // Cleared before going down, so the next kept result marks the chain afresh.
    holdsCaches = false;
    if (!HasGameObject())
    {
        return;
    }
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        object.ChildAt(i).GetTransform().InvalidateStamps();
    }
}

void Transform::NoteCached() const
{
    // Stops at the first marked transform, since marking it has already marked those above.
    for (const Transform* t = this; t && !t->holdsCaches; t = t->Parent())
    {
        t->holdsCaches = true;
    }
}

Transform* Transform::Parent() const
{
    return HasGameObject() && GetGameObject().Parent() ? &GetGameObject().Parent()->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Scale, then turn, then move: (1, 0) with scale 2, rotation 90 and position (5, 0) gives
    // about (5, 2).
    Vector3 inParent = localPosition + Rotated(Vector3::Scale(localScale, local), localRotation);
    const Transform* p = Parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    if (inverseStamp == worldStamp && SameBits(inverseWorld, world))
    {
        return inverseLocal;
    }
    const Transform* p = Parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    // Undoes TransformPoint's steps backwards: (5, 2) becomes (0, 2), then (2, 0), then (1, 0).
    Vector3 v = Rotated(inParent - localPosition, -localRotation);
    inverseLocal = {v.x * SafeInverse(localScale.x), v.y * SafeInverse(localScale.y), v.z * SafeInverse(localScale.z)};
    inverseWorld = world;
    inverseStamp = worldStamp;
    NoteCached();
    return inverseLocal;
}

Vector3 Transform::Position() const
{
    const Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world)
{
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::Rotation() const
{
    // Angles are summed without wrapping: 200 under a parent at 200 gives 400.
    const Transform* p = Parent();
    return localRotation + (p ? p->Rotation() : 0.0f);
}

Vector3 Transform::LossyScale() const
{
    if (lossyScaleStamp != worldStamp)
    {
        const Transform* p = Parent();
        lossyScale = p ? Vector3::Scale(localScale, p->LossyScale()) : localScale;
        lossyScaleStamp = worldStamp;
        NoteCached();
    }
    return lossyScale;
}

std::string Transform::ToString() const
{
    return Name() + " (" + TypeName(typeid(*this)) + ")";
}

} // namespace Engine
