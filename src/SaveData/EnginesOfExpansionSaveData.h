/*
 * Saves the Engines of Expansion in two layers. Levels, charges and buffs sit in the nested
 * ResetOnPrestige record, which can be replaced on its own without touching the settings and the
 * resonance flag beside it.
 */
#pragma once

#include "src/SaveData/AutoButtonCycleState.h"
#include "src/SaveData/EoeResetOnPrestige.h"

namespace Corvanta::SaveData
{

class EnginesOfExpansionSaveData
{
public:
    EoeResetOnPrestige ResetOnPrestige;
    bool EnergyAmplifierAutoActivate = false;
    ::Corvanta::SaveData::AutoButtonCycleState AutoButtonCycleState =
        ::Corvanta::SaveData::AutoButtonCycleState::ChargeDisabled;
    // true aims the Temporal Accelerator at the Time Core, false at the Chronoton Drill.
    bool TemporalAcceleratorTarget = false;
    bool PerfectResonanceScore = false;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("ResetOnPrestige", self.ResetOnPrestige);
        visit("EnergyAmplifierAutoActivate", self.EnergyAmplifierAutoActivate);
        // Stored as its number, so the enumerators must keep their values or an old save would
        // load as a different button state.
        visit("AutoButtonCycleState", self.AutoButtonCycleState);
        visit("TemporalAcceleratorTarget", self.TemporalAcceleratorTarget);
        visit("PerfectResonanceScore", self.PerfectResonanceScore);
    }
};

} // namespace Corvanta::SaveData
