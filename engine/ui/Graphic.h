#pragma once

// Base of everything an interface draws. A graphic fills a mesh (OnPopulateMesh, through a
// VertexHelper) in its rect's local space; the draw-list builder turns it into screen triangles, or
// into a plain rectangle when the mesh is one untextured axis-aligned quad. Graphics are what the
// event system hits: only those with raycast target set, and only where every raycast filter on
// the object and its ancestors agrees (masks, canvas groups, an image's alpha threshold).

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

#include <cstdint>

namespace Engine
{

class Canvas;
class RectTransform;

// What the draw-list builder knows while it walks a canvas.
struct GraphicDrawContext
{
    float screenHeight = 0; // to turn y-up world space into the draw list's y-down pixels
    float alpha = 1;        // combined alpha of the canvas groups above
};

class Graphic : public UIBehaviour
{
public:
    Graphic() { role = WalkRole::Graphic; }
    Graphic(const Graphic& other);

    Color GetColor() const { return color; }
    virtual void SetColor(Color value);
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value)
    {
        if (raycastTarget != value)
        {
            raycastTarget = value;
            HitStateChanged();
        }
    }
    // Counts the changes that alter what a still pointer hits while nothing moves and the hierarchy stays: a
    // graphic taking or no longer taking hits, a group blocking or no longer blocking them.
    static std::uint64_t HitStateVersion() { return hitStateVersion; }
    static void HitStateChanged() { ++hitStateVersion; }

    // The tint a selectable puts on its target graphic; multiplies the colour when drawn.
    Color CanvasColor() const { return canvasColor; }
    void SetCanvasColor(Color value);
    // Selectables fade between states through this; the change is immediate.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);

    // nullptr: untextured (the default white texture).
    virtual const TextureData* MainTexture() const { return nullptr; }

    // The mesh is filled again, and the commands drawn again, before the graphic is drawn next.
    void SetVerticesDirty()
    {
        verticesDirty = true;
        drawDirty = true;
    }
    void SetLayoutDirty();
    // Graphics here have no materials: what one would change is drawn again.
    void SetMaterialDirty() { drawDirty = true; }
    void SetAllDirty();
    // The texture untextured graphics sample (white).
    static const TextureData& WhiteTexture();

    // The nearest canvas at or above the graphic; looked up again only after the hierarchy changed.
    Canvas* GetCanvas() const;
    // The local rect the mesh covers.
    Rect GetPixelAdjustedRect() const;

    // Whether a hit at screenPoint (already inside the rect) is accepted by every filter.
    virtual bool Raycast(Vector2 screenPoint) const;

    // The current mesh, refilled when something changed.
    const VertexHelper& Mesh();

    // Appends this graphic's draw commands. The default draws the mesh. What a graphic draws may depend only on
    // what marks it dirty (its mesh, colours, material), its transform chain and the context.
    virtual void Draw(DrawList& list, const GraphicDrawContext& context);
    // The commands Draw appends, kept from the last call and drawn again only when something they depend on
    // changed; for the frame's list to take in by reference.
    const DrawList& DrawCommands(const GraphicDrawContext& context);
    // Every graphic draws its commands again (text metrics changed under all of them).
    static void RedrawAll() { ++redrawGeneration; }

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override { SetAllDirty(); }

    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

protected:
    // Fill vh with the mesh in local space; the default is the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Appends the mesh as screen triangles (or one rect), with every colour times tint.
    void DrawMesh(DrawList& list, const GraphicDrawContext& context, const VertexHelper& vh, Color tint) const;
    // World (y up) to draw-list pixels (y down).
    static ScreenRect ToScreen(const Rect& world, float screenHeight)
    {
        return {world.x, screenHeight - world.YMax(), world.width, world.height};
    }

    Color color;
    bool raycastTarget = true;
    Color canvasColor;

private:
    VertexHelper mesh;
    bool verticesDirty = true;
    Rect meshRect;

    // The commands as last drawn, and what they were drawn from.
    DrawList drawn;
    bool drawDirty = true;
    std::uint32_t drawnStamp = 0;
    std::uint64_t drawnGeneration = 0;
    GraphicDrawContext drawnContext;

    mutable Canvas* canvas = nullptr;
    mutable std::uint64_t canvasFoundAt = 0; // the hierarchy version canvas was found at

    static inline std::uint64_t redrawGeneration = 0;
    static inline std::uint64_t hitStateVersion = 0;
};

} // namespace Engine
