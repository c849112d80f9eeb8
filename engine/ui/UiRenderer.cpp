/*
 * Turns a scene into draw commands in two passes: world sprites are projected through the main
 * camera into triangles, then a canvas walk appends each graphic's own commands between clip
 * pushes and pops. Scene and camera coordinates grow upward while the list grows downward, so y is
 * flipped with the screen height on its way in. The clip stack and the sprite list are static and
 * reused between calls, so the code expects one build at a time.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine
{
namespace
{

// Rectangles that do not meet give an empty one instead of a negative size: x ranges 0 to 100 and
// 150 to 200 give xMin 150 and xMax 100, which is raised to 150, so the width is 0.
Rect Intersect(const Rect& a, const Rect& b)
{
    const float xMin = std::max(a.XMin(), b.XMin()), yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::min(a.XMax(), b.XMax()), yMax = std::min(a.YMax(), b.YMax());
    return Rect::MinMax(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

class DrawVisitor : public CanvasWalker::Visitor
{
public:
    DrawVisitor(DrawList& list, float screenHeight, Rect screen)
        : list(list), screenHeight(screenHeight), clips(ClipStack())
    {
        // The shared stack may still hold the last frame's entries, so it is reset to the screen
        // alone.
        clips.clear();
        clips.push_back(screen);
    }

    void VisitGraphic(Graphic& graphic, const RectTransform* rect, float alpha, bool visible) override
    {
        if (!visible)
        {
            return;
        }
        // Nothing of it can show outside the clip in force (rows scrolled away in a long list).
        if (rect)
        {
            const Rect world = rect->WorldRect();
            const Rect& clip = clips.back();
            // The comparisons are strict, so a graphic that just touches the clip's edge is still
            // drawn.
            if (world.XMin() > clip.XMax() || world.XMax() < clip.XMin() || world.YMin() > clip.YMax() ||
                world.YMax() < clip.YMin())
            {
                return;
            }
        }
        GraphicDrawContext context;
        context.screenHeight = screenHeight;
        context.alpha = alpha;
        list.Append(graphic.DrawCommands(context));
    }

    void PushClip(const Rect& worldRect) override
    {
        // The stack keeps the intersection for culling, while the list gets this rectangle alone
        // with its top edge as y: on a 1080 high screen, y 100 to 300 becomes y 780 with height
        // 200.
        clips.push_back(Intersect(clips.back(), worldRect));
        list.PushClip({worldRect.x, screenHeight - worldRect.YMax(), worldRect.width, worldRect.height});
    }

    void PopClip() override
    {
        // The screen entry stays at the bottom, so clips.back() is valid even after an extra pop.
        if (clips.size() > 1)
        {
            clips.pop_back();
        }
        list.PopClip();
    }

private:
    // One stack for every frame, so building the list does not allocate it again.
    static std::vector<Rect>& ClipStack()
    {
        static std::vector<Rect> stack;
        return stack;
    }

    DrawList& list;
    float screenHeight;
    std::vector<Rect>& clips;
};

void DrawSprites(Scene& scene, DrawList& list, float screenHeight)
{
    Camera* camera = Camera::Main();
    if (!camera || SpriteRenderer::Count() == 0)
    {
        return;
    }
    // Found again only after the hierarchy changed; a sorting order changed without that is read each frame.
    static const Scene* cachedScene = nullptr;
    static std::uint64_t cachedVersion = 0;
    static std::vector<SpriteRenderer*> renderers;
    if (cachedScene != &scene || cachedVersion != GameObject::HierarchyVersion())
    {
        renderers = scene.FindObjectsOfType<SpriteRenderer>();
        cachedScene = &scene;
        cachedVersion = GameObject::HierarchyVersion();
    }
    if (renderers.empty())
    {
        return;
    }
    // Lower orders come first and end up behind. The stable sort works on the kept vector, so
    // equal orders hold the same sequence from frame to frame.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b)
                     { return a->SortingOrder() < b->SortingOrder(); });
    for (SpriteRenderer* renderer : renderers)
    {
        const Sprite* sprite = renderer->GetSprite().get();
        if (!renderer->IsActiveAndEnabled() || !sprite || renderer->GetColor().a <= 0)
        {
            continue;
        }
        const Rect spriteRect = sprite->GetRect();
        const float ppu = sprite->PixelsPerUnit();
        const float width = spriteRect.width / ppu, height = spriteRect.height / ppu;
        // The pivot lands on the transform's origin: 200 pixels at 100 per unit is 2 units wide,
        // and a pivot x of 0.5 puts left at -1.
        const float left = -sprite->Pivot().x * width, bottom = -sprite->Pivot().y * height;
        Rect uv = sprite->OuterUV();
        float u0 = uv.XMin(), u1 = uv.XMax(), v0 = uv.YMin(), v1 = uv.YMax();
        // Flipping swaps texture edges and leaves the corners alone, so the sprite keeps its
        // place.
        if (renderer->FlipX())
        {
            std::swap(u0, u1);
        }
        if (renderer->FlipY())
        {
            std::swap(v0, v1);
        }
        const Transform& transform = renderer->GetTransform();
        auto corner = [&](float x, float y, float u, float v)
        {
            Vector3 screen = camera->WorldToScreenPoint(transform.TransformPoint({x, y, 0}));
            return Vertex{screen.x, screenHeight - screen.y, renderer->GetColor(), u, 1 - v};
        };
        Vertex bottomLeft = corner(left, bottom, u0, v0);
        Vertex topLeft = corner(left, bottom + height, u0, v1);
        Vertex topRight = corner(left + width, bottom + height, u1, v1);
        Vertex bottomRight = corner(left + width, bottom, u1, v0);
        const TextureData* texture = sprite->IsDefaultWhite() ? nullptr : &sprite->Texture();
        list.Triangles({bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft}, texture);
    }
}

} // namespace

void UiRenderer::BuildDrawList(Scene& scene, DrawList& list, float)
{
    Canvas::ForceUpdateCanvases(scene);
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    DrawSprites(scene, list, height);
    DrawVisitor visitor(list, height, Rect(0, 0, width, height));
    CanvasWalker::Walk(scene, visitor);
}

} // namespace Engine
