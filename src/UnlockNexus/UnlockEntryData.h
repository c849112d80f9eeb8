#pragma once

#include <string>
#include <vector>

#include "src/UnlockNexus/UnlockKeyNames.h"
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

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        using Corvanta::Utilities::OptionalText;
        // Scene ids and guids: an empty one names nothing.
        constexpr const char* emptyName = "must not hold an empty text";
        visit.Name("key", self.key, UnlockKeyField);
        visit.Name("ID", self.ID, UnlockKeyField);
        visit.Flag("Unlocked", self.Unlocked);
        visit.Flag("IsUpgrade", self.IsUpgrade);
        visit.Flag("HasUnlockCard", self.HasUnlockCard);
        visit.Flag("TabHighlight", self.TabHighlight);
        visit.Text("TabHighlightObject", self.TabHighlightObject, OptionalText);
        visit.Text("DisplayName", self.DisplayName, OptionalText);
        visit.Text("Description", self.Description, OptionalText);
        visit.Text("Condition", self.Condition, OptionalText);
        visit.Text("ParentForUnlock", self.ParentForUnlock, OptionalText);
        visit.Texts("UnlockedObjects", self.UnlockedObjects, emptyName);
        visit.Texts("LockedObjects", self.LockedObjects, emptyName);
        visit.Texts("UpgradesToEnable", self.UpgradesToEnable, emptyName);
        visit.Flag("ProcessAnyway", self.ProcessAnyway);
        visit.NameList("NextUnlockIds", self.NextUnlockIds, UnlockKeyField);
    }
};

} // namespace UnlockNexus
