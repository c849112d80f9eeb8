#pragma once

#include "engine/core/Vector2.h"

namespace Engine
{

class GameObject;
class Graphic;

// One graphic under a screen point; results come top-most first.
struct RaycastResult
{
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0; // of the canvas it was drawn in
    int depth = 0;        // draw position; higher is in front
    Vector2 screenPosition;

    bool IsValid() const { return gameObject != nullptr; }
};

} // namespace Engine
