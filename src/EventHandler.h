#pragma once

#include "engine/core/Event.h"

namespace Corvanta
{

// The game-wide signals. Components subscribe when enabled and unsubscribe when disabled; each raise method
// calls the handlers in subscription order and does nothing when there are none.
class EventHandler
{
public:
    static inline Engine::Event<> UpdateUiEvent;
    // Seconds away since the last store, never below 0.
    static inline Engine::Event<float> AwayFor;
    static inline Engine::Event<> OnUnlockNexusEvent;
    static inline Engine::Event<> UpdateTextsForTimeScaleEvent;
    // Raised before the tree is stored, so holders of records can put theirs back first.
    static inline Engine::Event<> OnSaveData;
    // Raised once a loaded or imported tree is in place, so holders of records take the new ones.
    static inline Engine::Event<> OnLoadData;
    // Raised before the whole tree is wiped.
    static inline Engine::Event<> OnResetData;

    static void UpdateUi();
    static void AwayForTime(float time);
    static void UnlockNexusEvent();
    static void UpdateTextsForTimeScale();
    static void SaveData();
    static void LoadData();
    static void ResetData();
};

} // namespace Corvanta
