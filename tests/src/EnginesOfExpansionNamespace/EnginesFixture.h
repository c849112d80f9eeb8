/*
 * Builds a small, fully wired engines realm for tests to drive. A test may first set the save data
 * and the registry switch, then calls Build, which creates the objects, gives some engines simple
 * costs, connects engines, driver and widgets, and lets the test's callback change fields last.
 * One step then runs before control returns. The engine and driver pointers are filled during
 * Build and are null before it, so a test must build before it touches them.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/EnginesOfExpansionNamespace/EngineWiring.h"
#include "src/EnginesOfExpansionNamespace/Engines/ChronotonDrill.h"
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"
#include "src/EnginesOfExpansionNamespace/Engines/TemporalAccelerator.h"
#include "src/EnginesOfExpansionNamespace/Engines/TimeCore.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionProductionManager.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "tests/src/RealmFixture.h"

namespace EnginesTests
{

using namespace EnginesOfExpansionNamespace;
using namespace EnginesOfExpansionNamespace::Engines;
using ::Corvanta::SaveData::AutoButtonCycleState;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using Refs = EnginesOfExpansionStaticReferences;

// The five engines and their driver on a logic root, each with every text, button and bar it writes, on the engines
// tab with the clock at 1. Values are round: the Time Core costs 100 (ratio 2), the charge engines 10 Chronotons.
class EnginesTest : public RealmTests::RealmTest
{
protected:
    // The tab and time scale are set after the base set-up, so they apply on top of whatever state
    // it prepares. A derived fixture that overrides this must call it to keep both.
    void SetUp() override
    {
        RealmTest::SetUp();
        StaticReferences::SetLayerTab(SaveData::Tab::EnginesOfExpansion);
        StaticReferences::SetTimeScale(1.0f);
    }

    // Builds the realm; `configure` may change the engines' fields before they are first enabled.
    template <class Configure> void Build(Configure configure)
    {
        // The order inside this callback matters: registry, driver and engines, round values,
        // wiring, then configure. Since configure comes last, it wins over every value set here
        // and may also replace wired widgets.
        Load(
            [this, configure](Engine::Scene& scene)
            {
                Engine::GameObject& logic = Logic(scene);
                // Made first, so it wakes before the engines are enabled, as in the game.
                if (withRegistry)
                    scene.CreateObject("Upgrades", &logic).AddComponent<UpgradeSystem::UpgradeManager>();
                // Created without the logic root as its parent, unlike the driver and engines. It
                // must exist before Wire, because each widget is made as its child and in its
                // scene.
                ui = &scene.CreateObject<Engine::RectTransform>("UI");
                driver = &scene.CreateObject("Driver", &logic).AddComponent<EnginesOfExpansionProductionManager>();
                core = &scene.CreateObject("TimeCore", &logic).AddComponent<TimeCore>();
                drill = &scene.CreateObject("ChronotonDrill", &logic).AddComponent<ChronotonDrill>();
                amplifier = &scene.CreateObject("EnergyAmplifier", &logic).AddComponent<EnergyAmplifier>();
                accelerator = &scene.CreateObject("TemporalAccelerator", &logic).AddComponent<TemporalAccelerator>();
                chamber = &scene.CreateObject("ResonanceChamber", &logic).AddComponent<ResonanceChamber>();
                // Only these fields are overridden. The drill and all durations, charges and buffs
                // keep the defaults of their classes, so a test that depends on them should set
                // them in configure.
                core->baseCost = 100.0;
                core->costExponent = 2.0;
                amplifier->cost = 10.0;
                accelerator->cost = 10.0;
                chamber->cost = 10.0;
                Wire();
                configure(*this);
            });
        // Runs one step so that a test starts from a realm that has already been through its first
        // frame.
        Steps(1);
    }
    // For tests that need no changes to the engines; the empty callback leaves the round values in
    // place.
    void Build()
    {
        Build([](EnginesTest&) {});
    }

    // This and the two helpers below differ only in the component they add. They return plain
    // pointers into the scene, which the caller does not delete, and they need ui to be set.
    Engine::Text* MakeText(const std::string& name)
    {
        return &ui->OwnerScene().CreateObject<Engine::RectTransform>(name, ui).AddComponent<Engine::Text>();
    }
    Engine::Button* MakeButton(const std::string& name)
    {
        return &ui->OwnerScene().CreateObject<Engine::RectTransform>(name, ui).AddComponent<Engine::Button>();
    }
    Engine::Image* MakeBar(const std::string& name)
    {
        return &ui->OwnerScene().CreateObject<Engine::RectTransform>(name, ui).AddComponent<Engine::Image>();
    }

    // Links the engines with their driver first, then gives each engine the widgets it writes to.
    // An engine that gains a new widget field needs a line here as well, or tests will run with
    // that field unset.
    void Wire()
    {
        WireEngines(*driver, *core, *drill, *amplifier, *accelerator, *chamber);
        // Both levelled engines inherit the same widget fields, so one loop serves them. The casts
        // give the list a single element type, which its deduction requires.
        for (LevelledEngine* engine : {static_cast<LevelledEngine*>(core), static_cast<LevelledEngine*>(drill)})
        {
            // The prefix keeps object names apart, for example "CoreBuy" and "DrillBuy".
            const std::string n = engine == core ? "Core" : "Drill";
            engine->progressText = MakeText(n + "Progress");
            engine->countText = MakeText(n + "Count");
            engine->costText = MakeText(n + "Cost");
            engine->purchaseButtonText = MakeText(n + "BuyText");
            engine->progressBar = MakeBar(n + "Bar");
            engine->purchaseButton = MakeButton(n + "Buy");
        }
        // Set outside the loop because this text belongs to the drill and not to the shared base.
        drill->chronotonCountText = MakeText("DrillStock");

        amplifier->chargeText = MakeText("AmpCharge");
        amplifier->autoText = MakeText("AmpAuto");
        amplifier->costAndDescriptionText = MakeText("AmpDescription");
        amplifier->buyAndActivateButtonText = MakeText("AmpButtonText");
        amplifier->autoButton = MakeButton("AmpAutoButton");
        amplifier->buyAndActivateButton = MakeButton("AmpButton");
        amplifier->progressBar = MakeBar("AmpBar");

        // The Accelerator has a target button and text where the Amplifier has an automatic one,
        // and the Chamber below has neither.
        accelerator->chargeText = MakeText("AccCharge");
        accelerator->targetText = MakeText("AccTarget");
        accelerator->costAndDescriptionText = MakeText("AccDescription");
        accelerator->buyAndActivateButtonText = MakeText("AccButtonText");
        accelerator->targetButton = MakeButton("AccTargetButton");
        accelerator->buyAndActivateButton = MakeButton("AccButton");
        accelerator->progressBar = MakeBar("AccBar");

        chamber->chargeText = MakeText("ChamberCharge");
        chamber->costAndDescriptionText = MakeText("ChamberDescription");
        chamber->buyAndActivateButtonText = MakeText("ChamberButtonText");
        chamber->buyAndActivateButton = MakeButton("ChamberButton");
        chamber->progressBar = MakeBar("ChamberBar");
        // The slider sits on the panel object itself, so showing or hiding the panel takes the
        // pendulum with it.
        Engine::GameObject& panel = ui->OwnerScene().CreateObject<Engine::RectTransform>("Pendulum", ui);
        chamber->miniGamePanel = &panel;
        chamber->pendulumSlider = &panel.AddComponent<Engine::Slider>();
        // Hidden once it is complete, so a test begins with the mini game closed and can see the
        // panel being opened.
        panel.SetActive(false);
    }

    // Reads through the reference without checking it, so the widget must have been wired by
    // Build.
    static std::string Text(const Engine::Ref<Engine::Text>& text) { return text->GetText(); }
    static bool Contains(const std::string& text, const std::string& part)
    {
        // find returns npos only when the part is absent; an empty part therefore counts as
        // contained.
        return text.find(part) != std::string::npos;
    }

    // The upgrade registry on the logic root too.
    bool withRegistry = false;
    // Has to be set before Build, which reads it once while creating the scene; changing it later
    // has no effect on a realm already built.
    Engine::GameObject* ui = nullptr;
    EnginesOfExpansionProductionManager* driver = nullptr;
    TimeCore* core = nullptr;
    ChronotonDrill* drill = nullptr;
    EnergyAmplifier* amplifier = nullptr;
    TemporalAccelerator* accelerator = nullptr;
    ResonanceChamber* chamber = nullptr;
};

} // namespace EnginesTests
