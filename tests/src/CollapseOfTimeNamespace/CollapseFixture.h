/*
 * Sets up the Collapse of Time realm inside a test scene and gives tests short ways to run and
 * read it. SetUp puts the shared static state in a known condition, Build then creates the scene
 * through the realm fixture's Load, and StartRealm runs the first frame without letting anything
 * progress. After that a test either steps real frames with Frame or calls the Nexus directly.
 * Results are read back from the save data through Refs and from the widgets Build attached. The
 * order matters: the component pointers are null until Build has run, and exact progress values
 * assume StartRealm came before the first advancing frame.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeProductionManager.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/CollapseOfTimeNamespace/EntropyNexus.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/CotUpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/src/RealmFixture.h"

namespace CollapseTests
{

using CollapseOfTimeNamespace::CollapseOfTimeProductionManager;
using CollapseOfTimeNamespace::EntropyNexus;
using CollapseOfTimeNamespace::EntropyTier;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using UpgradeSystem::CotUpgradeReferences;
using UpgradeSystem::UpgradeSo;
using Refs = CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;

// The realm's driver and Nexus on a logic object with every text, the bar, the slider and the mode button, a seeded
// generator, and research cards made on demand; the Collapse tab is shown at time scale -1.
class CollapseTest : public RealmTests::RealmTest
{
protected:
    // The base fixture goes first, so the values set here are laid over its state. The tab and
    // time scale are chosen before a scene exists, which lets a test override either one ahead of
    // Build.
    void SetUp() override
    {
        RealmTest::SetUp();
        // These two are static variables that live outside the scene, so a value left by an
        // earlier test would otherwise still be there when the next Nexus is built.
        Refs::researchMultiplier = 0.0;
        Refs::activeResearches = 0;
        Engine::ExecutionOrder::Set<UpgradeSystem::UpgradeManager>(-900);
        Engine::ExecutionOrder::Set<EntropyNexus>(-50);
        StaticReferences::SetLayerTab(SaveData::Tab::CollapseOfTime);
        StaticReferences::SetTimeScale(-1.0f);
    }
    void TearDown() override
    {
        // The base tears down before the two statics are zeroed, so nothing that runs during its
        // teardown can leave a value in them for the next test.
        RealmTest::TearDown();
        Refs::researchMultiplier = 0.0;
        Refs::activeResearches = 0;
    }

    static std::vector<EntropyTier> Table(std::initializer_list<EntropyTier> rows) { return rows; }

    // A three-row table: a cheap first tier, a longer second, and a maxed last one.
    static std::vector<EntropyTier> DefaultTable()
    {
        // The columns are name, chance to climb per fill, progress one fill takes, and workers one
        // fill forms. In grow mode on the first row, 20 progress is two fills and forms 10
        // workers. The chance of -1 marks the maxed row.
        return {{"First", 0.5, 10.0, 5.0}, {"Second", 0.25, 20.0, 50.0}, {"Last", -1.0, 40.0, 500.0}};
    }

    // Each widget gets its own RectTransform object outside the logic object. The scene holds the
    // component; the caller receives a reference to wire into the Nexus or a card.
    template <class T> T& Widget(Engine::Scene& scene, const std::string& name)
    {
        return scene.CreateObject<Engine::RectTransform>(name).AddComponent<T>();
    }

    // Builds the realm; `cards` research cards are made with an upgrade of that price each.
    void Build(std::vector<EntropyTier> tiers, std::vector<double> cardPrices = {})
    {
        // The lambda takes over both vectors, so it does not depend on the parameters of this
        // call. A test may call Build again to get a new realm: driver and nexus then point at the
        // new components, while cards and upgrades are appended to and keep their earlier entries.
        // Tests that index cards therefore build once.
        Load(
            [this, tiers = std::move(tiers), cardPrices = std::move(cardPrices)](Engine::Scene& scene)
            {
                Engine::GameObject& logic = Logic(scene);
                scene.CreateObject("UpgradeManager", &logic).AddComponent<UpgradeSystem::UpgradeManager>();
                driver = &scene.CreateObject("Driver", &logic).AddComponent<CollapseOfTimeProductionManager>();
                nexus = &scene.CreateObject("Nexus", &logic).AddComponent<EntropyNexus>();
                nexus->entropyTiers = tiers;
                // A fixed seed makes the climb rolls repeat from run to run. Tests that need a
                // certain outcome still use chances that clamp to 1 or equal 0, so they do not
                // lean on the sequence.
                nexus->SeedRandom(7);
                driver->entropyNexus = nexus;
                nexus->nameText = &Widget<Engine::Text>(scene, "Name");
                nexus->tierText = &Widget<Engine::Text>(scene, "Tier");
                nexus->fillbarText = &Widget<Engine::Text>(scene, "BarText");
                nexus->temporalWorkerText = &Widget<Engine::Text>(scene, "Workers");
                nexus->researchDistributionText = &Widget<Engine::Text>(scene, "ResearchShare");
                nexus->entropyDistributionText = &Widget<Engine::Text>(scene, "NexusShare");
                nexus->buttonText = &Widget<Engine::Text>(scene, "Mode");
                nexus->fillbar = &Widget<Engine::Image>(scene, "Bar");
                nexus->distributionSlider = &Widget<Engine::Slider>(scene, "Slider");
                nexus->toggleButton = &Widget<Engine::Button>(scene, "ModeButton");
                // The index becomes part of the name, so the first card has guid "card-Card0" and
                // its upgrade "upgrade-Card0". Distinct names matter because the saved research is
                // looked up by guid.
                for (std::size_t i = 0; i < cardPrices.size(); ++i)
                    cards.push_back(&MakeCard(scene, "Card" + std::to_string(i), cardPrices[i]));
            });
    }

    CotUpgradeReferences& MakeCard(Engine::Scene& scene, const std::string& name, double price)
    {
        // The upgrade lives on the heap because the card keeps a raw pointer to it: the vector of
        // owners may reallocate as cards are added, but the upgrade itself does not move.
        auto upgrade = std::make_unique<UpgradeSo>();
        upgrade->SetName(name);
        upgrade->guid = "upgrade-" + name;
        upgrade->upgradeName = name;
        upgrade->baseCost = price;
        upgrade->costMultiplier = 2.0;
        // Ownership passes to the fixture here, so the local pointer is empty afterwards and the
        // card has to take its address from the vector's last element.
        upgrades.push_back(std::move(upgrade));
        auto& card = scene.CreateObject(name, &Logic(scene)).AddComponent<CotUpgradeReferences>();
        card.guid = "card-" + name;
        card.upgrade = upgrades.back().get();
        card.TitleText = &Widget<Engine::Text>(scene, name + " Title");
        card.TimeRemainingText = &Widget<Engine::Text>(scene, name + " Remaining");
        card.activatebuttonText = &Widget<Engine::Text>(scene, name + " ButtonText");
        card.DescriptionText = &Widget<Engine::Text>(scene, name + " Description");
        card.Activatebutton = &Widget<Engine::Button>(scene, name + " Button");
        card.FillBar = &Widget<Engine::Image>(scene, name + " Bar");
        return card;
    }

    // The first frame, which starts everything, off the realm's tab so nothing advances yet.
    static void StartRealm()
    {
        // The tab is remembered and put back, so a test that chose another tab before Build still
        // has it after the start. Starting on the realm's own tab would add a frame of progress
        // and blur the exact values the tests compare.
        const SaveData::Tab tab = StaticReferences::LayerTab();
        StaticReferences::SetLayerTab(SaveData::Tab::Zero);
        Engine::Application::Step(Step60);
        StaticReferences::SetLayerTab(tab);
    }

    // One frame of `seconds` real time (the engine caps a frame at 1/3 s).
    static void Frame(double seconds = Step60) { Engine::Application::Step(seconds); }

    // The key is the card's guid, not its upgrade's. The lookup uses at, so reading does not
    // create a record for a card that has none.
    static double Invested(const CotUpgradeReferences& card) { return Refs::CotUpgrades().at(card.guid).TimeInvested; }
    static bool IsOn(const CotUpgradeReferences& card) { return Refs::CotUpgrades().at(card.guid).IsActive; }

    // Both point into the scene without owning anything, and each Build replaces them.
    CollapseOfTimeProductionManager* driver = nullptr;
    EntropyNexus* nexus = nullptr;
    std::vector<CotUpgradeReferences*> cards;
    // Owns the upgrades that the cards point to. As a fixture member it is destroyed after
    // TearDown has run, so the pointers hold while the scene is being taken down.
    std::vector<std::unique_ptr<UpgradeSo>> upgrades;
};

} // namespace CollapseTests
