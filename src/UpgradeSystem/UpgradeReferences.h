#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace UpgradeSystem
{

class UpgradeSo;

// The card through which the player buys levels of one upgrade with one of the four upgrade currencies: its name,
// description, level and price, and a buy button whose count follows the buy mode. It keeps no state of its own:
// the level lives in the save tree and the price is worked out from it.
class UpgradeReferences : public Engine::Cloneable<UpgradeReferences>
{
public:
    Engine::Ref<Engine::Text> upgradeName;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Text> cost;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Text> buyButtonText;
    Engine::Ref<Engine::Button> buyButton;
    // The asset the card sells (owned by the asset registry).
    UpgradeSo* upgrade = nullptr;
    // After a purchase by the button the clock takes its time scale again (upgrades of the TimeScale stat).
    bool updateTimeScale = false;
    // Keep refreshing after the upgrade is maxed.
    bool continueInvoke = false;
    // Never hide this card when its upgrade is maxed.
    bool dontHideMaxed = false;

    // The name of the repeating refresh timer.
    static constexpr const char* RefreshTimer = "SetButtonActive";
    static constexpr float RefreshInterval = 0.1f;

    // The levels one purchase buys: the buy mode's count (automatic: the most affordable, at least 1), capped at
    // the purchases left, so a maxed upgrade gets 0.
    int PurchaseAmount(bool automatic) const;
    // The bulk price of the buy mode's count.
    double Cost() const;
    bool Affordable() const;
    // The colour tag of the cost line's numbers.
    std::string AffordableString() const;

    void SetTexts();
    // The timer's refresh: the button state and the texts; stops the timer once the upgrade is maxed.
    void SetButtonActive();
    // Hides the card only when its upgrade is maxed, the player hides maxed research and this card may be hidden.
    void SetActive();
    // The buy button's handler.
    void PurchaseUpgrade();
    // One purchase of the most affordable levels whatever the buy mode; the time scale is not taken again.
    void AutoPurchaseUpgrade();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int CurrentLevel() const;
    bool IsMaxed() const;
    double Stock() const;
    // Stores the levels, pays for them and redraws the card.
    void Buy(int amount, double price);

    // Where the card's texts are put together before each is handed to its widget.
    std::string _text;
};

} // namespace UpgradeSystem
