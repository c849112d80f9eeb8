#pragma once

// The root of an interface tree drawn over the screen. A root canvas covers the screen: its rect is
// the screen size divided by the scale factor, so layouts are authored at the reference resolution
// (1080 x 1920 by default) and scale with the window. Nested canvases with override sorting draw
// in their own sorting order (popups above everything).

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class Scene;

class Canvas : public Cloneable<Canvas, UIBehaviour>
{
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };
    enum class ScreenMatchMode
    {
        MatchWidthOrHeight, // blend of the width and height ratios, on a log scale
        Expand,             // the smaller ratio: the whole reference fits
        Shrink,             // the larger ratio: the reference covers the screen
    };

    static constexpr Vector2 DefaultReferenceResolution{1080, 1920};

    Canvas() { role = WalkRole::Canvas; }
    ~Canvas() override;

    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode value) { scaleMode = value; }
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
    ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) { screenMatchMode = value; }
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    // Constant pixel size only; otherwise computed.
    void SetConstantScaleFactor(float value) { constantScaleFactor = value; }

    // Screen pixels per canvas unit (a nested canvas uses its root's).
    float ScaleFactor() const;
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit = value; }

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Draws in a batch of its own (a root, or a nested canvas overriding the sorting).
    bool DrawsSeparately() const { return IsRootCanvas() || overrideSorting; }

    // The scale factor a canvas with these settings has on a screen of this size.
    static float ComputeScaleFactor(Vector2 screenSize, Vector2 referenceResolution, ScreenMatchMode mode, float match);
    // The screen's safe area as anchors of a root canvas (fractions of the screen).
    static void SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax);

    // Fits a root canvas to the screen.
    void UpdateRootRect();

    // Before raycasts and drawing: root canvases follow the screen, dirty layouts are rebuilt.
    static void ForceUpdateCanvases(Scene& scene);
    static void ForceUpdateCanvases();

    // The enabled canvases of the scene's active objects, in hierarchy order (see CanvasRegistry).
    static const std::vector<Canvas*>& ActiveCanvases(Scene& scene);

    // Moves on whenever something in the tree this canvas draws changed its shape (see CanvasRegistry), so what
    // was written down for a walk of it can tell it is stale; never the same for two canvases.
    std::uint64_t TreeVersion() const { return registration.treeVersion; }
    void TreeChanged() { registration.treeVersion = ++treeVersions; }

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution = DefaultReferenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1;
    float referencePixelsPerUnit = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;

    // A copy is a canvas of its own: not registered yet, and with a tree version nothing was written down for.
    struct Registration
    {
        Registration() = default;
        Registration(const Registration&) {}
        Registration& operator=(const Registration&) { return *this; }
        std::uint64_t treeVersion = ++treeVersions;
        Scene* scene = nullptr;
    };
    Registration registration;

    friend class CanvasRegistry;
    static inline std::uint64_t treeVersions = 0;
};

} // namespace Engine
