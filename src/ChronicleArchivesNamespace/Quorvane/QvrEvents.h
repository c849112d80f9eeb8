#pragma once

#include "engine/core/Event.h"

namespace ChronicleArchivesNamespace::Quorvane
{

// The minigame's own signals. Components subscribe when enabled and unsubscribe when disabled; a raise method calls
// its event only when somebody listens.
class QvrEvents
{
public:
    // Every minigame frame and each building purchase: the minigame's rows redraw.
    static inline Engine::Event<> UpdateUI;
    // Each infinity and each completion: the per-run state starts over.
    static inline Engine::Event<> Infinity;

    static void OnUpdateUI();
    static void OnInfinity();
};

} // namespace ChronicleArchivesNamespace::Quorvane
