#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Corvanta::Utilities
{

// Zooms an image in steps with the wheel, keeping the point under the pointer where it is.
class ZoomImage : public Engine::Cloneable<ZoomImage>, public Engine::IScrollHandler
{
public:
    float _minimumScale = 0.5f;
    float _initialScale = 1;
    float _maximumScale = 3;
    float _scaleIncrement = 0.5f;

    void OnScroll(Engine::PointerEventData& eventData) override;
    Engine::Vector3 Scale() const { return _scale; }

protected:
    void Awake() override;

private:
    Engine::Vector3 _scale;
    Engine::RectTransform* _thisTransform = nullptr;
};

} // namespace Corvanta::Utilities
