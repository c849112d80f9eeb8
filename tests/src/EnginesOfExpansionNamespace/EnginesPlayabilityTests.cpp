// Plays the Foundation into the Engines of Expansion and the engines to the perfect stop on the real content with a
// simple strategy, and checks that the milestones come within bounds of play time: the content must stay fun to play.

#include <cstdio>
#include <optional>

#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/EnginesOfExpansionNamespace/EnginesContent.h"
#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"
#include "tests/src/EnginesOfExpansionNamespace/EnginesFixture.h"
#include "tests/src/FoundationOfProgressNameSpace/FoundationOnContent.h"

namespace EnginesTests
{

class EnginesPlayabilityTests : public RealmTests::RealmTest
{
protected:
    void SetUp() override
    {
        RealmTest::SetUp();
        Engine::DataAssets::Clear();
        ASSERT_TRUE(FoundationOfProgressNameSpace::FoundationContent::Load(Engine::Paths::ContentDirectory()));
        ASSERT_TRUE(EnginesContent::Load(Engine::Paths::ContentDirectory()));
    }
    void TearDown() override
    {
        RealmTest::TearDown();
        Engine::DataAssets::Clear();
    }

    void Build(Engine::Scene& scene)
    {
        Engine::GameObject& logic = Logic(scene);
        foundation.Build(scene, logic);
        auto& driver = scene.CreateObject("Engines", &logic).AddComponent<EnginesOfExpansionProductionManager>();
        core = &scene.CreateObject("TimeCore", &logic).AddComponent<TimeCore>();
        drill = &scene.CreateObject("ChronotonDrill", &logic).AddComponent<ChronotonDrill>();
        amplifier = &scene.CreateObject("EnergyAmplifier", &logic).AddComponent<EnergyAmplifier>();
        accelerator = &scene.CreateObject("TemporalAccelerator", &logic).AddComponent<TemporalAccelerator>();
        chamber = &scene.CreateObject("ResonanceChamber", &logic).AddComponent<ResonanceChamber>();
        EnginesContent::Apply(*EnginesContent::Loaded("TimeCore"), *core);
        EnginesContent::Apply(*EnginesContent::Loaded("ChronotonDrill"), *drill);
        EnginesContent::Apply(*EnginesContent::Loaded("EnergyAmplifier"), *amplifier);
        EnginesContent::Apply(*EnginesContent::Loaded("TemporalAccelerator"), *accelerator);
        EnginesContent::Apply(*EnginesContent::Loaded("ResonanceChamber"), *chamber);
        WireEngines(driver, *core, *drill, *amplifier, *accelerator, *chamber);
        // The pendulum swings along a slider of its own.
        auto& pendulum = scene.CreateObject<Engine::RectTransform>("Pendulum");
        chamber->miniGamePanel = &pendulum;
        chamber->pendulumSlider = &pendulum.AddComponent<Engine::Slider>();
    }

    FoundationTests::FoundationOnContent foundation;
    TimeCore* core = nullptr;
    ChronotonDrill* drill = nullptr;
    EnergyAmplifier* amplifier = nullptr;
    TemporalAccelerator* accelerator = nullptr;
    ResonanceChamber* chamber = nullptr;
};

// The Foundation strategy of its own playability test (the most of every shown tier once a second, top tier first,
// each automation entry as soon as it is offered and affordable), with Resurgences aimed at holding the energy: the
// first as soon as it gains anything, then whenever the run is five minutes old and gains a quarter of the energy
// held, or at once when the gain brings the energy to 5000; no Ascendancy, which would reset the energy.
//
// Then the engines tab, where the Foundation stands: once a second the cheaper of the next Time Core and Drill level
// while the energy pays for it, each charge engine as soon as its price is held, the Amplifier's charging kept off
// (it would eat the Chronotons saved for the others) until the Chamber is bought and automatic from then on, the
// Accelerator aimed at the Time Core and jumped whenever charged, and the pendulum stopped near its centre.
//
// Play times count the time on the realm's own tab; in play the Void Lull at each end of the timeline makes the
// player alternate with a backward realm, which comes on top.
TEST_F(EnginesPlayabilityTests, TheEnginesOpenAndReachThePerfectStopWithinBounds)
{
    Load([this](Engine::Scene& scene) { Build(scene); });
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    StaticReferences::SetTimeScale(1.0f);
    StaticReferences::SetPurchaseMode(SaveData::BuyMode::BuyMax);
    auto& prestige = *foundation.prestige;

    constexpr double Step = 0.25;
    constexpr double Held = 5000.0;
    double now = 0.0, runStart = 0.0;
    int frame = 0;
    std::optional<double> opened;
    while (now < 12.0 * 3600.0 && !opened)
    {
        Engine::Application::Step(Step);
        now += Step;
        if (++frame % 4 != 0)
            continue;
        FoundationTests::FoundationOnContent::OpenRows();
        foundation.BuyShownTiers();
        const double gain = prestige.ResurgenceEnergyToGain();
        const double energy = FopRefs::ResurgenceEnergy();
        if (gain > 0.0 &&
            (!FopRefs::Prestiged() || energy + gain >= Held || (gain >= 0.25 * energy && now - runStart >= 300.0)))
        {
            prestige.Prestige();
            runStart = now;
        }
        foundation.BuyOfferedAutomation();
        ::Corvanta::EventHandler::UnlockNexusEvent();
        if (FopRefs::ResurgenceEnergy() >= Held)
            opened = now;
    }
    ASSERT_TRUE(opened.has_value()) << "5000 Resurgence Energy never held";

    StaticReferences::SetLayerTab(SaveData::Tab::EnginesOfExpansion);
    Refs::SetTemporalAcceleratorTarget(true);
    std::optional<double> amplifierKey, amplifierBought, acceleratorBought, chamberBought, perfect;
    const auto buyLevels = [&]
    {
        for (int i = 0; i < 1000; ++i)
        {
            LevelledEngine* cheaper = core->Cost() <= drill->Cost() ? static_cast<LevelledEngine*>(core) : drill;
            const double before = cheaper->Level();
            cheaper->PurchaseBuildings();
            if (cheaper->Level() == before)
                return;
        }
    };
    const double enginesStart = now;
    while (now - enginesStart < 12.0 * 3600.0 && !perfect)
    {
        if (chamber->_isMiniGameActive)
        {
            Engine::Application::Step(1.0 / 60.0);
            now += 1.0 / 60.0;
            const float value = chamber->pendulumSlider->Value();
            if (value > 0.45f && value < 0.55f)
            {
                chamber->BuyAndStop();
                if (Refs::PerfectResonanceScore())
                    perfect = now;
            }
            continue;
        }
        Engine::Application::Step(Step);
        now += Step;
        if (++frame % 4 != 0)
            continue;
        buyLevels();
        if (!amplifierKey && Refs::Chronotons() >= 5.0)
            amplifierKey = now;
        if (amplifierKey && !Refs::EnergyAmplifierUnlocked() && Refs::Chronotons() >= amplifier->cost)
        {
            amplifier->BuyAndActivate();
            amplifierBought = now;
        }
        if (Refs::EnergyAmplifierUnlocked() && !Refs::TemporalAcceleratorUnlocked() &&
            Refs::Chronotons() >= accelerator->cost)
        {
            accelerator->BuyAndJump();
            acceleratorBought = now;
        }
        else if (Refs::TemporalAcceleratorUnlocked())
            accelerator->PerformTimeJump();
        if (Refs::TemporalAcceleratorUnlocked() && !Refs::ResonanceChamberUnlocked() &&
            Refs::Chronotons() >= chamber->cost)
        {
            chamber->BuyAndStop();
            chamberBought = now;
            while (Refs::AutoButtonCycleState() != AutoButtonCycleState::AutoEnabled)
                amplifier->ToggleAutoButtonState();
        }
    }

    const auto hours = [](const std::optional<double>& t) { return t.value_or(-3600.0) / 3600.0; };
    std::printf("5000 Resurgence Energy first held after %.2f h of Foundation time (%lld Resurgences); then on the "
                "engines tab: Energy Amplifier opens %.2f h, bought %.2f h, Temporal Accelerator bought %.2f h, "
                "Resonance Chamber bought %.2f h, perfect stop %.2f h (Time Core %.0f, Drill %.0f)\n",
                hours(opened), static_cast<long long>(FopRefs::TimesPrestiged()), hours(amplifierKey),
                hours(amplifierBought), hours(acceleratorBought), hours(chamberBought), hours(perfect),
                Refs::TimeCoreLevel(), Refs::ChronotonDrillLevel());
    EXPECT_LE(*opened, 4.5 * 3600.0);
    EXPECT_GE(*opened, 1.5 * 3600.0);
    ASSERT_TRUE(amplifierKey && amplifierBought && acceleratorBought && chamberBought && perfect);
    EXPECT_LE(*amplifierKey - *opened, 0.5 * 3600.0) << "the first charge engine shows early";
    EXPECT_GE(*chamberBought - *opened, 1.0 * 3600.0);
    EXPECT_LE(*chamberBought - *opened, 4.0 * 3600.0) << "the Chamber within a few hours of the opening";
}

} // namespace EnginesTests
