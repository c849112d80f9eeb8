#pragma once

// A view onto the world: orthographic (a half-height in world units) or perspective (a vertical
// field of view), looking along +z from its transform's position. Screen points are pixels with the
// origin at the lower-left; their z is the distance from the camera.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/DrawList.h"

namespace Engine
{

class Camera : public Cloneable<Camera>
{
public:
    // The enabled camera marked main, else the first enabled one; nullptr without cameras.
    static Camera* Main();

    bool IsMain() const { return isMain; }
    void SetMain(bool value) { isMain = value; }
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float FieldOfView() const { return fieldOfView; } // degrees, vertical
    void SetFieldOfView(float value) { fieldOfView = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }

    float Aspect() const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // World units from the centre to the top edge at the given distance.
    float HalfHeightAt(float distance) const;

    bool isMain = true;
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Color backgroundColor{0, 0, 0, 1};
};

} // namespace Engine
