#pragma once

namespace Corvanta::SaveData
{

// The Energy Amplifier's three-state button; stored as its number.
enum class AutoButtonCycleState : int
{
    ChargeDisabled = 0,
    AutoDisabled = 1,
    AutoEnabled = 2,
};

} // namespace Corvanta::SaveData
