#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace FoundationOfProgressNameSpace::Prestige
{

class ResurgenceUnlockReferences;

// The Foundation's two resets. A Resurgence trades the Star Cradles owned for Resurgence Energy and starts the run
// again; an Ascendancy trades the Temporal Shards for Continuum Shards and clears the Resurgence layer. The manager
// also stores the derived multipliers that production reads, sells the eight Resurgence Energy entries, keeps the
// buttons' states, writes the panel texts and performs the automatic Resurgence.
class PrestigeManager : public Engine::Component
{
public:
    Engine::Ref<ResurgenceUnlockReferences> additionalBuildings;
    Engine::Ref<ResurgenceUnlockReferences> autoBuyNebulaGenerator;
    Engine::Ref<ResurgenceUnlockReferences> autoBuyCelestialFoundry;
    Engine::Ref<ResurgenceUnlockReferences> autoBuyNovaSpire;
    Engine::Ref<ResurgenceUnlockReferences> autoBuyGalacticNexus;
    Engine::Ref<ResurgenceUnlockReferences> autoBuySingularityLoom;
    Engine::Ref<ResurgenceUnlockReferences> autoBuyEternityBeacon;
    Engine::Ref<ResurgenceUnlockReferences> autoBuyInfinityCrucible;
    static constexpr double minCradles = 7000000.0;
    static constexpr double prestigeExponent = 1.06;
    Engine::Ref<Engine::Text> resurgenceInfoText;
    Engine::Ref<Engine::Text> resurgenceMultiplierText;
    Engine::Ref<Engine::Button> resurgenceButton;
    static constexpr double minShards = 100.0;
    static constexpr double ascendancyExponent = 1.5;
    Engine::Ref<Engine::Text> ascendancyInfoText;
    Engine::Ref<Engine::Text> ascendancyExponentText;
    Engine::Ref<Engine::Text> realmOfResearchText;
    Engine::Ref<Engine::Button> ascendancyButton;

    double ResurgenceEnergyToGain() const;
    double AdditionalCradlesRequired() const;
    double ContinuumShardsToGain() const;
    double AdditionalShardsRequired() const;
    double ContinuumProductionCalculation() const;
    double ContinuumRealmOfResearchCalculation() const;
    double ResurgenceProductionCalculation() const;

    void Prestige();
    void Ascend();
    void UnlockAdditionalBuildings();
    void UnlockAutoBuyNebulaGenerator();
    void UnlockAutoBuyCelestialFoundry();
    void UnlockAutoBuyNovaSpire();
    void UnlockAutoBuyGalacticNexus();
    void UnlockAutoBuySingularityLoom();
    void UnlockAutoBuyEternityBeacon();
    void UnlockAutoBuyInfinityCrucible();
    void CalculateModifiers();
    void ShowOrHideUpgrades();

    // The panel texts as the frame writes them.
    std::string ResurgenceInfoString() const;
    std::string ResurgenceMultiplierString() const;
    std::string AscendancyInfoString() const;
    std::string AscendancyExponentString() const;
    std::string RealmOfResearchString() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // Pays an entry's price and sets its flag; nothing when the energy is short.
    void BuyUnlock(const Engine::Ref<ResurgenceUnlockReferences>& entry, bool& flag);
};

} // namespace FoundationOfProgressNameSpace::Prestige
