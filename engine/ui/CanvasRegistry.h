#pragma once

// The enabled canvases of each scene, known from their own enable, disable and destruction instead of searched
// for. It also hears where the hierarchy changes (GameObject's listener), and tells the one canvas whose drawn
// tree changed, so a walk writes down again only that canvas's part.

#include <vector>

namespace Engine
{

class Canvas;
class GameObject;
class Scene;

class CanvasRegistry
{
public:
    static void Register(Canvas& canvas, Scene& scene);
    // Safe on a canvas never registered, and from its destructor (the object it was on is not read).
    static void Unregister(Canvas& canvas);

    // The registered canvases of the scene in hierarchy order.
    static const std::vector<Canvas*>& Active(const Scene& scene);
    // Those drawn in a batch of their own (roots, and nested ones overriding the sorting), in drawing order: by
    // sorting order, ties in hierarchy order.
    static const std::vector<Canvas*>& Batches(const Scene& scene);

    // A canvas's sorting order or override changed: the drawing order, and the tree of the canvas it draws in.
    static void SortingChanged(Canvas& canvas);

    // The canvas in whose batch the object is drawn, or nullptr (not under any enabled canvas).
    static Canvas* BatchOf(const GameObject& object);
};

} // namespace Engine
