#include "scene/CollapseScreen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/CollapseOfTimeNamespace/EntropyNexus.h"
#include "src/Oracle.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/UnlockNexus/UnlockKeys.h"
#include "src/UpgradeSystem/CotUpgradeReferences.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/Format.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using Corvanta::SceneContext;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;
using UpgradeSystem::CotUpgradeReferences;
using Refs = CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;

// The game as it stands once the realm has opened and the Nexus has grown a while: the chain of realms up to the
// Collapse of Time unlocked, its tab shown with the clock at the forward limit, a large stock of workers at the
// fourth tier with a bar nearly full.
class CollapseScreenTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    void Start() override
    {
        if (!crafted)
        {
            crafted = true;
            SaveData tree;
            for (int key = 0; key <= static_cast<int>(UnlockNexus::UnlockKeys::CollapseOfTime); ++key)
                tree.Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
            tree.SavedPreferences.LayerTab = Tab::CollapseOfTime;
            tree.CurrentTime = 300.0f;
            auto& realm = tree.CollapseOfTimeSaveDataData;
            realm.TemporalWorkers = 1e12;
            realm.EntropyTier = 3;
            realm.CurrentEntropyProgress = 850.0;
            realm.WorkerDistribution = 0.5f;
            std::filesystem::create_directories(dir);
            std::ofstream(dir / "Sd.json", std::ios::binary)
                << nlohmann::json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}}.dump();
        }
        GameSceneFixture::Start();
        // The rolls replay from a seed, so the climb takes the same frames at every run.
        for (auto* nexus : Scene().FindObjectsOfType<CollapseOfTimeNamespace::EntropyNexus>(true))
            nexus->SeedRandom(11);
    }

    static CotUpgradeReferences& Card(const std::string& name)
    {
        return *Object("Collapse.Card." + name).GetComponent<CotUpgradeReferences>();
    }
    static std::string ModeText()
    {
        return Scene().FindObjectsOfType<CollapseOfTimeNamespace::EntropyNexus>(true).at(0)->buttonText->GetText();
    }
    static Engine::Slider& Slider() { return *Object("DistributionSlider").GetComponent<Engine::Slider>(); }

    template <class Condition> static bool RunUntil(Condition condition, double seconds)
    {
        for (double t = 0; t < seconds && !condition(); t += 1.0 / 3.0)
            Engine::Application::Step(1.0 / 3.0);
        return condition();
    }

    bool crafted = false;
};

} // namespace

// Grow workers, move the slider, switch to Upgrade mode, switch a research card on and watch it level, climb to the
// fifth tier and see the Chronicle Archives open; a restart keeps all of it.
TEST_F(CollapseScreenTest, TheNexusClimbsToTheFifthTierThroughThePointerAndARestartKeepsTheRealm)
{
    ASSERT_TRUE(Object("Panel.CollapseOfTime").ActiveInHierarchy());
    EXPECT_TRUE(Object(SceneContext::TabId(Tab::CollapseOfTime)).ActiveSelf());
    EXPECT_LT(StaticReferences::TimeScale(), 0.0f) << "the clock runs backward here";
    EXPECT_EQ(TextOf("NexusTier"), "Tier <color=#98C560>4</color>");
    EXPECT_EQ(ModeText(), "Grow");
    for (auto* card : Scene().FindObjectsOfType<CotUpgradeReferences>(true))
        EXPECT_EQ(card->TimeRemainingText->GetText().find("NaN"), std::string::npos) << card->guid;

    const double workers = Refs::TemporalWorkers();
    ASSERT_TRUE(RunUntil([&] { return Refs::TemporalWorkers() > workers; }, 30.0));
    EXPECT_DOUBLE_EQ(Refs::TemporalWorkers(), workers + 600.0) << "one fill of the fourth tier";
    EXPECT_NE(TextOf("NexusBarText").find("Forming"), std::string::npos);

    // The slider from its middle towards its right end gives the Nexus the larger share.
    Engine::RectTransform& slider = RectOf(Object("DistributionSlider"));
    const Engine::Rect area = slider.WorldRect();
    UiTestPointer::Drag(UiTestPointer::Center(slider), {area.XMin() + 0.75f * area.width, area.Center().y});
    EXPECT_GT(Refs::WorkerDistribution(), 0.6f);
    EXPECT_LT(Refs::WorkerDistribution(), 0.95f) << "some of the buff is left for research";
    EXPECT_FLOAT_EQ(Slider().Value(), Refs::WorkerDistribution());
    EXPECT_EQ(TextOf("NexusShare"), "<b>Entropy Nexus</b> | <color=#B6FFFF>" +
                                        Corvanta::Utilities::Format::Percent(
                                            std::log10(Refs::TemporalWorkers() + 1.0) * Refs::WorkerDistribution(), 0));

    Click("NexusMode");
    EXPECT_EQ(ModeText(), "Upgrade");
    UiTestPointer::Frame();
    EXPECT_EQ(TextOf("NexusBarText").rfind("<b>Upgrade Chance ", 0), 0u);

    CotUpgradeReferences& card = Card("Entropic Yield");
    ScrollAndClick(Object("CotActivate Entropic Yield"));
    EXPECT_EQ(card.activatebuttonText->GetText(), "Deactivate");
    ASSERT_TRUE(RunUntil([&] { return card.upgrade->GetCurrentLevel() >= 1; }, 120.0));
    EXPECT_EQ(card.TitleText->GetText(), "<b>Entropic Yield</b> | Level 1");

    ASSERT_TRUE(RunUntil([] { return Refs::EntropyTierSaveData() >= 4; }, 500.0));
    EXPECT_EQ(Refs::EntropyTierSaveData(), 4);
    ASSERT_TRUE(RunUntil([] { return Object(SceneContext::TabId(Tab::ChronicleArchives)).ActiveSelf(); }, 2.0))
        << "the fifth tier opens the Chronicle Archives";
    EXPECT_EQ(TextOf("NexusTier"), "Tier <color=#98C560>5</color>");

    // On the hub time stands still, so what the restart must keep holds still too.
    ClickTab(Tab::Zero);
    UiTestPointer::Frame(2);
    const int keptLevel = card.upgrade->GetCurrentLevel();
    const double keptWorkers = Refs::TemporalWorkers();
    const float keptShare = Refs::WorkerDistribution();
    const double keptInvested = Refs::CotUpgrades().at(card.guid).TimeInvested;
    Restart();
    EXPECT_EQ(Refs::EntropyTierSaveData(), 4);
    EXPECT_DOUBLE_EQ(Refs::TemporalWorkers(), keptWorkers);
    EXPECT_FLOAT_EQ(Refs::WorkerDistribution(), keptShare);
    EXPECT_FLOAT_EQ(Slider().Value(), keptShare);
    EXPECT_EQ(ModeText(), "Upgrade");
    CotUpgradeReferences& again = Card("Entropic Yield");
    EXPECT_EQ(again.activatebuttonText->GetText(), "Deactivate");
    EXPECT_TRUE(Refs::CotUpgrades().at(again.guid).IsActive);
    EXPECT_DOUBLE_EQ(Refs::CotUpgrades().at(again.guid).TimeInvested, keptInvested);
    EXPECT_EQ(again.upgrade->GetCurrentLevel(), keptLevel);
    EXPECT_FALSE(Refs::CotUpgrades().at(Card("Hastened Flow").guid).IsActive);
}

// An import while a card is on and the realm's panel is hidden: the card invests into the imported record, with the
// imported time and on/off state, and the replaced tree is never written again.
TEST_F(CollapseScreenTest, AnImportWhileTheTabIsHiddenHandsEveryCardItsImportedRecord)
{
    CotUpgradeReferences& on = Card("Entropic Yield");
    CotUpgradeReferences& off = Card("Hastened Flow");
    ScrollAndClick(Object("CotActivate Entropic Yield"));
    ClickTab(Tab::Zero);
    UiTestPointer::Frame(2);
    ASSERT_FALSE(Object("Panel.CollapseOfTime").ActiveInHierarchy());

    // The export has the first card off with 45 s invested and the second on with 7 s; the live game then moves on.
    Refs::CotUpgrades()[on.guid] = {45.0, false};
    Refs::CotUpgrades()[off.guid] = {7.0, true};
    Corvanta::Oracle::oracle->SaveToClipboard();
    Refs::CotUpgrades()[on.guid] = {1.0, true};
    Refs::CotUpgrades()[off.guid] = {0.0, false};
    ASSERT_TRUE(Corvanta::Oracle::oracle->LoadFromClipboard());
    UiTestPointer::Frame(2);
    EXPECT_EQ(off.activatebuttonText->GetText(), "Deactivate");
    EXPECT_EQ(on.activatebuttonText->GetText(), "Activate");

    ClickTab(Tab::CollapseOfTime);
    ASSERT_TRUE(RunUntil([&] { return Refs::CotUpgrades().at(off.guid).TimeInvested > 7.0; }, 5.0));
    EXPECT_DOUBLE_EQ(Refs::CotUpgrades().at(on.guid).TimeInvested, 45.0) << "the card off keeps the imported time";
}

// Every modification a research card's upgrade makes reaches a stat of some entity of the game by its tags, so no
// card levels an upgrade that changes nothing.
TEST_F(CollapseScreenTest, EveryResearchCardsUpgradeReachesAStatOfTheGame)
{
    UpgradeSystem::UpgradeManager& manager = *UpgradeSystem::UpgradeManager::Instance.Get();
    int checked = 0;
    for (UpgradeSystem::UpgradeSo* upgrade : manager.availableUpgrades)
    {
        if (!dynamic_cast<UpgradeSystem::CotUpgradeSO*>(upgrade))
            continue;
        for (const UpgradeSystem::EffectGroup& group : upgrade->effectGroups)
            for (const UpgradeSystem::Modification& modification : group.modifications)
            {
                bool reached = false;
                for (UpgradeSystem::IUpgradable* entity : manager.Entities)
                    for (const std::string& tag : entity->GetTags())
                        reached =
                            reached || (std::find(group.tags.begin(), group.tags.end(), tag) != group.tags.end() &&
                                        entity->GetStat(modification.statType));
                EXPECT_TRUE(reached) << upgrade->upgradeName;
                ++checked;
            }
    }
    EXPECT_GT(checked, 0);
}
