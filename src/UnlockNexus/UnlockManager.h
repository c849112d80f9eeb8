#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/UnlockNexus/UnlockDictionary.h"
#include "src/UnlockNexus/UnlockKeys.h"

namespace UnlockNexus
{

class UnlockCardReferences;

// Opens realms, buildings, features, tutorial steps and lore entries. At start it restores each entry's flag from
// the save, writes every flag back (so readers of the saved flags find every key of the tree) and lays the tree
// out; then it tests each pending key's condition one frame after the start and every 0.2 s plus a frame.
class UnlockManager : public Engine::Component
{
public:
    using UnlockKeys = ::UnlockNexus::UnlockKeys;

    static Engine::Ref<UnlockManager> Instance;

    // The roots, laid out at start, and the entries reached only as children.
    UnlockDictionary BaseUnlocks;
    UnlockDictionary ChildUnlocksDict;
    // The entries whose conditions are tested.
    UnlockDictionary UnlocksToProcess;
    // Copied under an entry's ParentForUnlock while it is locked; kept inactive itself.
    Engine::Ref<UnlockCardReferences> unlockCardTemplate;

    // Set by the tutorial and lore dialogs; not saved, so each start begins with these values.
    bool introduction = false;
    bool tutorial1 = false;
    bool tutorial2 = false;
    bool tutorial3 = false;
    bool tutorial4 = false;
    bool lore2 = false;
    bool lore2P2 = false;
    bool lore3 = false;
    bool lore4 = false;
    bool lore5 = false;
    bool lore6 = false;
    bool lore7 = false;

    // The in-memory state of an entry of either dictionary; false, with "Unlock not found: {0}", for other keys.
    bool CheckIfUnlocked(UnlockKeys id);
    // The key's condition.
    bool ProcessUnlock(UnlockKeys id);
    // Unlocks a pending entry: objects, saved flags, the event, then its children.
    void Unlock(UnlockKeys key);
    // Brings a child entry into play: one restored as unlocked is laid out with its own children, any other one
    // becomes pending. A key outside the child dictionary is ignored.
    void CheckUnlock(UnlockKeys id);

    void LoadUnlocks();
    void SaveUpgrades();
    void SetupUnlocks();
    Engine::Routine ProcessUnlockables();

    void SetTutorialActive(bool active);
    void ActivateTutorialOne();
    void ActivateTutorialTwo();
    void ActivateTutorialThree();
    void ActivateTutorialFour();
    void ActivateLoreTwo();
    void ActivateLoreTwoP2();
    void ActivateLoreThree();
    void ActivateLoreFour();
    void ActivateLoreFive();
    void ActivateLoreSix();
    void ActivateLoreSeven();

protected:
    void Awake() override;
    void Start() override;

private:
    void MakePending(UnlockKeys key, const std::shared_ptr<UnlockData>& entry);
};

} // namespace UnlockNexus
