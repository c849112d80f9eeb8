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
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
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
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"
#include "tests/src/FoundationOfProgressNameSpace/FoundationOnContent.h"

namespace ResearchTests
{

using namespace FoundationOfProgressNameSpace;
using namespace RealmOfResearchNamespace;
using FoundationTests::FoundationOnContent;
using Prestige::PrestigeManager;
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
        ASSERT_TRUE(ChronicleArchivesNamespace::ArchiveContent::Load(content));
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

    void BuildGame(Engine::Scene& scene)
    {
        Engine::GameObject& logic = scene.CreateObject("Logic");
        scene.CreateObject("UpgradeManager", &logic).AddComponent<UpgradeSystem::UpgradeManager>();
        auto& clock = scene.CreateObject("TimeManager", &logic).AddComponent<TimeManagement::TimeManager>();
        clock.UpgradableStats = TimeManagement::TimelineContent::Loaded()->UpgradableStats;
        clock.tags = TimeManagement::TimelineContent::Loaded()->tags;
        switcher = &scene.CreateObject("LayerSwitcher", &logic).AddComponent<::Corvanta::LayerSwitcher>();

        foundation.Build(scene, logic);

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
            if (upgrade->costCurrencyType != UpgradeSystem::CurrencyType::EntropyFragments ||
                dynamic_cast<UpgradeSystem::CotUpgradeSO*>(upgrade))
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

    // What the unlock tree opens: the Foundation's rows as it opens them, the research tab at the forward limit, the
    // clock's far past at the backward limit, and each higher researcher at 100 bought below.
    void Unlocks()
    {
        FoundationOnContent::OpenRows();
        auto& unlocks = StaticReferences::LiveTree().Unlocks;
        const auto& r = RorRefs::RorBuildings();
        TimeManagement::TimeManager& clock = *TimeManagement::TimeManager::timeManager.Get();
        const std::pair<UnlockKeys, bool> keys[] = {
            {UnlockKeys::FoundationOfResearch, StaticReferences::CurrentTime() >= clock.MaxForwardTime() - 0.1f},
            {UnlockKeys::ChronoAperture, clock.MaxBackwardTime() + 0.1f >= StaticReferences::CurrentTime()},
            {UnlockKeys::DarkArchitect, r.FractureLoom.NumberPurchased >= 100.0},
            {UnlockKeys::CollapseEngine, r.DarkArchitect.NumberPurchased >= 100.0},
            {UnlockKeys::SingularityVault, r.CollapseEngine.NumberPurchased >= 100.0},
        };
        for (const auto& [key, reached] : keys)
            unlocks[key] = unlocks[key] || reached;
    }

    static bool Unlocked(UnlockKeys key) { return FoundationOnContent::Unlocked(key); }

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

    FoundationOnContent foundation;
    std::vector<Researcher*> rorTiers;
    std::vector<UpgradeReferences*> cards;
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
            foundation.BuyShownTiers();
            if (foundation.prestige->ResurgenceEnergyToGain() > 0.0)
            {
                firstResurgence = now;
                foundation.prestige->Prestige();
                break;
            }
            foundation.BuyOfferedAutomation();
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
