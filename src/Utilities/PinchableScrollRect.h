#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace Corvanta::Utilities
{

// A scroll view whose content zooms with two fingers, or the wheel over it, about the point under them. The wheel
// zooms here instead of scrolling; dragging still pans, except while a pinch holds the content.
class PinchableScrollRect : public Engine::Cloneable<PinchableScrollRect, Engine::ScrollRect>
{
public:
    float _minZoom = 0.5f;
    float _maxZoom = 3;
    float _zoomLerpSpeed = 10;
    float _currentZoom = 1.2f;
    bool _isPincching = false;
    float _startPinchDist = 0;
    float _startPinchZoom = 0;
    Engine::Vector2 _startPinchCenterPosition;
    Engine::Vector2 _startPinchScreenPosition;
    // Zoom per unit of the classic wheel axis (0.1 per notch): one notch zooms by a tenth.
    float _mouseWheelSensitivity = 1;
    bool blockPan = false;

    // The wheel's zoom for an axis value of the classic axis, about a screen point.
    void ZoomWithWheel(float axis, Engine::Vector2 screenPoint);
    void OnScroll(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void SetContentAnchoredPosition(Engine::Vector2 position) override;

private:
    void OnPinchStart();
    void OnPinch();
    float TouchDistanceInContent() const;
    bool ScreenToContent(Engine::Vector2 screenPoint, Engine::Vector2& local) const;
    // Moves the pivot to a content-local point, keeping the content where it is on screen.
    void SetPivotKeepingPlace(Engine::Vector2 localPoint);
};

} // namespace Corvanta::Utilities
