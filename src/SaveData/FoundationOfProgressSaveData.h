/*
 * Saves the whole Foundation of Progress: the nested Ascendancy record, parts of which the resets
 * replace, and beside it the lifetime statistics, the reset counters and the player's settings.
 * TotalResets is worked out from the two counters and is not stored.
 */
#pragma once

#include <cstdint>

#include "src/SaveData/FopAscendancy.h"
#include "src/SaveData/FopStats.h"

namespace Corvanta::SaveData
{

class FoundationOfProgressSaveData
{
public:
    FopAscendancy Ascendancy;
    FopStats Stats;
    // Each flag is stored apart from its counter, and nothing here keeps the two in step.
    bool Prestiged = false;
    std::int64_t TimesPrestiged = 0;
    bool Ascended = false;
    std::int64_t TimesAscended = 0;
    bool BuildingFoldoutPreference = true;
    bool HideAutomatedBuildings = false;
    float AutoPrestigeSavedValue = 400.0f;
    bool AutoPrestigeEnabled = false;
    bool AutoBuyEnabled = true;

    // Wraps like the counters' own arithmetic instead of overflowing on a hand-edited save.
    std::int64_t TotalResets() const
    {
        // Unsigned addition is defined to wrap where signed overflow is undefined. Counters of 3
        // and 2 give 5; the largest 64-bit value plus 1 comes out as the smallest, so the result
        // can be negative.
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(TimesPrestiged) +
                                         static_cast<std::uint64_t>(TimesAscended));
    }

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("Ascendancy", self.Ascendancy);
        visit("Stats", self.Stats);
        visit("Prestiged", self.Prestiged);
        visit("TimesPrestiged", self.TimesPrestiged);
        visit("Ascended", self.Ascended);
        visit("TimesAscended", self.TimesAscended);
        visit("BuildingFoldoutPreference", self.BuildingFoldoutPreference);
        visit("HideAutomatedBuildings", self.HideAutomatedBuildings);
        visit("AutoPrestigeSavedValue", self.AutoPrestigeSavedValue);
        visit("AutoPrestigeEnabled", self.AutoPrestigeEnabled);
        visit("AutoBuyEnabled", self.AutoBuyEnabled);
    }
};

} // namespace Corvanta::SaveData
