/*
 * Drives the settings rows through two runs of the game in one data directory and checks that each
 * label and the purchase mode come back after a restart. Start() builds a small scene by hand,
 * with the Oracle, an event system and a canvas whose column takes the rows. It also refills the
 * shared `controls`, so the same expressions reach the rows of whichever run is current.
 * Application::Close() must end the first run before Start() begins the second.
 */
#include "scene/SettingsPanel.h"

#include "engine/core/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/UiKit.h"
#include "src/Oracle.h"
#include "src/StaticReferences.h"
#include "src/Utilities/BuyXSettings.h"
#include "src/Utilities/NotationSetter.h"
#include "src/ValueDisplayTimescaleSetting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using Corvanta::SettingsPanel;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Engine::Application;
using Engine::UiTestPointer;

namespace
{

// The settings rows with the game root, so what the player chooses is stored and read back by the next run.
class SettingsPanelTests : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's directory.
        dir = std::filesystem::temp_directory_path() / ("corvanta-settings-" + std::to_string(::getpid()));
        // An interrupted run can leave files under a process id that is later reused. The default
        // labels need a new game, so the directory is emptied first.
        std::filesystem::remove_all(dir);
        Engine::Paths::SetDataDirectory(dir);
        Start();
    }
    void TearDown() override
    {
        // The application goes first, while the test directory is still set, and the files go
        // last, so nothing is written into a directory already removed.
        Application::Reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    // One run of the game: the scene is built, woken and started.
    void Start()
    {
        // Start() also serves as the restart, so everything a run needs is given again after the
        // reset.
        Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::ExecutionOrder::Set<Corvanta::Oracle>(-1000);
        Engine::SceneManager::Register(0, "Game",
                                       [this](Engine::Scene& scene)
                                       {
                                           scene.CreateObject("Oracle").AddComponent<Corvanta::Oracle>();
                                           scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
                                           Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
                                           Engine::GameObject& list = Corvanta::UiKit::MakeColumn(canvas, "List");
                                           controls = SettingsPanel::BuildInto(list);
                                       });
        Engine::SceneManager::LoadScene(0);
        UiTestPointer::Frame();
    }

    static void Click(const Engine::Ref<Engine::Button>& button)
    {
        // A failed ASSERT leaves this helper but not the test, which goes on with its next step.
        ASSERT_TRUE(button);
        UiTestPointer::Click(Engine::UiFactory::RectOf(button->GetGameObject()));
    }

    std::filesystem::path dir;
    // Belongs to the scene of the latest Start(), so references copied from it must not be kept
    // across a restart.
    SettingsPanel::Controls controls;
    Engine::LogCapture log;
};

TEST_F(SettingsPanelTests, EveryControlCyclesAndKeepsItsStateAcrossARestart)
{
    const std::string orange = "<color=#C69B60>";
    EXPECT_EQ(controls.buyXSettings->buttonText->GetText(), orange + "Max");
    EXPECT_EQ(controls.buyXSettings->ExtraBuyOptionsText->GetText(), "On");
    EXPECT_EQ(controls.buyXSettings->RoundedBulkBuyText->GetText(), "On");
    EXPECT_EQ(controls.notationSetter->notationButtonText->GetText(), orange + "Standard");
    EXPECT_EQ(controls.timescaleSetting->timescaleText->GetText(), "Realtime");

    Click(controls.buyXSettings->button);                // Max -> 1
    Click(controls.buyXSettings->button);                // 1 -> 10
    Click(controls.buyXSettings->ExtraBuyOptionsButton); // off
    Click(controls.buyXSettings->RoundedBulkBuyButton);  // off
    Click(controls.notationSetter->notationButton);      // Scientific
    Click(controls.timescaleSetting->timescaleButton);   // Timescale
    // Checked before the restart as well, so a click that failed is told apart from a value that
    // was not stored.
    EXPECT_EQ(StaticReferences::PurchaseMode(), SaveData::BuyMode::Buy10);

    Application::Close();
    Start();
    EXPECT_EQ(StaticReferences::PurchaseMode(), SaveData::BuyMode::Buy10);
    EXPECT_EQ(controls.buyXSettings->buttonText->GetText(), orange + "10");
    EXPECT_EQ(controls.buyXSettings->ExtraBuyOptionsText->GetText(), "Off");
    EXPECT_EQ(controls.buyXSettings->RoundedBulkBuyText->GetText(), "Off");
    EXPECT_EQ(controls.notationSetter->notationButtonText->GetText(), orange + "Scientific");
    EXPECT_EQ(controls.timescaleSetting->timescaleText->GetText(), "Timescale");
    // Without the extra options the stored 10 leaves the cycle at the next press.
    Click(controls.buyXSettings->button);
    EXPECT_EQ(controls.buyXSettings->buttonText->GetText(), orange + "50");
    // The capture lives as long as the fixture, so it spans both runs.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
