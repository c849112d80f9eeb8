/*
 * Keeps a root canvas's rect equal to the screen divided by a scale factor, and tells
 * CanvasRegistry when a canvas is enabled, disabled or sorted differently. UpdateRootRect computes
 * and stores the factor on the root; nested canvases read it from there through ScaleFactor.
 * ForceUpdateCanvases refits the roots before it rebuilds pending layouts, so the rebuild works
 * with the new sizes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

bool Canvas::IsRootCanvas() const
{
    for (GameObject* g = GetGameObject().Parent(); g; g = g->Parent())
    {
        // Disabled canvases don't count: with the only enabled one above switched off, this canvas
        // becomes a root.
        if (Canvas* canvas = g->GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            return false;
        }
    }
    return true;
}

Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    for (GameObject* g = GetGameObject().Parent(); g; g = g->Parent())
    {
        if (Canvas* canvas = g->GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            // The climb goes on to the top, so the last enabled canvas met is the outermost.
            root = canvas;
        }
    }
    return *root;
}

float Canvas::ScaleFactor() const
{
    return IsRootCanvas() ? scaleFactor : const_cast<Canvas*>(this)->RootCanvas().scaleFactor;
}

float Canvas::ComputeScaleFactor(Vector2 screenSize, Vector2 reference, ScreenMatchMode mode, float match)
{
    // Keeps the ratios from dividing by zero and log2 from getting a value that isn't positive.
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0)
    {
        return 1;
    }
    const float ratioX = screenSize.x / reference.x;
    const float ratioY = screenSize.y / reference.y;
    switch (mode)
    {
    case ScreenMatchMode::Expand:
        return std::min(ratioX, ratioY);
    case ScreenMatchMode::Shrink:
        return std::max(ratioX, ratioY);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending on a log scale treats halving and doubling alike.
    const float t = std::clamp(match, 0.0f, 1.0f);
    // On 1080 x 3840 with a 1080 x 1920 reference the ratios are 1 and 2: a match of 0.5 gives
    // 2^0.5, about 1.41, where a plain mean would give 1.5.
    const float logScale = std::log2(ratioX) * (1 - t) + std::log2(ratioY) * t;
    return std::pow(2.0f, logScale);
}

void Canvas::SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax)
{
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    if (width <= 0 || height <= 0)
    {
        anchorMin = Vector2::Zero();
        anchorMax = Vector2::One();
        return;
    }
    Rect safe = Screen::SafeArea();
    anchorMin = {safe.x / width, safe.y / height};
    anchorMax = {safe.XMax() / width, safe.YMax() / height};
}

void Canvas::UpdateRootRect()
{
    RectTransform* rect = GetRectTransform();
    // ForceUpdateCanvases calls this on nested canvases too; their rects are left alone.
    if (!rect || !IsRootCanvas())
    {
        return;
    }
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    scaleFactor = scaleMode == ScaleMode::ConstantPixelSize
                      ? constantScaleFactor
                      : ComputeScaleFactor(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
    // The constant factor is stored unchecked, and the size below is divided by it.
    if (scaleFactor <= 0)
    {
        scaleFactor = 1;
    }
    const Vector2 size = screen / scaleFactor;
    // Here and below, a setter runs only when its value differs, so a canvas that already fits is
    // not touched on each update.
    if (rect->AnchorMin() != Vector2::Zero() || rect->AnchorMax() != Vector2::Zero())
    {
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    }
    if (rect->Pivot() != Vector2::Zero())
    {
        rect->SetPivot(Vector2::Zero());
    }
    if (rect->SizeDelta() != size)
    {
        rect->SetSizeDelta(size);
    }
    if (rect->AnchoredPosition() != Vector2::Zero())
    {
        rect->SetAnchoredPosition(Vector2::Zero());
    }
    // Scaling undoes the division: a 540 x 960 screen at the default reference gives 0.5, so a
    // 1080 x 1920 rect covers it exactly.
    const Vector3 scale{scaleFactor, scaleFactor, 1};
    if (rect->LocalScale() != scale)
    {
        rect->SetLocalScale(scale);
    }
    if (rect->LocalRotation() != 0)
    {
        rect->SetLocalRotation(0);
    }
}

Canvas::~Canvas()
{
    // Does nothing if OnDisable already unregistered the canvas; otherwise the registry would be
    // left with a dangling pointer.
    CanvasRegistry::Unregister(*this);
}

void Canvas::OnEnable()
{
    CanvasRegistry::Register(*this, GetGameObject().OwnerScene());
    UpdateRootRect();
}

void Canvas::OnDisable()
{
    CanvasRegistry::Unregister(*this);
}

void Canvas::SetSortingOrder(int value)
{
    if (sortingOrder != value)
    {
        sortingOrder = value;
        // The registry keeps its sorted batches until told that a key changed.
        CanvasRegistry::SortingChanged(*this);
    }
}

void Canvas::SetOverrideSorting(bool value)
{
    if (overrideSorting != value)
    {
        overrideSorting = value;
        // For a nested canvas this adds or removes a whole batch, not just a place in the order.
        CanvasRegistry::SortingChanged(*this);
    }
}

const std::vector<Canvas*>& Canvas::ActiveCanvases(Scene& scene)
{
    return CanvasRegistry::Active(scene);
}

void Canvas::ForceUpdateCanvases(Scene& scene)
{
    // By index: a canvas that follows the screen may switch another one off.
    const std::vector<Canvas*>& canvases = ActiveCanvases(scene);
    for (std::size_t i = 0; i < canvases.size(); ++i)
    {
        canvases[i]->UpdateRootRect();
    }
    LayoutRebuilder::RebuildPending();
}

void Canvas::ForceUpdateCanvases()
{
    ForceUpdateCanvases(SceneManager::ActiveScene());
}

} // namespace Engine
