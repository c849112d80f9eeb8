#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/SaveData/FopBuilding.h"
#include "src/SaveData/FopBuildingStats.h"
#include "src/UnlockNexus/UnlockKeys.h"
#include "src/UpgradeSystem/IUpgradable.h"

namespace FoundationOfProgressNameSpace
{

namespace BuildingScriptables
{
class BuildingData;
}
class BuildingReferences;

// One Foundation building tier: produces its currency, creates buildings of the tier below, is bought by hand and
// automatically, and draws its row. Each tier class binds this base to its own save records and currencies; the
// base versions of those bindings throw.
class Building : public Engine::Component, public UpgradeSystem::IUpgradable
{
public:
    Building();

    std::vector<std::string> tags;
    Engine::Ref<BuildingReferences> buildingReferences;
    BuildingScriptables::BuildingData* buildingData = nullptr;
    UnlockNexus::UnlockKeys buildingUnlockKey{};

    std::vector<std::string> GetTags() const override;
    UpgradeSystem::UpgradableStat* GetStat(UpgradeSystem::StatType statType) override;

    // The tier's own record, the record of the buildings it creates, its lifetime totals and its two currencies.
    virtual ::Corvanta::SaveData::FopBuilding& FopBuildingData();
    virtual void SetFopBuildingData(const ::Corvanta::SaveData::FopBuilding& value);
    virtual ::Corvanta::SaveData::FopBuilding& FopBuildingCreatedData();
    virtual void SetFopBuildingCreatedData(const ::Corvanta::SaveData::FopBuilding& value);
    virtual ::Corvanta::SaveData::FopBuildingStats& FopBuildingStatsData();
    virtual void SetFopBuildingStatsData(const ::Corvanta::SaveData::FopBuildingStats& value);
    virtual double RequiredCurrency();
    virtual void SetRequiredCurrency(double value);
    virtual double ProducedCurrency();
    virtual void SetProducedCurrency(double value);
    virtual bool AutoBuy();

    void Produce(float elapsedTime);
    void UpdateUI();
    void PurchaseBuildings();
    void AutoPurchaseBuildings();
    void SetAutomatedBuildingsActive();
    void SetBuildingNameText();

    // Rates per scaled second.
    double CachedProduction();
    double CachedCreation();
    double CachedCostMultiplier();
    double ContinuumMultiplier();
    double Production();
    double Creation();
    double Cost();
    int PurchaseAmount();
    int AutoBuyAmount();

    std::string AffordableString();
    std::string OwnedString();
    std::string ProductionString();
    std::string CreationString();

    double BaseCost() const;
    double CostExponent() const;
    bool Creates() const;
    double ProductionMultiplier();
    bool Affordable();
    std::string VoidLullString() const;
    void NewStartItems() {}

    static constexpr float AutoBuyInterval = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The row's texts appended to text (which is returned); the production text from rates already computed, so a
    // redraw computes them once.
    std::string& AppendOwned(std::string& text);
    std::string& AppendProduction(std::string& text, double production, double creation);
    std::string& AppendCreation(std::string& text, double creation);
    std::string& AppendAdditionalInfo(std::string& text);
    std::string& AppendUpgradesMath(std::string& text);
    std::string& AppendCost(std::string& text, double price);

    // Where the row's texts are put together each frame before each is handed to its widget.
    std::string _text;
};

} // namespace FoundationOfProgressNameSpace
