/*
 * Scales an image one step per wheel event and shifts its anchored position so that the zoom
 * centres on the pointer. Awake must find the rect transform first; without it OnScroll scales
 * nothing.
 */
#include "src/Utilities/ZoomImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Corvanta::Utilities
{

void ZoomImage::Awake()
{
    _thisTransform = Engine::RectTransform::Of(GetTransform());
    _scale = {_initialScale, _initialScale, 1};
    GetTransform().SetLocalScale(_scale);
}

void ZoomImage::OnScroll(Engine::PointerEventData& eventData)
{
    Engine::Log::Info("scrolling");
    if (!_thisTransform)
        return;
    Engine::Vector2 point;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_thisTransform, eventData.position, nullptr,
                                                                     point);
    // Reads the live scale again, so a change made elsewhere since the last event is kept.
    _scale = GetTransform().LocalScale();
    if (eventData.scrollDelta.y > 0 && _scale.x < _maximumScale)
    {
        _scale.x += _scaleIncrement;
        _scale.y += _scaleIncrement;
        GetTransform().SetLocalScale(_scale);
        // A local point (100, 0) moves 50 units outward when the scale grows by 0.5, so the image
        // moves back by 50.
        _thisTransform->SetAnchoredPosition(_thisTransform->AnchoredPosition() - point * _scaleIncrement);
    }
    else if (eventData.scrollDelta.y < 0 && _scale.x > _minimumScale)
    {
        _scale.x -= _scaleIncrement;
        _scale.y -= _scaleIncrement;
        GetTransform().SetLocalScale(_scale);
        _thisTransform->SetAnchoredPosition(_thisTransform->AnchoredPosition() + point * _scaleIncrement);
    }
}

} // namespace Corvanta::Utilities
