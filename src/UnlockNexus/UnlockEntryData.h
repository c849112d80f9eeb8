#pragma once

#include <string>
#include <vector>

#include "src/UnlockNexus/UnlockKeys.h"

namespace UnlockNexus
{

// One entry of the unlock tree as authored in content/unlocks.json: the entry's fields, with the objects named by
// scene id and the upgrades by guid. The scene turns it into an UnlockData with the objects it names.
class UnlockEntryData
{
public:
    // The dictionary key the entry is filed under; its ID must be the same.
    UnlockKeys key{};
    UnlockKeys ID{};
    bool Unlocked = false;
    bool IsUpgrade = false;
    bool HasUnlockCard = false;
    bool TabHighlight = false;
    // Empty: none.
    std::string TabHighlightObject;
    std::string DisplayName;
    std::string Description;
    std::string Condition;
    // Empty: the entry puts no card on screen.
    std::string ParentForUnlock;
    std::vector<std::string> UnlockedObjects;
    std::vector<std::string> LockedObjects;
    std::vector<std::string> UpgradesToEnable;
    bool ProcessAnyway = false;
    std::vector<UnlockKeys> NextUnlockIds;
};

} // namespace UnlockNexus
