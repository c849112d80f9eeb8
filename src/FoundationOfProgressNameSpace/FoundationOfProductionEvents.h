#pragma once

#include "engine/core/Event.h"

namespace FoundationOfProgressNameSpace
{

// The Foundation's own signals. Components subscribe when enabled and unsubscribe when disabled; a raise method
// calls an event only when it has subscribers, and the two-step ones test each event on its own.
class FoundationOfProductionEvents
{
public:
    static inline Engine::Event<> PrestigeOne;
    static inline Engine::Event<> PrestigeTwo;
    static inline Engine::Event<> UpdateUI;
    static inline Engine::Event<float> Produce;
    static inline Engine::Event<> AutomatedBuildingsHideShow;

    // A Resurgence happened; the rows are redrawn after it.
    static void OnPrestigeOne();
    // An Ascendancy happened; the rows are redrawn after it.
    static void OnPrestigeTwo();
    static void OnUpdateUI();
    static void OnProduce(float elapsedTime);
    static void OnAutomatedBuildingsHideShow();
};

} // namespace FoundationOfProgressNameSpace
