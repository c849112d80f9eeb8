#include "engine/ui/CanvasWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine
{
namespace
{

void WalkObject(GameObject& object, const Canvas& batch, float alpha, CanvasWalker::Visitor& visitor)
{
    if (!object.ActiveSelf() || !object.IsAlive())
    {
        return;
    }
    // One pass over the object's behaviours finds what the walk needs: the first of each kind, every graphic.
    const auto behaviours = object.ComponentsOf<UIBehaviour>();
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    bool hasGraphics = false;
    for (UIBehaviour* behaviour : behaviours)
    {
        switch (behaviour->Role())
        {
        case UIBehaviour::WalkRole::Canvas:
            canvas = canvas ? canvas : static_cast<Canvas*>(behaviour);
            break;
        case UIBehaviour::WalkRole::CanvasGroup:
            group = group ? group : static_cast<CanvasGroup*>(behaviour);
            break;
        case UIBehaviour::WalkRole::Mask:
            mask = mask ? mask : static_cast<Mask*>(behaviour);
            break;
        case UIBehaviour::WalkRole::RectMask:
            rectMask = rectMask ? rectMask : static_cast<RectMask2D*>(behaviour);
            break;
        case UIBehaviour::WalkRole::Graphic:
            hasGraphics = true;
            break;
        case UIBehaviour::WalkRole::None:
            break;
        }
    }
    if (canvas && canvas != &batch && canvas->Enabled() && canvas->DrawsSeparately())
    {
        return; // drawn in its own batch
    }
    if (group && group->Enabled())
    {
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    const bool masking = mask && mask->MaskEnabled();
    if (hasGraphics)
    {
        for (UIBehaviour* behaviour : behaviours)
        {
            if (behaviour->Role() == UIBehaviour::WalkRole::Graphic && behaviour->Enabled())
            {
                auto* graphic = static_cast<Graphic*>(behaviour);
                bool hidden = masking && !mask->ShowMaskGraphic() && graphic == mask->MaskGraphic();
                visitor.VisitGraphic(*graphic, alpha, !hidden);
            }
        }
    }
    RectTransform* rect = RectTransform::Of(object.GetTransform());
    const bool clips = rect && (masking || (rectMask && rectMask->Enabled()));
    if (clips)
    {
        visitor.PushClip(rect->WorldRect());
    }
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        WalkObject(object.ChildAt(i), batch, alpha, visitor);
    }
    if (clips)
    {
        visitor.PopClip();
    }
}

} // namespace

void CanvasWalker::Walk(Scene& scene, Visitor& visitor)
{
    // Sorted again only after the hierarchy changed (canvas settings count as such a change).
    static const Scene* cachedScene = nullptr;
    static std::uint64_t cachedVersion = 0;
    static std::vector<Canvas*> batches;
    const std::vector<Canvas*>& canvases = Canvas::ActiveCanvases(scene);
    if (cachedScene != &scene || cachedVersion != GameObject::HierarchyVersion())
    {
        batches.clear();
        for (Canvas* canvas : canvases)
        {
            if (canvas->DrawsSeparately())
            {
                batches.push_back(canvas);
            }
        }
        std::stable_sort(batches.begin(), batches.end(),
                         [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
        cachedScene = &scene;
        cachedVersion = GameObject::HierarchyVersion();
    }
    for (Canvas* canvas : batches)
    {
        GameObject& object = canvas->GetGameObject();
        float alpha = object.Parent() ? CanvasGroup::CombinedAlpha(*object.Parent()) : 1.0f;
        visitor.BeginCanvas(*canvas);
        WalkObject(object, *canvas, alpha, visitor);
        visitor.EndCanvas(*canvas);
    }
}

} // namespace Engine
