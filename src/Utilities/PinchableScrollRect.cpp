#include "src/Utilities/PinchableScrollRect.h"

#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/Utilities/InterfaceMath.h"

#include <cmath>
#include <limits>

namespace Corvanta::Utilities
{

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

void PinchableScrollRect::Awake()
{
    Input::SetMultiTouchEnabled(true);
}

bool PinchableScrollRect::ScreenToContent(Vector2 screenPoint, Vector2& local) const
{
    const Engine::RectTransform* content = Content();
    return content &&
           Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, screenPoint, nullptr, local);
}

void PinchableScrollRect::Update()
{
    if (Input::TouchCount() == 2)
    {
        if (!_isPincching)
        {
            _isPincching = true;
            OnPinchStart();
        }
        OnPinch();
    }
    else
    {
        _isPincching = false;
        if (Input::TouchCount() == 0)
            blockPan = false;
    }
    Engine::RectTransform* content = Content();
    if (content && std::fabs(content->LocalScale().x - _currentZoom) > 0.001f)
    {
        const float t = Engine::Mathf::Clamp01(_zoomLerpSpeed * Engine::Time::DeltaTime());
        content->SetLocalScale(Vector3::Lerp(content->LocalScale(), {_currentZoom, _currentZoom, _currentZoom}, t));
    }
}

void PinchableScrollRect::ZoomWithWheel(float axis, Vector2 screenPoint)
{
    if (std::fabs(axis) <= std::numeric_limits<float>::denorm_min())
        return;
    _currentZoom =
        InterfaceMath::ClampLowerWins(_currentZoom * (1 + axis * _mouseWheelSensitivity), _minZoom, _maxZoom);
    Vector2 local;
    if (ScreenToContent(screenPoint, local))
        SetPivotKeepingPlace(local);
}

void PinchableScrollRect::OnScroll(Engine::PointerEventData& eventData)
{
    // The wheel zooms this view instead of scrolling it, and only while the pointer is over it, so the wheel
    // still scrolls every other view of the screen.
    ZoomWithWheel(eventData.scrollDelta.y * InterfaceMath::ScrollWheelAxisPerNotch, eventData.position);
}

float PinchableScrollRect::TouchDistanceInContent() const
{
    Vector2 first, second;
    if (!ScreenToContent(Input::GetTouch(0).position, first) || !ScreenToContent(Input::GetTouch(1).position, second))
        return 0;
    return Vector2::Distance(first, second) * Content()->LocalScale().x;
}

void PinchableScrollRect::OnPinchStart()
{
    _startPinchDist = TouchDistanceInContent();
    _startPinchZoom = _currentZoom;
    _startPinchScreenPosition = (Input::GetTouch(0).position + Input::GetTouch(1).position) / 2;
    if (ScreenToContent(_startPinchScreenPosition, _startPinchCenterPosition))
        SetPivotKeepingPlace(_startPinchCenterPosition);
    blockPan = true;
}

void PinchableScrollRect::OnPinch()
{
    // Fingers landing on one spot give no distance to compare with; the zoom waits for them to part.
    if (_startPinchDist <= 0)
    {
        _startPinchDist = TouchDistanceInContent();
        _startPinchZoom = _currentZoom;
        return;
    }
    _currentZoom = InterfaceMath::ClampLowerWins(_startPinchZoom * (TouchDistanceInContent() / _startPinchDist),
                                                 _minZoom, _maxZoom);
}

void PinchableScrollRect::SetPivotKeepingPlace(Vector2 localPoint)
{
    Engine::RectTransform* content = Content();
    if (!content)
        return;
    const Engine::Rect rect = content->GetRect();
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const Vector2 oldPivot = content->Pivot();
    // localPoint is measured from the pivot; the new pivot is that point as a fraction of the rect.
    const Vector2 newPivot{oldPivot.x + localPoint.x / rect.width, oldPivot.y + localPoint.y / rect.height};
    const Vector3 before = content->TransformPoint({localPoint.x, localPoint.y, 0});
    content->SetPivot(newPivot);
    // The pivot now sits on the chosen point; shift the content so that point is back where it was on screen.
    const Vector3 after = content->TransformPoint({0, 0, 0});
    content->SetPosition(content->Position() + (before - after));
}

void PinchableScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    if (_isPincching || blockPan)
        return;
    Engine::ScrollRect::SetContentAnchoredPosition(position);
}

} // namespace Corvanta::Utilities
