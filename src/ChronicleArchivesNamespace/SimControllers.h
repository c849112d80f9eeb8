#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Corvanta::CardSelectionSystem
{
class CardSelector;
}

namespace ChronicleArchivesNamespace
{

// The archive tab's frame: the chronicle generator, which, once the minigame has been completed, pays per cycle of
// the fastest completion's length the completions times a boost from the digits of the Chronotons and burns a
// tenth of those Chronotons; and the pack prices and generator texts. Nothing happens on other tabs.
class SimControllers : public Engine::Component
{
public:
    Engine::Ref<Corvanta::CardSelectionSystem::CardSelector> cardSelector;
    Engine::Ref<Engine::Text> chronicleText;
    Engine::Ref<Engine::Image> QvrProgressBar;
    Engine::Ref<Engine::Text> QvrTimeRemainingText;
    Engine::Ref<Engine::Text> QvrFastestCompletionText;
    Engine::Ref<Engine::Text> QvrGeneratingText;
    Engine::Ref<Engine::Text> QvrCompletionsText;

    // The digits of the Chronotons' integer part, 1 below 10; infinite Chronotons count as the 309 digits of the
    // largest double, and not-a-number as none beyond the first.
    static std::int32_t CurrentChronotonBoost();
    // At most one cycle completes per step; the part of the step beyond the cycle's end is dropped.
    void QvrMinigameProduce(float timescale);
    void UpdateQvrUI();
    void UpdateUI();

protected:
    void Update() override;

private:
    // Where the tab's texts are put together each frame before each is handed to its widget.
    std::string _text;
};

} // namespace ChronicleArchivesNamespace
