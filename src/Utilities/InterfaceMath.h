#pragma once

// Small shared pieces of the interface helpers' arithmetic and input reading.

#include "engine/core/Vector2.h"

#include <algorithm>

namespace Corvanta::Utilities::InterfaceMath
{

// The classic "Mouse ScrollWheel" axis moves by 0.1 per wheel notch; the engine reports 1 per notch. The helpers'
// sensitivities are tuned for the classic axis, so they read the engine's notches through this factor.
inline constexpr float ScrollWheelAxisPerNotch = 0.1f;

// A clamp in which the lower bound wins when the bounds cross (std::clamp would be undefined there).
inline float ClampLowerWins(float value, float low, float high)
{
    return std::max(low, std::min(value, high));
}

// Whether the event system's raycast at the point hits any interface graphic; false with no event system.
bool IsPointerOverInterface(Engine::Vector2 screenPoint);

} // namespace Corvanta::Utilities::InterfaceMath
