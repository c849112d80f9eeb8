/*
 * Tests the save panel in a small scene that holds just the game's root object, the event system
 * and the panel. Clicks are fed in as mouse input at screen positions, so they pass through the
 * same hit testing as a player's, and the results are read from the save data, the clipboard and
 * the status text. Export and the wipe of the preferences act at once, while import and the full
 * wipe go through one shared confirmation dialog. SetUp and TearDown give each test its own fresh
 * application and an empty data directory.
 */
#include "scene/SavePanel.h"

#include "engine/core/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/IClipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "src/Oracle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using Corvanta::Oracle;
using Corvanta::SavePanel;
using Engine::Application;

namespace
{

constexpr double Frame = 1.0 / 60.0;

class SavePanelTests : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's files.
        // Clearing the directory first removes what an aborted run with the same id may have left,
        // which would otherwise be loaded as a save.
        dir = std::filesystem::temp_directory_path() / ("corvanta-savepanel-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Application::Reset();
        Engine::Paths::SetDataDirectory(dir);
        Engine::Screen::SetSize(1080, 1920);
        Engine::ExecutionOrder::Set<Oracle>(-1000);
        // Drops any clipboard set earlier; the tests go on reading and writing through Current().
        Engine::IClipboard::SetCurrent(nullptr);
        // The scene is registered as a builder, not built once, because the full wipe loads it
        // again and needs a new root and a new panel.
        Engine::SceneManager::Register(0, "Game",
                                       [](Engine::Scene& scene)
                                       {
                                           scene.CreateObject("Oracle").AddComponent<Oracle>();
                                           scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
                                           SavePanel::Build(scene);
                                       });
        Engine::SceneManager::LoadScene(0);
        Application::Step(Frame);
    }

    void TearDown() override
    {
        // The application is shut down while its data directory is still set and present; the
        // files go last.
        Application::Reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    // Finds the panel on each call, because the full wipe replaces it. Do not keep the reference
    // across a reload.
    SavePanel& Panel() { return *Engine::SceneManager::ActiveScene().FindObjectOfType<SavePanel>(); }
    Oracle& Root() { return *Oracle::oracle.Get(); }

    // Presses and releases the mouse over the middle of the button, a frame each, as the player does.
    void Click(Engine::Button* button)
    {
        // A failure here ends only Click, not the test that called it.
        ASSERT_NE(button, nullptr);
        // The layout must be current before the rect is read, or the click would land where the
        // button was before a change of screen size.
        Engine::Canvas::ForceUpdateCanvases();
        const Engine::Rect rect = static_cast<Engine::RectTransform&>(button->GetTransform()).WorldRect();
        const Engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
        // The click is aimed at a point, not at the button: a rect at x = 100 with width 200 is
        // hit at x = 200, and whatever lies on top there receives it. The test of the covering
        // dialog depends on this.
        Engine::Input::FeedMousePosition(middle);
        Engine::Input::FeedMouseButton(0, true);
        // Press and release each need a frame of their own, so that the event system sees the
        // button go down and then up.
        Application::Step(Frame);
        Engine::Input::FeedMouseButton(0, false);
        Application::Step(Frame);
    }

    bool DialogShown() { return Panel().confirmDialog->ActiveInHierarchy(); }

    std::filesystem::path dir;
    Engine::LogCapture log;
};

} // namespace

TEST_F(SavePanelTests, ExportAndResetActAtOnce)
{
    // Any mode other than BuyMax would do; starting from the default would hide a wipe that does
    // nothing.
    Root().saveData->SavedPreferences.BuyMode = Corvanta::SaveData::SaveData::BuyMode::Buy10;
    Click(Panel().wipePreferencesButton.Get());
    EXPECT_EQ(Root().saveData->SavedPreferences.BuyMode, Corvanta::SaveData::SaveData::BuyMode::BuyMax);
    EXPECT_FALSE(DialogShown());

    Click(Panel().exportButton.Get());
    EXPECT_FALSE(Engine::IClipboard::Current().GetText().empty());
    EXPECT_EQ(Panel().statusText->GetText(), "Save copied to the clipboard.");
}

TEST_F(SavePanelTests, ImportAsksFirstAndNoKeepsTheGame)
{
    Root().saveData->OfflineTime = 40;
    Click(Panel().exportButton.Get());
    const std::string exported = Engine::IClipboard::Current().GetText();
    // The running game now differs from the exported one, 1 against 40, so the value tells whether
    // an import took place.
    Root().saveData->OfflineTime = 1;

    Click(Panel().importButton.Get());
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Root().saveData->OfflineTime, 1) << "nothing happens before the answer";
    // The dialog covers the panel: the buttons behind it cannot be pressed.
    Engine::IClipboard::Current().SetText("untouched");
    Click(Panel().exportButton.Get());
    EXPECT_EQ(Engine::IClipboard::Current().GetText(), "untouched");
    Engine::IClipboard::Current().SetText(exported);
    Click(Panel().confirmNoButton.Get());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Root().saveData->OfflineTime, 1);

    Click(Panel().importButton.Get());
    Click(Panel().confirmYesButton.Get());
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Root().saveData->OfflineTime, 40);
    EXPECT_EQ(Panel().statusText->GetText(), "Save imported.");

    Engine::IClipboard::Current().SetText("not a save");
    Click(Panel().importButton.Get());
    Click(Panel().confirmYesButton.Get());
    // Still the 40 from the import before; a rejected text must leave the running game as it is.
    EXPECT_EQ(Root().saveData->OfflineTime, 40);
    EXPECT_EQ(Panel().statusText->GetText(), "The clipboard holds no valid save; nothing changed.");
}

// The question hides what lies behind it, and its buttons stand clear of its edges at every screen size.
TEST_F(SavePanelTests, TheQuestionIsOpaqueWithItsButtonsPaddedInside)
{
    // Each round opens the dialog and closes it with No, so nothing is wiped and the next size
    // starts from a closed dialog.
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{1280, 720}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Engine::Screen::SetSize(width, height);
        Click(Panel().wipeAllDataButton.Get());
        ASSERT_TRUE(DialogShown());
        // The box is taken to be the direct parent of the Yes button. Wrapping the buttons in
        // another container would make the checks below measure that container instead.
        Engine::GameObject& box = *Panel().confirmYesButton->GetGameObject().Parent();
        EXPECT_EQ(box.GetComponent<Engine::Image>()->GetColor().a, 1.0f);
        Engine::Canvas::ForceUpdateCanvases();
        const Engine::Rect outer = static_cast<Engine::RectTransform&>(box.GetTransform()).WorldRect();
        const float scale = box.GetComponentInParent<Engine::Canvas>()->ScaleFactor();
        // The padding is given in canvas units while WorldRect is in screen pixels, so it is
        // scaled: at a factor of 0.5 the 48 units become 24 pixels.
        const float padding = 48 * scale;
        for (Engine::Button* button : {Panel().confirmYesButton.Get(), Panel().confirmNoButton.Get()})
        {
            const Engine::Rect rect = static_cast<Engine::RectTransform&>(button->GetTransform()).WorldRect();
            EXPECT_GE(rect.XMin() - outer.XMin(), padding);
            EXPECT_GE(outer.XMax() - rect.XMax(), padding);
            EXPECT_GE(rect.YMin() - outer.YMin(), padding);
            EXPECT_GE(outer.YMax() - rect.YMax(), padding);
        }
        Click(Panel().confirmNoButton.Get());
        EXPECT_FALSE(DialogShown());
    }
}

TEST_F(SavePanelTests, WipeAllDataAsksFirstThenStartsANewGame)
{
    Root().saveData->OfflineTime = 40;
    Oracle* first = &Root();
    // A Ref turns false once its object is destroyed, which the plain pointer cannot show.
    const Engine::Ref<Oracle> firstRoot(first);
    Click(Panel().wipeAllDataButton.Get());
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Root().saveData->OfflineTime, 40);

    Click(Panel().confirmYesButton.Get());
    // One more frame lets the reload finish before the new root is looked up.
    Application::Step(Frame);
    ASSERT_TRUE(Oracle::oracle);
    EXPECT_FALSE(firstRoot); // gone, whatever address the new root got
    EXPECT_EQ(Root().saveData->OfflineTime, 0);
    EXPECT_FALSE(DialogShown()) << "the reloaded panel starts closed";
}

TEST_F(SavePanelTests, PanelIsDrawnOnScreenOnASmallDisplay)
{
    Engine::Screen::SetSize(540, 960);
    Application::Step(Frame);
    Engine::DrawList list;
    Engine::UiRenderer::BuildDrawList(Engine::SceneManager::ActiveScene(), list, 0);
    int texts = 0;
    for (const auto& command : list.Commands())
    {
        // The comparison adds 1 for a text command and 0 for any other. The status line is still
        // empty at this point and must not add to the count.
        texts += command.type == Engine::DrawCommandType::Text;
        if (command.type == Engine::DrawCommandType::RoundedRect)
        {
            EXPECT_GE(command.rect.x, 0);
            EXPECT_GE(command.rect.y, 0);
            EXPECT_LE(command.rect.x + command.rect.width, 540);
            EXPECT_LE(command.rect.y + command.rect.height, 960);
        }
    }
    EXPECT_EQ(texts, 4) << "the four button labels; the closed dialog draws nothing";
}
