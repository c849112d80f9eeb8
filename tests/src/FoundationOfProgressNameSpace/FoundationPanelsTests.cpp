/*
 * Checks the Foundation's small panel controls: the auto-buy switch, the hide button, the list
 * foldout, the auto-prestige slider and the component that activates panels. Each test builds its
 * component and the widgets it drives inside a Load callback, keeps raw pointers to them, and
 * steps the game so that the component starts. It then presses buttons or writes save values
 * through Refs and compares widgets and save. State that a component reads at its start has to be
 * written before loading, while later changes need a press or further steps to show.
 */
#include <cmath>

#include "FoundationFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/Prestige/AutoPrestigeSlider.h"
#include "src/FoundationOfProgressNameSpace/Prestige/BuildingActivator.h"
#include "src/FoundationOfProgressNameSpace/UI/AutomatedBuildingHider.h"
#include "src/FoundationOfProgressNameSpace/UI/BuildingFoldout.h"
#include "src/FoundationOfProgressNameSpace/UI/FoundationAutobuyerToggle.h"

namespace FoundationTests
{

using FoundationOfProgressNameSpace::NebulaGenerator;
using FoundationOfProgressNameSpace::Prestige::AutoPrestigeSlider;
using FoundationOfProgressNameSpace::Prestige::BuildingActivator;
using FoundationOfProgressNameSpace::UI::AutomatedBuildingHider;
using FoundationOfProgressNameSpace::UI::BuildingFoldout;
using UnlockNexus::UnlockKeys;

// Adds helpers that create a widget on a RectTransform object of its own, so a test can name its
// button or label and wire it to the component.
class FoundationPanelsTests : public FoundationTest
{
protected:
    static Engine::Button& NewButton(Engine::Scene& scene, const char* name)
    {
        return scene.CreateObject<Engine::RectTransform>(name).AddComponent<Engine::Button>();
    }
    static Engine::Text& NewText(Engine::Scene& scene, const char* name)
    {
        return scene.CreateObject<Engine::RectTransform>(name).AddComponent<Engine::Text>();
    }
};

// Automatic buying needs two flags: the tier's own automation, set directly in the save here, and
// the realm-wide switch that the button flips. The test holds the first at true and changes only
// the second.
TEST_F(FoundationPanelsTests, TheAutoBuySwitchFlipsTheRealmSwitchAndStopsAutomaticBuying)
{
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;
    BuildingData& data = Data("Nebula Generator", 1.0, 1.5, 0.0, 0.0);
    Load(
        [&](Engine::Scene& scene)
        {
            auto& toggle = scene.CreateObject("AutoBuy").AddComponent<FoundationAutobuyerToggle>();
            button = &NewButton(scene, "Switch");
            label = &NewText(scene, "Label");
            toggle.autobuyerButton = button;
            toggle.autobuyerButtonText = label;
            AddTier<NebulaGenerator>(scene, data);
        });
    Refs::Ascendancy().AutobuyNebulaGenerator = true;
    Steps(1);
    EXPECT_EQ(label->GetText(), "Active");

    button->Press();
    EXPECT_EQ(label->GetText(), "Inactive");
    EXPECT_FALSE(Refs::AutoBuyEnabled());
    // The stock is given while the switch is off and never topped up. The same 100 particles pay
    // for the purchase after the second press, so the zero below comes from the switch and not
    // from a lack of funds.
    Refs::FopCurrencies().StellarParticles = 100.0;
    Steps(12);
    EXPECT_EQ(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0);

    button->Press();
    EXPECT_EQ(label->GetText(), "Active");
    Steps(6);
    EXPECT_GT(Refs::FopBuildings().NebulaGenerator.NumberPurchased, 0.0);
}

// A row disappears only if hiding is on and its tier is automated. The test turns hiding on first,
// with no automated tier, and then automates the tier.
TEST_F(FoundationPanelsTests, TheHideButtonChangesOnlyTheLabelWhileNoTierIsAutomated)
{
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;
    Row row;
    BuildingData& data = Data("Nebula Generator", 1.0, 1.5, 0.0, 0.0);
    Load(
        [&](Engine::Scene& scene)
        {
            auto& hider = scene.CreateObject("Hider").AddComponent<AutomatedBuildingHider>();
            button = &NewButton(scene, "Hide");
            label = &NewText(scene, "Label");
            hider.hiderButton = button;
            hider.hiderButtonText = label;
            row = MakeRow(scene, "Generator");
            // The row is tied to a key that the test sets to true below, so a missing unlock
            // cannot be what hides it.
            AddTier<NebulaGenerator>(scene, data, &row).buildingUnlockKey = UnlockKeys::Introduction;
        });
    StaticReferences::LiveTree().Unlocks[UnlockKeys::Introduction] = true;
    Steps(1);
    EXPECT_EQ(label->GetText(), "Automated Buildings | Shown");

    button->Press();
    EXPECT_EQ(label->GetText(), "Automated Buildings | Hidden");
    EXPECT_TRUE(row.object->ActiveSelf());

    // Writing the flag leaves the hiding choice as it was, at Hidden. The first press goes to
    // Shown and the second back to Hidden, this time with an automated tier to act on.
    Refs::Ascendancy().AutobuyNebulaGenerator = true;
    button->Press();
    button->Press();
    EXPECT_FALSE(row.object->ActiveSelf()) << "now automated, the row goes";
}

TEST_F(FoundationPanelsTests, TheFoldoutRemembersWhetherTheListIsShown)
{
    Engine::Button* button = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::Image* arrow = nullptr;
    // Stored before loading because the foldout takes its first state from the preference: false
    // gives a closed list and a flipped arrow.
    Refs::SetBuildingFoldoutPreference(false);
    Load(
        [&](Engine::Scene& scene)
        {
            auto& foldout = scene.CreateObject("Foldout").AddComponent<BuildingFoldout>();
            button = &NewButton(scene, "Fold");
            panel = &scene.CreateObject<Engine::RectTransform>("List");
            arrow = &scene.CreateObject<Engine::RectTransform>("Arrow").AddComponent<Engine::Image>();
            foldout.FoldoutButton = button;
            foldout.FoldoutPanel = panel;
            foldout.expandedImage = arrow;
        });
    Steps(1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(arrow->FlipVertical());

    button->Press();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(arrow->FlipVertical());
    EXPECT_TRUE(Refs::BuildingFoldoutPreference());
}

// Gives the slider tests a complete panel. LoadSlider may run several times in one test, and each
// run replaces the four pointers with those of the newly loaded scene.
class AutoPrestigeSliderTests : public FoundationPanelsTests
{
protected:
    void LoadSlider()
    {
        Load(
            [&](Engine::Scene& scene)
            {
                auto& component = scene.CreateObject("AutoPrestige").AddComponent<AutoPrestigeSlider>();
                slider = &scene.CreateObject<Engine::RectTransform>("Slider").AddComponent<Engine::Slider>();
                value = &NewText(scene, "Value");
                toggle = &NewButton(scene, "Toggle");
                toggleText = &NewText(scene, "ToggleText");
                component.autoPrestigeSlider = slider;
                component.autoPrestigeValueText = value;
                component.autoPrestigeToggle = toggle;
                component.autoPrestigeToggleText = toggleText;
            });
        Steps(1);
    }

    Engine::Slider* slider = nullptr;
    Engine::Text* value = nullptr;
    Engine::Button* toggle = nullptr;
    Engine::Text* toggleText = nullptr;
};

// The slider moves on a log10 scale, from about 2.004 for 101 to about 3.699 for 5000. The stored
// thresholds at the ends are whole numbers below those limits, 99 and 4999.
TEST_F(AutoPrestigeSliderTests, TheEndsOfTheSliderGiveThresholdsJustInsideTheLimits)
{
    LoadSlider();
    EXPECT_EQ(slider->MinValue(), static_cast<float>(std::log10(101.0)));
    EXPECT_EQ(slider->MaxValue(), static_cast<float>(std::log10(5000.0)));

    slider->SetNormalizedValue(0.0f);
    EXPECT_EQ(Refs::AutoPrestigeSavedValue(), 99.0f);
    EXPECT_EQ(value->GetText(), "<b>Auto-Prestige Threshold</b> | <color=#98C560>99</color>");

    slider->SetNormalizedValue(1.0f);
    EXPECT_EQ(Refs::AutoPrestigeSavedValue(), 4999.0f);
    EXPECT_EQ(value->GetText(), "<b>Auto-Prestige Threshold</b> | <color=#98C560>4,999</color>");
}

// Loading turns the stored threshold into a float slider position and writes the result back, so a
// value can lose one on the way: 400 survives, but 500 returns as 499.
TEST_F(AutoPrestigeSliderTests, AStoredThresholdComesBackThroughTheFloatPosition)
{
    struct Case
    {
        float stored;
        float restored;
    } cases[] = {{400.0f, 400.0f}, {500.0f, 499.0f}};
    for (const Case& c : cases)
    {
        // A fresh save for each case keeps the first threshold and its panel state out of the
        // second.
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        Refs::SetAutoPrestigeSavedValue(c.stored);
        LoadSlider();
        EXPECT_EQ(Refs::AutoPrestigeSavedValue(), c.restored) << c.stored;
        // Searching for plain digits works because both cases are below 1,000; from there on the
        // label has a thousands separator, as in 4,999.
        EXPECT_NE(value->GetText().find(std::to_string(static_cast<int>(c.restored))), std::string::npos);
    }
}

TEST_F(AutoPrestigeSliderTests, TheSwitchFlipsAutomaticResurgence)
{
    LoadSlider();
    EXPECT_EQ(toggleText->GetText(), "Off");
    toggle->Press();
    EXPECT_TRUE(Refs::AutoPrestigeEnabled());
    EXPECT_EQ(toggleText->GetText(), "On");
}

// Three bare objects stand for the panels, since these tests look only at whether the activator
// switches them on or off.
class BuildingActivatorTests : public FoundationPanelsTests
{
protected:
    void LoadActivator()
    {
        Load(
            [&](Engine::Scene& scene)
            {
                activator = &scene.CreateObject("Activator").AddComponent<BuildingActivator>();
                ascendancy = &scene.CreateObject("Ascendancy");
                prestige = &scene.CreateObject("Prestige");
                loom = &scene.CreateObject("Loom");
                activator->ascendancyPanel = ascendancy;
                activator->prestigePanel = prestige;
                activator->singularityLoom = loom;
            });
        Steps(1);
    }

    BuildingActivator* activator = nullptr;
    Engine::GameObject* ascendancy = nullptr;
    Engine::GameObject* prestige = nullptr;
    Engine::GameObject* loom = nullptr;
};

// Goes through the conditions one after another in a single run. The activator checks on a
// repeating timer, so several steps pass after each change before the result is read.
TEST_F(BuildingActivatorTests, ThePrestigePanelShowsAboveTenMillionCradlesOrOnceAResurgenceHappened)
{
    LoadActivator();
    EXPECT_FALSE(prestige->ActiveSelf());
    EXPECT_FALSE(ascendancy->ActiveSelf());
    EXPECT_FALSE(loom->ActiveSelf()) << "the additional buildings are never unlocked";

    // The limit is strict: exactly 10,000,000 Star Cradles leave the panel hidden and one more
    // shows it.
    Refs::FopBuildings().StarCradle.NumberCreated = 10000000.0;
    Steps(6);
    EXPECT_FALSE(prestige->ActiveSelf());

    Refs::FopBuildings().StarCradle.NumberCreated = 10000001.0;
    Steps(6);
    EXPECT_TRUE(prestige->ActiveSelf());

    // Back to a single cradle, so only the Resurgence flag can keep the panel visible.
    Refs::FopBuildings().StarCradle.NumberCreated = 1.0;
    Refs::SetPrestiged(true);
    Steps(6);
    EXPECT_TRUE(prestige->ActiveSelf());

    Refs::SetAscended(true);
    Steps(6);
    EXPECT_TRUE(ascendancy->ActiveSelf()) << "the repeating check goes on after an Ascendancy made while playing";
}

// With the Ascendancy already in the save at load time, the panels are set once and no repeating
// check is started. A Resurgence flag set afterwards therefore leaves the prestige panel hidden.
TEST_F(BuildingActivatorTests, AfterTheFirstAscendancyTheGameAppliesThePanelsOnceAtStart)
{
    // Has to come before loading: set afterwards, it would find the repeating check already
    // running, as in the test above.
    Refs::SetAscended(true);
    LoadActivator();
    EXPECT_TRUE(ascendancy->ActiveSelf());
    EXPECT_FALSE(prestige->ActiveSelf());

    Refs::SetPrestiged(true);
    Steps(12);
    EXPECT_FALSE(prestige->ActiveSelf()) << "never re-evaluated";
    EXPECT_FALSE(activator->IsInvoking("ActivateBuildings"));
}

} // namespace FoundationTests
