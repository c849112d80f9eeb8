#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/UnlockNexus/UnlockKeys.h"

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace UpgradeSystem
{
class UpgradeSo;
}

namespace UnlockNexus
{

class UnlockCardReferences;

// One entry of the unlock tree: what shows once its key is unlocked, what shows while it is locked, the upgrades it
// enables, the card that stands in for it while locked and the entries that open up after it.
class UnlockData
{
public:
    UnlockKeys ID{};
    bool Unlocked = false;
    bool IsUpgrade = false;
    bool HasUnlockCard = false;
    bool TabHighlight = false;
    Engine::Ref<Engine::GameObject> TabHighlightObject;
    std::string DisplayName;
    std::string Description;
    std::string Condition;
    Engine::Ref<UnlockCardReferences> unlockCard;
    Engine::Ref<Engine::Transform> ParentForUnlock;
    std::vector<Engine::Ref<Engine::GameObject>> UnlockedObjects;
    std::vector<Engine::Ref<Engine::GameObject>> LockedObjects;
    // Authored assets; they live as long as the loaded content.
    std::vector<UpgradeSystem::UpgradeSo*> UpgradesToEnable;
    bool ProcessAnyway = false;
    std::vector<UnlockKeys> NextUnlockIds;

    // Shows the objects of the current state; while locked, puts a card under ParentForUnlock (one per entry).
    void Setup();
    void SetupUnlockCard();
    // Highlights the tab only when the entry was still locked, so an entry restored from the save never does.
    void Unlock();
    // Hands each child to the manager, in list order.
    void CheckChildUnlocks();
};

} // namespace UnlockNexus
