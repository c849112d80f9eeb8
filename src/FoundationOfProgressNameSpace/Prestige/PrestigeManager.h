#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/SaveData/FopAscendancy.h"
#include "src/UnlockNexus/UnlockKeys.h"

#include <array>
#include <string_view>

namespace FoundationOfProgressNameSpace::Prestige
{

class ResurgenceUnlockReferences;
struct ResurgenceEntryRow;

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

    // The panel texts as the frame writes them, appended to out (which is returned).
    std::string& AppendResurgenceInfo(std::string& out) const;
    std::string& AppendResurgenceMultiplier(std::string& out) const;
    std::string& AppendAscendancyInfo(std::string& out) const;
    std::string& AppendAscendancyExponent(std::string& out) const;
    std::string& AppendRealmOfResearch(std::string& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // Where the panel's texts are put together each frame before each is handed to its widget.
    std::string _text;

    // Pays an entry's price and sets its flag; nothing when the energy is short.
    void BuyUnlock(const ResurgenceEntryRow& row);
};

// The eight Resurgence Energy entries in shop order, one row each: its content asset, the manager's field and
// handler, the flag it buys, and when the shop offers it (the NebulaGenerator entry until it is bought, the higher
// ones also only once their tier's key is unlocked, additional buildings never).
struct ResurgenceEntryRow
{
    enum class Offered
    {
        Never,
        UntilBought,
        WithKeyUntilBought,
    };

    std::string_view name;
    Engine::Ref<ResurgenceUnlockReferences> PrestigeManager::*entry;
    void (PrestigeManager::*unlock)();
    bool ::Corvanta::SaveData::FopAscendancy::*flag;
    Offered offered;
    UnlockNexus::UnlockKeys key;
};

namespace ResurgenceEntryRows
{
using A = ::Corvanta::SaveData::FopAscendancy;
using M = PrestigeManager;
using O = ResurgenceEntryRow::Offered;
using K = UnlockNexus::UnlockKeys;
} // namespace ResurgenceEntryRows

inline constexpr std::array<ResurgenceEntryRow, 8> ResurgenceEntries{{
    {"additionalBuildings",
     &ResurgenceEntryRows::M::additionalBuildings,
     &ResurgenceEntryRows::M::UnlockAdditionalBuildings,
     &ResurgenceEntryRows::A::AdditionalBuildings,
     ResurgenceEntryRows::O::Never,
     {}},
    {"autoBuyNebulaGenerator",
     &ResurgenceEntryRows::M::autoBuyNebulaGenerator,
     &ResurgenceEntryRows::M::UnlockAutoBuyNebulaGenerator,
     &ResurgenceEntryRows::A::AutobuyNebulaGenerator,
     ResurgenceEntryRows::O::UntilBought,
     {}},
    {"autoBuyCelestialFoundry", &ResurgenceEntryRows::M::autoBuyCelestialFoundry,
     &ResurgenceEntryRows::M::UnlockAutoBuyCelestialFoundry, &ResurgenceEntryRows::A::AutobuyCelestialFoundry,
     ResurgenceEntryRows::O::WithKeyUntilBought, ResurgenceEntryRows::K::CelestialFoundry},
    {"autoBuyNovaSpire", &ResurgenceEntryRows::M::autoBuyNovaSpire, &ResurgenceEntryRows::M::UnlockAutoBuyNovaSpire,
     &ResurgenceEntryRows::A::AutobuyNovaSpire, ResurgenceEntryRows::O::WithKeyUntilBought,
     ResurgenceEntryRows::K::NovaSpire},
    {"autoBuyGalacticNexus", &ResurgenceEntryRows::M::autoBuyGalacticNexus,
     &ResurgenceEntryRows::M::UnlockAutoBuyGalacticNexus, &ResurgenceEntryRows::A::AutobuyGalacticNexus,
     ResurgenceEntryRows::O::WithKeyUntilBought, ResurgenceEntryRows::K::GalacticNexus},
    {"autoBuySingularityLoom", &ResurgenceEntryRows::M::autoBuySingularityLoom,
     &ResurgenceEntryRows::M::UnlockAutoBuySingularityLoom, &ResurgenceEntryRows::A::AutobuySingularityLoom,
     ResurgenceEntryRows::O::WithKeyUntilBought, ResurgenceEntryRows::K::SingularityLoom},
    {"autoBuyEternityBeacon", &ResurgenceEntryRows::M::autoBuyEternityBeacon,
     &ResurgenceEntryRows::M::UnlockAutoBuyEternityBeacon, &ResurgenceEntryRows::A::AutobuyEternityBeacon,
     ResurgenceEntryRows::O::WithKeyUntilBought, ResurgenceEntryRows::K::EternityBeacon},
    {"autoBuyInfinityCrucible", &ResurgenceEntryRows::M::autoBuyInfinityCrucible,
     &ResurgenceEntryRows::M::UnlockAutoBuyInfinityCrucible, &ResurgenceEntryRows::A::AutobuyInfinityCrucible,
     ResurgenceEntryRows::O::WithKeyUntilBought, ResurgenceEntryRows::K::InfinityCrucible},
}};

} // namespace FoundationOfProgressNameSpace::Prestige
