#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/UpgradeSystem/IUpgradable.h"

namespace ChronicleArchivesNamespace::Quorvane
{

namespace QvrScriptables
{
class QvrBuildingData;
}
class QvrFacilityReferences;

// One minigame building: bought with the run's Cash, it produces bots or units of another building every minigame
// frame, and draws its row. Its tags and stats are those of its asset.
class QvrBuildingController : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    // Owned by the asset registry.
    QvrScriptables::QvrBuildingData* buildingData = nullptr;
    Engine::Ref<QvrFacilityReferences> facilityReferences;
    // Otherwise it produces units of its asset's ProducedBuilding.
    bool producesBots = false;

    double Purchased() const;
    void SetPurchased(double value);
    double Count() const;
    // Per scaled second.
    double Production();
    double Cost() const;
    int PurchaseAmount() const;
    bool Affordable() const;
    std::string AffordableString() const;

    void Produce(float timeScale);
    // The buy button's action.
    void Buy();
    void UpdateTexts();
    void UpdateAmountText();

    std::vector<std::string> GetTags() const override;
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // Where the row's texts are put together before each is handed to its widget.
    std::string _text;
};

} // namespace ChronicleArchivesNamespace::Quorvane
