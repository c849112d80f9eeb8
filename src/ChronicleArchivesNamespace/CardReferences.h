#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/SaveData/CardSaveDataClass.h"

namespace UpgradeSystem
{
class UpgradeSo;
}

namespace ChronicleArchivesNamespace
{

// A collectible card: an upgrade levelled by collecting copies of its card instead of paying a currency. The copies
// held live in the save tree under the card's guid; whenever they reach the upgrade's next price, that many are
// consumed and the upgrade gains a level through the upgrade registry.
class CardReferences : public Engine::Component
{
public:
    std::string guid;
    // The record under `guid` in the live tree, bound at start, on every load and whenever the card is enabled.
    ::Corvanta::SaveData::CardSaveDataClass* cardSaveData = nullptr;
    Engine::Ref<Engine::Text> cardName;
    Engine::Ref<Engine::Text> cardLevel;
    Engine::Ref<Engine::Text> cardDescription;
    Engine::Ref<Engine::Image> cardImage;
    Engine::Ref<Engine::Image> cardLevelFill;
    Engine::Ref<Engine::Text> cardLevelText;
    Engine::Ref<Engine::Button> flipButton;
    Engine::Ref<Engine::GameObject> front;
    Engine::Ref<Engine::GameObject> back;
    // The clock takes its time scale again after every level check (cards whose upgrade changes it).
    bool updateTimeScale = false;
    // Owned by the asset registry.
    UpgradeSystem::UpgradeSo* upgrade = nullptr;

    // The copies that buy the next level: the next level's price, floored. None when the price is no count of
    // copies a player could hold (below 1, 2^63 or more, not finite): such a level is out of reach.
    std::optional<std::int64_t> Threshold() const;

    void EarnCards(int amount);
    void CheckForLevelUp();
    void SetUpgradeData();
    void SetTexts();
    void OnLoadData();
    void FlipCard();
    void SetStatus();
    bool FlipStatus() const { return _flipStatus; }

    // Editor aids: the name of the upgrade on the card and its object, and a new guid.
    void SetName();
    void CreateGuid();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetFill();

    bool _flipStatus = false;
};

} // namespace ChronicleArchivesNamespace
