#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/RealmOfResearchNamespace/ResearcherType.h"
#include "src/SaveData/RorBuilding.h"

namespace FoundationOfProgressNameSpace
{
class BuildingReferences;
}

namespace RealmOfResearchNamespace
{

namespace ResearchScriptables
{
class ResearchData;
}
class FopConsumptionManager;

// One research tier: the producing tier makes Entropy Fragments, each creating tier makes units of the tier below
// and is bought with Entropy Fragments. Each tier class binds this base to its own save records and currencies; the
// base versions of those bindings throw. Every number on the row carries a leading "-", since the realm runs the
// clock backward.
class Researcher : public Engine::Component
{
public:
    ResearcherType researcherType = ResearcherType::VoidScribe;
    Engine::Ref<FopConsumptionManager> fopConsumptionManager;
    Engine::Ref<FoundationOfProgressNameSpace::BuildingReferences> buildingReferences;
    // Owned by the asset registry.
    ResearchScriptables::ResearchData* buildingData = nullptr;

    // The tier's own count record, the record of the tier it creates, and its two currencies.
    virtual ::Corvanta::SaveData::RorBuilding& BuildingData();
    virtual void SetBuildingData(const ::Corvanta::SaveData::RorBuilding& value);
    virtual ::Corvanta::SaveData::RorBuilding& BuildingCreatedData();
    virtual void SetBuildingCreatedData(const ::Corvanta::SaveData::RorBuilding& value);
    virtual double RequiredCurrency();
    virtual void SetRequiredCurrency(double value);
    virtual double ProducedCurrency();
    virtual void SetProducedCurrency(double value);
    virtual bool AutoBuy();

    // Called once per producing frame by the realm's driver with the scaled seconds of the frame.
    void Produce(float elapsedTime);
    void UpdateUI();
    // The row's buy button.
    void PurchaseBuildings();
    void AutoPurchaseBuildings();
    void SetBuildingNameText();

    // 1 + the boost of the drained Foundation currency paired with this tier.
    double ConsumptionBuff() const;
    // Rates per scaled second.
    double Production();
    double Creation();
    int PurchaseAmount();
    double Cost();
    bool Affordable();
    std::string AffordableString();
    int AutoBuyAmount();

    std::string OwnedString();
    std::string ProductionString();
    std::string CreationString();

    double BaseCost() const;
    double CostExponent() const;
    double BaseProduction() const;
    double BaseCreation() const;
    bool Creates() const;

    static constexpr float AutoBuyInterval = 0.1f;
    static constexpr const char* AutoBuyTimer = "AutoPurchaseBuildings";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The row's texts appended to text (which is returned). The rate as the row shows it: per real second unless the
    // player reads values in scaled time.
    std::string& AppendOwned(std::string& text);
    std::string& AppendRate(std::string& text, const char* verb, double rate, const std::string& singular,
                            const std::string& plural) const;
    std::string& AppendProduction(std::string& text);
    std::string& AppendCreation(std::string& text);
    void Buy(int amount, double price);

    // Where the row's texts are put together each frame before each is handed to its widget.
    std::string _text;
};

} // namespace RealmOfResearchNamespace
