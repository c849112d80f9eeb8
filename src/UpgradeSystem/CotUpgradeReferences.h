#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Corvanta::SaveData
{
class CotUpgradeSaveData;
class SaveData;
} // namespace Corvanta::SaveData

namespace UpgradeSystem
{

class UpgradeSo;

// A Collapse of Time research card: it levels one upgrade with research time instead of a currency. While it is
// switched on, the realm's driver hands it a share of the research speed every frame; when the invested time
// reaches the next level's price (in research seconds) it buys that level. Its invested time and on/off state are
// saved under its guid in the realm's record.
//
// It lives on the logic root, its texts on the realm's panel. It binds its record when it starts and again for
// every tree that replaces the one it holds (load, import, wipe), so it never writes into a replaced tree.
class CotUpgradeReferences : public Engine::Component
{
public:
    // The card's identity in the save, authored once.
    std::string guid;
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::Text> TimeRemainingText;
    Engine::Ref<Engine::Text> activatebuttonText;
    Engine::Ref<Engine::Text> DescriptionText;
    Engine::Ref<Engine::Button> Activatebutton;
    Engine::Ref<Engine::Image> FillBar;
    // The asset the card levels (owned by the asset registry).
    UpgradeSo* upgrade = nullptr;

    // The card's record in the live tree (bound at start and after every tree replacement).
    ::Corvanta::SaveData::CotUpgradeSaveData* cotUpgradeSaveData = nullptr;

    // `time` research seconds towards the next level; buys at most one level per call.
    void IncrementTimeInvested(double time);
    // The on/off button's handler.
    void OnbuttonPressed();
    void SetUpgradeData();
    // Lists the card with the driver exactly while it is switched on, and names the action the button takes.
    void SetButtonState();
    void CacheCost();
    void UpdateTitleText();
    void SetTextsAndProgress();
    // An authoring step: a new guid unless one is set.
    void CreateGuid();

    // Binds the live tree's record again, with the on/off state, price and texts it holds; nothing happens when the
    // card already holds the live tree's record.
    void TakeRecordFromTree();
    double CachedUpgradeCost() const { return _cachedUpgradeCost; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The record for the live tree, taken again first when the tree was replaced.
    ::Corvanta::SaveData::CotUpgradeSaveData& Record();

    double _cachedUpgradeCost = 0.0;
    const ::Corvanta::SaveData::SaveData* boundTree = nullptr;
    bool started = false;
    // Where the texts are put together before each is handed to its widget.
    std::string _text;
};

} // namespace UpgradeSystem
