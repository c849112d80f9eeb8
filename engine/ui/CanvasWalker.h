#pragma once

// Visits the interface of a scene in drawing order: canvases drawn separately sorted by their
// sorting order (ties in hierarchy order), and inside each, objects depth first with masks clipping
// their subtrees. Drawing and hit testing share it, so what is hit is what is drawn on top. What each
// canvas's tree holds is written down once and replayed until the canvas hears that its tree changed.

#include "engine/core/Rect.h"

namespace Engine
{

class Canvas;
class Graphic;
class RectTransform;
class Scene;

class CanvasWalker
{
public:
    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        virtual void BeginCanvas(Canvas&) {}
        // Every graphic visited is alive, enabled and active. rect: its rect transform, or nullptr. visible: false
        // for a mask graphic that is not shown (it still takes hits).
        virtual void VisitGraphic(Graphic& graphic, const RectTransform* rect, float alpha, bool visible) = 0;
        virtual void PushClip(const Rect& worldRect) { (void)worldRect; }
        virtual void PopClip() {}
        virtual void EndCanvas(Canvas&) {}
    };

    static void Walk(Scene& scene, Visitor& visitor);
};

} // namespace Engine
