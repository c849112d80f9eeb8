#pragma once

// The component every game object has: local position, rotation about z (degrees) and scale.
// Interface rect transforms derive from it.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Engine
{

class Transform : public Component
{
public:
    Transform() = default;
    Transform(const Transform&) = default;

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

    // "Name (Transform)": for log lines.
    virtual std::string ToString() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Transform>(*this); }

    // Hooks for derived transforms (layout marks itself dirty on these).
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {} // a child was added, removed or moved among its siblings

private:
    Vector3 localPosition;
    float localRotation = 0;
    Vector3 localScale = Vector3::One();
};

} // namespace Engine
