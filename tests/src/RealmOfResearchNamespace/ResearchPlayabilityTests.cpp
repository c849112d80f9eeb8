// Plays both realms on the real content with the real clock and a simple strategy, and checks that the first
// Resurgence comes within bounds of play time: the Foundation runs forward into the Void Lull, the Realm of Research
// pulls the clock back while its upgrades widen and speed the timeline, and the two alternate.

#include <algorithm>
#include <cstdio>
#include <optional>

#include "ResearchFixture.h"
#include "engine/core/DataAssets.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Paths.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"
#include "src/LayerSwitcher.h"
#include "src/RealmOfResearchNamespace/CollapseEngine.h"
#include "src/RealmOfResearchNamespace/DarkArchitect.h"
#include "src/RealmOfResearchNamespace/FractureLoom.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchProductionManager.h"
#include "src/RealmOfResearchNamespace/ResearchContent.h"
#include "src/RealmOfResearchNamespace/SingularityVault.h"
#include "src/RealmOfResearchNamespace/VoidScribe.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/TimeManagement/TimelineContent.h"
#include "src/UnlockNexus/UnlockContent.h"
#include "src/UnlockNexus/UnlockTreeData.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"

namespace ResearchTests
{

using namespace FoundationOfProgressNameSpace;
using namespace RealmOfResearchNamespace;
using BuildingScriptables::BuildingData;
using BuildingScriptables::BuildingRowData;
using Prestige::PrestigeManager;
using Prestige::ResurgenceUnlockData;
using Prestige::ResurgenceUnlockReferences;
using UnlockNexus::UnlockKeys;
using UpgradeSystem::UpgradeReferences;

class ResearchPlayabilityTests : public ResearchTest
{
protected:
    void SetUp() override
    {
        ResearchTest::SetUp();
        FopRefs::SetContinuumRealmOfResearchMultiplier(0.0);
        Engine::DataAssets::Clear();
        const auto content = Engine::Paths::ContentDirectory();
        ASSERT_TRUE(TimeManagement::TimelineContent::Load(content));
        ASSERT_TRUE(FoundationContent::Load(content));
        ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(content));
        ASSERT_TRUE(UnlockNexus::UnlockContent::Load(content));
        ASSERT_TRUE(ResearchContent::Load(content));
        Engine::ExecutionOrder::Set<UpgradeSystem::UpgradeManager>(-900);
        Engine::ExecutionOrder::Set<PrestigeManager>(-100);
        Engine::ExecutionOrder::Set<::Corvanta::LayerSwitcher>(100);
    }
    void TearDown() override
    {
        ResearchTest::TearDown();
        Engine::DataAssets::Clear();
    }

    template <class T> Building* FopTier(Engine::Scene& scene, Engine::GameObject& logic, const char* asset)
    {
        T& tier = scene.CreateObject(asset, &logic).template AddComponent<T>();
        tier.buildingData = Engine::DataAssets::Find<BuildingData>(asset);
        tier.buildingUnlockKey = Engine::DataAssets::Find<BuildingRowData>(asset)->buildingUnlockKey;
        fopTiers.push_back(&tier);
        return &tier;
    }

    template <class T>
    Researcher* RorTier(Engine::Scene& scene, Engine::GameObject& logic, const char* asset, ResearcherType type)
    {
        T& tier = scene.CreateObject(asset, &logic).template AddComponent<T>();
        tier.buildingData = ResearchContent::LoadedResearcher(asset);
        tier.researcherType = type;
        tier.fopConsumptionManager = drain;
        rorTiers.push_back(&tier);
        return &tier;
    }

    Engine::Ref<ResurgenceUnlockReferences> Entry(Engine::Scene& scene, const char* asset)
    {
        auto& entry = scene.CreateObject(asset).AddComponent<ResurgenceUnlockReferences>();
        entry.cost = Engine::DataAssets::Find<ResurgenceUnlockData>(asset)->cost;
        return &entry;
    }

    void BuildGame(Engine::Scene& scene)
    {
        Engine::GameObject& logic = scene.CreateObject("Logic");
        scene.CreateObject("UpgradeManager", &logic).AddComponent<UpgradeSystem::UpgradeManager>();
        auto& clock = scene.CreateObject("TimeManager", &logic).AddComponent<TimeManagement::TimeManager>();
        clock.UpgradableStats = TimeManagement::TimelineContent::Loaded()->UpgradableStats;
        clock.tags = TimeManagement::TimelineContent::Loaded()->tags;
        switcher = &scene.CreateObject("LayerSwitcher", &logic).AddComponent<::Corvanta::LayerSwitcher>();

        auto& production =
            scene.CreateObject("Production", &logic).AddComponent<FoundationOfProgressProductionManager>();
        production.StarCradle = FopTier<StarCradle>(scene, logic, "StarCradle");
        production.NebulaGenerator = FopTier<NebulaGenerator>(scene, logic, "NebulaGenerator");
        production.CelestialFoundry = FopTier<CelestialFoundry>(scene, logic, "CelestialFoundry");
        production.NovaSpire = FopTier<NovaSpire>(scene, logic, "NovaSpire");
        production.GalacticNexus = FopTier<GalacticNexus>(scene, logic, "GalacticNexus");
        production.SingularityLoom = FopTier<SingularityLoom>(scene, logic, "SingularityLoom");
        production.EternityBeacon = FopTier<EternityBeacon>(scene, logic, "EternityBeacon");
        production.InfinityCrucible = FopTier<InfinityCrucible>(scene, logic, "InfinityCrucible");
        prestige = &scene.CreateObject("Prestige", &logic).AddComponent<PrestigeManager>();
        prestige->additionalBuildings = Entry(scene, "additionalBuildings");
        prestige->autoBuyNebulaGenerator = Entry(scene, "autoBuyNebulaGenerator");
        prestige->autoBuyCelestialFoundry = Entry(scene, "autoBuyCelestialFoundry");
        prestige->autoBuyNovaSpire = Entry(scene, "autoBuyNovaSpire");
        prestige->autoBuyGalacticNexus = Entry(scene, "autoBuyGalacticNexus");
        prestige->autoBuySingularityLoom = Entry(scene, "autoBuySingularityLoom");
        prestige->autoBuyEternityBeacon = Entry(scene, "autoBuyEternityBeacon");
        prestige->autoBuyInfinityCrucible = Entry(scene, "autoBuyInfinityCrucible");

        drain = &scene.CreateObject("Consumption", &logic).AddComponent<FopConsumptionManager>();
        auto& research = scene.CreateObject("Research", &logic).AddComponent<RealmOfResearchProductionManager>();
        research.FopConsumptionManager = drain;
        research.VoidScribe = RorTier<VoidScribe>(scene, logic, "VoidScribe", ResearcherType::VoidScribe);
        research.FractureLoom = RorTier<FractureLoom>(scene, logic, "FractureLoom", ResearcherType::FractureLoom);
        research.DarkArchitect = RorTier<DarkArchitect>(scene, logic, "DarkArchitect", ResearcherType::DarkArchitect);
        research.CollapseEngine =
            RorTier<CollapseEngine>(scene, logic, "CollapseEngine", ResearcherType::CollapseEngine);
        research.SingularityVault =
            RorTier<SingularityVault>(scene, logic, "SingularityVault", ResearcherType::SungularityVault);

        // A buy card for every upgrade sold for Entropy Fragments, as the research tab has them.
        Engine::GameObject& cardsRoot = scene.CreateObject("Cards");
        for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        {
            if (upgrade->costCurrencyType != UpgradeSystem::CurrencyType::EntropyFragments)
                continue;
            auto& card =
                scene.CreateObject(upgrade->upgradeName, &cardsRoot).template AddComponent<UpgradeReferences>();
            card.upgrade = upgrade;
            for (const auto& group : upgrade->effectGroups)
                for (const auto& modification : group.modifications)
                    card.updateTimeScale =
                        card.updateTimeScale || modification.statType == UpgradeSystem::StatType::TimeScale;
            cards.push_back(&card);
        }
    }

    // What the unlock tree opens: the first two rows from the start, each higher one at 100 bought below.
    void Unlocks()
    {
        auto& unlocks = StaticReferences::LiveTree().Unlocks;
        unlocks[UnlockKeys::Introduction] = true;
        const auto& b = FopRefs::FopBuildings();
        const auto& r = RorRefs::RorBuildings();
        TimeManagement::TimeManager& clock = *TimeManagement::TimeManager::timeManager.Get();
        const std::pair<UnlockKeys, bool> keys[] = {
            {UnlockKeys::CelestialFoundry, b.NebulaGenerator.NumberPurchased >= 100.0},
            {UnlockKeys::NovaSpire, b.CelestialFoundry.NumberPurchased >= 100.0},
            {UnlockKeys::GalacticNexus, b.NovaSpire.NumberPurchased >= 100.0},
            {UnlockKeys::SingularityLoom, b.GalacticNexus.NumberPurchased >= 100.0},
            {UnlockKeys::EternityBeacon, b.SingularityLoom.NumberPurchased >= 100.0},
            {UnlockKeys::InfinityCrucible, b.EternityBeacon.NumberPurchased >= 100.0},
            {UnlockKeys::FoundationOfResearch, StaticReferences::CurrentTime() >= clock.MaxForwardTime() - 0.1f},
            {UnlockKeys::ChronoAperture, clock.MaxBackwardTime() + 0.1f >= StaticReferences::CurrentTime()},
            {UnlockKeys::DarkArchitect, r.FractureLoom.NumberPurchased >= 100.0},
            {UnlockKeys::CollapseEngine, r.DarkArchitect.NumberPurchased >= 100.0},
            {UnlockKeys::SingularityVault, r.CollapseEngine.NumberPurchased >= 100.0},
        };
        for (const auto& [key, reached] : keys)
            unlocks[key] = unlocks[key] || reached;
    }

    bool Unlocked(UnlockKeys key) const
    {
        const auto& unlocks = StaticReferences::LiveTree().Unlocks;
        const auto found = unlocks.find(key);
        return found != unlocks.end() && found->second;
    }

    bool RowShown(const Building& tier) const { return Unlocked(tier.buildingUnlockKey); }

    bool ResearcherShown(std::size_t index) const
    {
        static constexpr UnlockKeys Keys[] = {UnlockKeys::Introduction, UnlockKeys::Introduction,
                                              UnlockKeys::DarkArchitect, UnlockKeys::CollapseEngine,
                                              UnlockKeys::SingularityVault};
        return Unlocked(Keys[index]);
    }

    // Whether the unlock tree shows the object with that scene id: objects it never names are always there.
    bool Shown(const std::string& id) const
    {
        const UnlockNexus::UnlockTreeData& tree = *UnlockNexus::UnlockContent::Loaded();
        for (const auto* list : {&tree.BaseUnlocks, &tree.ChildUnlocksDict})
            for (const UnlockNexus::UnlockEntryData& entry : *list)
                for (const std::string& object : entry.UnlockedObjects)
                    if (object == id && !Unlocked(entry.key))
                        return false;
        return true;
    }

    // The card is on offer: its sub-panel and its lock are open, as the research tab's layout has them.
    bool Offered(const UpgradeReferences& card) const
    {
        for (const auto& subPanel : ResearchContent::LoadedPanel()->subPanels)
            for (const auto& category : subPanel.categories)
                for (const auto& placed : category.cards)
                    if (placed.guid == card.upgrade->guid)
                        return Shown(ResearchScriptables::ResearchPanelData::GetterId(subPanel)) &&
                               (placed.lock.empty() || Shown(placed.lock));
        return false;
    }

    std::vector<Building*> fopTiers;
    std::vector<Researcher*> rorTiers;
    std::vector<UpgradeReferences*> cards;
    PrestigeManager* prestige = nullptr;
    FopConsumptionManager* drain = nullptr;
    ::Corvanta::LayerSwitcher* switcher = nullptr;
};

// The player buys the most of every shown building once a second, top tier first, and each automation entry once
// offered. When the Foundation stands in the Void Lull they open the Realm of Research, where once a second they buy
// the cheapest research upgrade level they can pay for and then the most of every shown researcher; back at the
// backward limit they return to the Foundation. The first Resurgence is pressed as soon as it gains anything.
TEST_F(ResearchPlayabilityTests, AlternatingBothRealmsBringsTheFirstResurgenceWithinTensOfMinutes)
{
    Load([this](Engine::Scene& scene) { BuildGame(scene); });
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    Steps(1);
    switcher->SetTab(SaveData::Tab::FoundationOfProduction, true);

    constexpr double Step = 1.0 / 3.0;
    const double limit = 90.0 * 60.0;
    double now = 0.0, foundationTime = 0.0, researchTime = 0.0;
    int visits = 0, returns = 0, upgradesBought = 0;
    std::optional<double> firstResurgence, firstResearch;
    const std::vector<Engine::Ref<ResurgenceUnlockReferences>*> entries = {
        &prestige->autoBuyNebulaGenerator, &prestige->autoBuyCelestialFoundry, &prestige->autoBuyNovaSpire,
        &prestige->autoBuyGalacticNexus,   &prestige->autoBuySingularityLoom,  &prestige->autoBuyEternityBeacon,
        &prestige->autoBuyInfinityCrucible};
    using Unlock = void (PrestigeManager::*)();
    const Unlock unlockers[] = {
        &PrestigeManager::UnlockAutoBuyNebulaGenerator, &PrestigeManager::UnlockAutoBuyCelestialFoundry,
        &PrestigeManager::UnlockAutoBuyNovaSpire,       &PrestigeManager::UnlockAutoBuyGalacticNexus,
        &PrestigeManager::UnlockAutoBuySingularityLoom, &PrestigeManager::UnlockAutoBuyEternityBeacon,
        &PrestigeManager::UnlockAutoBuyInfinityCrucible};
    int frame = 0;
    while (now < limit && !firstResurgence)
    {
        Engine::Application::Step(Step);
        now += Step;
        const bool onResearch = StaticReferences::LayerTab() == SaveData::Tab::RealmOfResearch;
        (onResearch ? researchTime : foundationTime) += Step;
        if (++frame % 3 != 0)
            continue;
        Unlocks();
        const bool stands = StaticReferences::TimeScale() == 0.0f;
        if (!onResearch)
        {
            for (auto it = fopTiers.rbegin(); it != fopTiers.rend(); ++it)
                if ((*it)->Creates() && RowShown(**it))
                    (*it)->PurchaseBuildings();
            if (prestige->ResurgenceEnergyToGain() > 0.0)
            {
                firstResurgence = now;
                prestige->Prestige();
                break;
            }
            for (std::size_t i = 0; i < entries.size(); ++i)
            {
                ResurgenceUnlockReferences* entry = entries[i]->Get();
                if (entry->GetGameObject().ActiveSelf() && FopRefs::ResurgenceEnergy() >= entry->cost)
                    (prestige->*unlockers[i])();
            }
            ::Corvanta::EventHandler::UnlockNexusEvent();
            if (stands && Unlocked(UnlockKeys::FoundationOfResearch))
            {
                switcher->SetTab(SaveData::Tab::RealmOfResearch, true);
                ++visits;
                if (!firstResearch)
                    firstResearch = now;
            }
            continue;
        }

        StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy1);
        UpgradeReferences* cheapest = nullptr;
        for (UpgradeReferences* card : cards)
            if (Offered(*card) && card->PurchaseAmount(false) > 0 && card->Affordable() &&
                (!cheapest || card->Cost() < cheapest->Cost()))
                cheapest = card;
        if (cheapest)
        {
            cheapest->PurchaseUpgrade();
            ++upgradesBought;
        }
        StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
        for (std::size_t i = rorTiers.size(); i-- > 1;)
            if (ResearcherShown(i))
                rorTiers[i]->PurchaseBuildings();
        if (stands)
        {
            switcher->SetTab(SaveData::Tab::FoundationOfProduction, true);
            ++returns;
        }
    }

    TimeManagement::TimeManager& clock = *TimeManagement::TimeManager::timeManager.Get();
    std::printf("first research %.1f min, first Resurgence %.1f min (Foundation %.1f min, Research %.1f min, %d "
                "research visits), %d upgrade levels, timeline %.0f..%.0f s at scale %.2f, %.0f Entropy Fragments, "
                "%.0f Fracture Looms bought\n",
                firstResearch.value_or(-60) / 60.0, firstResurgence.value_or(-60) / 60.0, foundationTime / 60.0,
                researchTime / 60.0, visits, upgradesBought, clock.MaxBackwardTime(), clock.MaxForwardTime(),
                std::abs(clock.TempTimeScale()), RorRefs::Currencies().EntropyFragments(),
                RorRefs::RorBuildings().FractureLoom.NumberPurchased);
    ASSERT_TRUE(firstResearch.has_value());
    ASSERT_TRUE(firstResurgence.has_value()) << "no Resurgence within " << limit / 60.0 << " min";
    EXPECT_GE(*firstResurgence, 15.0 * 60.0);
    EXPECT_LE(*firstResurgence, 40.0 * 60.0);
    // The realms alternate: the Foundation ran into the Void Lull, Research pulled the clock back to its limit, and
    // the Resurgence came in a later Foundation run on a timeline that research widened and sped up.
    EXPECT_GE(*firstResearch, 4.0 * 60.0) << "the first forward run fills the timeline";
    EXPECT_GE(visits, 1);
    EXPECT_GE(returns, 1);
    EXPECT_GT(clock.MaxForwardTime(), 300.0f);
    EXPECT_LT(clock.MaxBackwardTime(), -300.0f);
    EXPECT_GT(std::abs(clock.TempTimeScale()), 1.0f);
    EXPECT_GT(upgradesBought, 0);
}

} // namespace ResearchTests
