/*
 * Keeps a graphic's mesh and draw commands up to date and decides whether a point hits it. Setters
 * and layout callbacks only set dirty marks. The work happens when DrawCommands is called: it
 * compares those marks, the transform's stamp and the context with the last draw, then runs Draw,
 * which takes the mesh from Mesh and hands it to DrawMesh for conversion to screen pixels. Raycast
 * stands apart from this and walks up the parents on every call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"

#include <algorithm>

namespace Engine
{

// The mesh, the kept commands and the cached canvas are left at their initial values, so a copy
// starts dirty and looks up its own canvas.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), color(other.color), raycastTarget(other.raycastTarget), canvasColor(other.canvasColor)
{
}

void Graphic::SetColor(Color value)
{
    if (color != value)
    {
        color = value;
        SetVerticesDirty();
    }
}

void Graphic::SetCanvasColor(Color value)
{
    if (canvasColor != value)
    {
        // The tint is multiplied in while drawing, so the mesh stays valid and only the commands
        // are redone.
        canvasColor = value;
        drawDirty = true;
    }
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha)
{
    // Without useAlpha the current tint's alpha is kept and only red, green and blue change.
    SetCanvasColor(useAlpha ? target : Color{target.r, target.g, target.b, canvasColor.a});
}

const TextureData& Graphic::WhiteTexture()
{
    return SpriteFactory::White()->Texture();
}

void Graphic::SetLayoutDirty()
{
    if (RectTransform* rect = GetRectTransform(); rect && GetGameObject().ActiveInHierarchy())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange()
{
    SetVerticesDirty();
    // The mesh must follow the new rect in any case, but a size set by a running rebuild must not
    // request another one.
    if (!LayoutRebuilder::IsRebuilding())
    {
        SetLayoutDirty();
    }
}

Canvas* Graphic::GetCanvas() const
{
    // A null result is cached as well, so a graphic without a canvas does not search again until
    // the hierarchy version moves.
    if (canvasFoundAt != GameObject::HierarchyVersion())
    {
        canvas = GetComponentInParent<Canvas>(true);
        canvasFoundAt = GameObject::HierarchyVersion();
    }
    return canvas;
}

Rect Graphic::GetPixelAdjustedRect() const
{
    RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect();
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    if (!IsActiveAndEnabled())
    {
        return false;
    }
    // Lives outside the loop because one group that ignores its parents silences the groups of all
    // further ancestors. That group itself is still asked, and so are filters that are not groups.
    bool ignoreGroups = false;
    for (const GameObject* g = &GetGameObject(); g; g = g->Parent())
    {
        bool lastLevel = false;
        for (Canvas* canvas : g->ComponentsOf<Canvas>())
        {
            if (canvas->Enabled() && canvas->OverrideSorting())
            {
                lastLevel = true; // a canvas drawn on its own is not clipped by what lies above it
            }
        }
        const auto filters = g->ComponentsOf<ICanvasRaycastFilter>();
        const auto groups = g->ComponentsOf<CanvasGroup>();
        for (std::size_t i = 0; i < filters.size(); ++i)
        {
            const Component* component = filters.OwnerAt(i);
            if (!component->IsActiveAndEnabled())
            {
                continue;
            }
            const CanvasGroup* group = nullptr;
            for (CanvasGroup* candidate : groups)
            {
                // Filters and groups come from separate lists, so comparing component addresses
                // tells whether this filter is a canvas group.
                if (static_cast<const Component*>(candidate) == component)
                {
                    group = candidate;
                }
            }
            if (group)
            {
                if (ignoreGroups)
                {
                    continue;
                }
                if (group->IgnoreParentGroups())
                {
                    ignoreGroups = true;
                }
            }
            if (!filters[i]->IsRaycastLocationValid(screenPoint))
            {
                return false;
            }
        }
        // Checked after the filters, so those on the canvas's own object still count and only its
        // ancestors are skipped.
        if (lastLevel)
        {
            break;
        }
    }
    return true;
}

const VertexHelper& Graphic::Mesh()
{
    Rect rect = GetPixelAdjustedRect();
    if (verticesDirty || rect != meshRect)
    {
        mesh.Clear();
        OnPopulateMesh(mesh);
        meshRect = rect;
        // Cleared after the fill, so a mark set from inside OnPopulateMesh is lost.
        verticesDirty = false;
    }
    return mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vh)
{
    Rect r = GetPixelAdjustedRect();
    // Corners run bottom left, top left, top right, bottom right, and the two triangles share the
    // diagonal from 0 to 2.
    vh.AddVert({r.XMin(), r.YMin(), 0}, color, {0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, color, {0, 1});
    vh.AddVert({r.XMax(), r.YMax(), 0}, color, {1, 1});
    vh.AddVert({r.XMax(), r.YMin(), 0}, color, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::Draw(DrawList& list, const GraphicDrawContext& context)
{
    Color tint = canvasColor;
    // Works on a copy, so the group alpha never builds up in canvasColor: a tint alpha of 0.5
    // under a context alpha of 0.5 draws at 0.25 every time.
    tint.a *= context.alpha;
    DrawMesh(list, context, Mesh(), tint);
}

const DrawList& Graphic::DrawCommands(const GraphicDrawContext& context)
{
    // Everything the commands are worked out from in world space moves the transform's stamp (any parent's move,
    // scale or rect change included); the rest marks the graphic dirty.
    const std::uint32_t stamp = GetTransform().NoteWorldStamp();
    if (drawDirty || stamp != drawnStamp || drawnGeneration != redrawGeneration ||
        context.alpha != drawnContext.alpha || context.screenHeight != drawnContext.screenHeight)
    {
        drawn.Clear();
        Draw(drawn, context);
        drawn.Seal();
        drawDirty = false;
        drawnStamp = stamp;
        drawnGeneration = redrawGeneration;
        drawnContext = context;
    }
    return drawn;
}

void Graphic::DrawMesh(DrawList& list, const GraphicDrawContext& context, const VertexHelper& vh, Color tint) const
{
    const auto& vertices = vh.Vertices();
    const auto& indices = vh.Indices();
    if (indices.empty() || tint.a <= 0)
    {
        return;
    }
    const RectTransform* rect = GetRectTransform();
    const Transform& transform = rect ? static_cast<const Transform&>(*rect) : GetTransform();
    // Scratch kept across graphics and frames: drawing allocates nothing once it has seen the largest mesh.
    static std::vector<Vertex> screen;
    static std::vector<Vertex> triangles;
    // Both buffers are shared by all graphics, so two calls must not overlap.
    screen.clear();
    for (const UIVertex& v : vertices)
    {
        Vector3 world = transform.TransformPoint(v.position);
        // Flips y and v together: at a screen height of 1080, world y 100 becomes 980, and v 1 at
        // the top becomes 0.
        screen.push_back({world.x, context.screenHeight - world.y, Multiply(v.color, tint), v.uv.x, 1 - v.uv.y});
    }
    const TextureData* texture = MainTexture();
    if (texture && texture->id == 0)
    {
        // Texture id 0 counts as untextured, which lets such a quad take the rectangle path below.
        texture = nullptr;
    }
    // One untextured quad lying square on the screen is just a rectangle.
    if (!texture && screen.size() == 4 && indices.size() == 6)
    {
        float xMin = screen[0].x, xMax = screen[0].x, yMin = screen[0].y, yMax = screen[0].y;
        for (const Vertex& v : screen)
        {
            xMin = std::min(xMin, v.x);
            xMax = std::max(xMax, v.x);
            yMin = std::min(yMin, v.y);
            yMax = std::max(yMax, v.y);
        }
        bool square = true;
        for (const Vertex& v : screen)
        {
            // Each corner must lie exactly on the bounds and share one colour; a tilted quad or a
            // gradient fails and goes out as triangles.
            square =
                square && (v.x == xMin || v.x == xMax) && (v.y == yMin || v.y == yMax) && v.color == screen[0].color;
        }
        if (square)
        {
            if (xMax > xMin && yMax > yMin && screen[0].color.a > 0)
            {
                list.FillRect({xMin, yMin, xMax - xMin, yMax - yMin}, screen[0].color);
            }
            // Returns even when nothing was filled, so an empty or fully transparent quad adds no
            // commands.
            return;
        }
    }
    triangles.clear();
    for (int index : indices)
    {
        // Expands the indices into a plain vertex list: the default quad's 4 vertices become 6.
        triangles.push_back(screen[static_cast<size_t>(index)]);
    }
    list.Triangles(triangles.data(), triangles.size(), texture);
}

} // namespace Engine
