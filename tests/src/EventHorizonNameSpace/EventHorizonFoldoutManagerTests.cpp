/*
 * Checks that the hub's two foldouts open and close with their buttons and remember their state.
 * Load builds a header button, an arrow and a panel for each, hands them to
 * EventHorizonFoldoutManager and runs one frame. A press then changes the panel, the arrow and the
 * saved preference together, and the next Load must restore the panel from that preference.
 */
#include "src/EventHorizonNameSpace/EventHorizonFoldoutManager.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/StaticReferences.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Corvanta::SaveData::StaticReferences;
using EventHorizonNameSpace::EventHorizonFoldoutManager;

class FoldoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        // A new save has both foldout flags off, which is the new game the first test expects.
        StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
    }
    void TearDown() override { Engine::Application::Reset(); }

    // The scene owns these objects. After an Application::Reset the pointers are stale until Load
    // fills them again.
    struct Foldout
    {
        Engine::Button* button = nullptr;
        Engine::GameObject* panel = nullptr;
        Engine::Image* arrow = nullptr;
    };

    static Foldout Make(Engine::Scene& scene, const std::string& name)
    {
        Foldout f;
        auto& header = scene.CreateObject<Engine::RectTransform>(name + "Header");
        f.button = &header.AddComponent<Engine::Button>();
        f.arrow = &scene.CreateObject<Engine::RectTransform>("Arrow", &header).AddComponent<Engine::Image>();
        f.panel = &scene.CreateObject<Engine::RectTransform>(name + "Panel");
        return f;
    }

    void Load()
    {
        Engine::SceneManager::LoadSceneWith(
            [this](Engine::Scene& scene)
            {
                stats = Make(scene, "Stats");
                settings = Make(scene, "Settings");
                auto& manager = scene.CreateObject("Hub").AddComponent<EventHorizonFoldoutManager>();
                manager.statsFoldoutButton = stats.button;
                manager.statsFoldoutPanel = stats.panel;
                manager.statsExpandedImage = stats.arrow;
                manager.settingsFoldoutButton = settings.button;
                manager.settingsFoldoutPanel = settings.panel;
                manager.settingsExpandedImage = settings.arrow;
            },
            "hub");
        // The first frame runs after all references are set, so the manager can apply the saved
        // flags to the panels and arrows.
        Engine::Application::Step(1.0 / 60.0);
    }

    Foldout stats;
    Foldout settings;
};

// The arrow is flipped exactly while its panel is closed.
TEST_F(FoldoutTest, PanelsStartClosedWithFlippedArrowsOnANewGame)
{
    Load();
    EXPECT_FALSE(stats.panel->ActiveSelf());
    EXPECT_TRUE(stats.arrow->FlipVertical());
    EXPECT_FALSE(settings.panel->ActiveSelf());
    EXPECT_TRUE(settings.arrow->FlipVertical());
}

TEST_F(FoldoutTest, PressingTogglesThePanelAndItsPreferenceAndAnOpenPanelIsOpenAfterARestart)
{
    Load();
    stats.button->Press();
    EXPECT_TRUE(stats.panel->ActiveSelf());
    EXPECT_FALSE(stats.arrow->FlipVertical());
    EXPECT_TRUE(StaticReferences::SavedPreferences().StatsFoldout);
    EXPECT_FALSE(StaticReferences::SavedPreferences().SettingsFoldout) << "each panel keeps its own flag";

    // Two presses bring panel, arrow and flag back to closed, which shows that a press toggles and
    // does not just open.
    settings.button->Press();
    settings.button->Press();
    EXPECT_FALSE(settings.panel->ActiveSelf());
    EXPECT_TRUE(settings.arrow->FlipVertical());
    EXPECT_FALSE(StaticReferences::SavedPreferences().SettingsFoldout);

    // Only the application is reset here. No new save is installed, so the flags survive into the
    // second Load as they would over a restart.
    Engine::Application::Reset();
    Load();
    EXPECT_TRUE(stats.panel->ActiveSelf());
    EXPECT_FALSE(stats.arrow->FlipVertical());
    EXPECT_FALSE(settings.panel->ActiveSelf());
}

} // namespace
