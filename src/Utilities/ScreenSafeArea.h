#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Corvanta::Utilities
{

// Fits a full-screen panel to the part of the screen clear of notches and rounded corners, when enabled.
class ScreenSafeArea : public Engine::Cloneable<ScreenSafeArea>
{
public:
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Vector2 minAnchor;
    Engine::Vector2 maxAnchor;
    Engine::Rect safeArea;

protected:
    void OnEnable() override;
};

} // namespace Corvanta::Utilities
