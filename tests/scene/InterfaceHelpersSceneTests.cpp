/*
 * Drives the built game scene through a simulated pointer, touches and wheel, and checks how the
 * interface answers: windows that drag and resize, a link, a slider, the developer panel, the card
 * grid and the safe area. Tests act through the shared fixture's helpers and then read the
 * components behind the objects, so expected numbers come from the loaded interface content where
 * it sets them. Two derived fixtures replace Start to put a save or a screen shape in place before
 * the scene comes up, because the scene reads those while starting.
 */
#include "tests/scene/GameSceneFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/platform/IBrowser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/Utilities/CameraMover.h"
#include "src/Utilities/DynamicGridLayoutGroupThresholds.h"
#include "src/Utilities/InterfaceContent.h"
#include "src/Utilities/PinchableScrollRect.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{

using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;
using Engine::Vector2;

// Stands in for the platform browser and writes each address into a vector owned by the test. Only
// a reference is kept, so that vector must outlive the recorder.
class RecordingBrowser : public Engine::IBrowser
{
public:
    explicit RecordingBrowser(std::vector<std::string>& opened) : opened(opened) {}
    bool OpenUrl(const std::string& address) override
    {
        opened.push_back(address);
        // Reports success, so the caller sees an address that opened.
        return true;
    }

private:
    std::vector<std::string>& opened;
};

class InterfaceHelpersSceneTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    static Vector2 TopCentre(Engine::GameObject& object)
    {
        const Engine::Rect rect = RectOf(object).WorldRect();
        return {rect.Center().x, rect.YMax() - 20};
    }
};

TEST_F(InterfaceHelpersSceneTest, TheAchievementsWindowDragsResizesAndCloses)
{
    Engine::GameObject& window = Object("AchievementsWindow");
    EXPECT_FALSE(window.ActiveSelf());
    ScrollAndClick(Object("ShowAchievements"));
    ASSERT_TRUE(window.ActiveInHierarchy());

    Engine::RectTransform& rect = RectOf(window);
    // The drags are checked as differences from the state before them, so the window's authored
    // place and size can change without breaking the test.
    const Vector2 position = rect.AnchoredPosition();
    const Vector2 grip = UiTestPointer::Center(RectOf(window.GetChild(0)));
    UiTestPointer::Drag(grip, grip + Vector2{-60, 200});
    EXPECT_NEAR(rect.AnchoredPosition().x - position.x, -60, 1e-3);
    EXPECT_NEAR(rect.AnchoredPosition().y - position.y, 200, 1e-3);

    const Vector2 size = rect.SizeDelta();
    const Vector2 handle = UiTestPointer::Center(RectOf(*window.FindChild("ResizeHandle")));
    // Screen y grows upward, so pulling the handle 80 down makes the window 80 taller: the drag's
    // -80 shows up as +80 in the size.
    UiTestPointer::Drag(handle, handle + Vector2{50, -80});
    EXPECT_NEAR(rect.SizeDelta().x - size.x, 50, 1e-3);
    EXPECT_NEAR(rect.SizeDelta().y - size.y, 80, 1e-3);
    // The handle moved with the corner, so this drag has to start at its new place. It then pulls
    // far past the smallest size, and the window must stop at the authored minimum instead of
    // shrinking on.
    UiTestPointer::Drag(handle + Vector2{50, -80}, handle + Vector2{-2000, 2000});
    const Corvanta::Utilities::InterfaceSettings& limits = *Corvanta::Utilities::InterfaceContent::Loaded();
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, limits.panelMinWidth);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, limits.panelMinHeight);

    // The close button rides in the title bar.
    UiTestPointer::Click(RectOf(Object("CloseAchievements")));
    EXPECT_FALSE(window.ActiveSelf());
}

TEST_F(InterfaceHelpersSceneTest, TheStatisticsOpenAsAWindowThatMoves)
{
    UiTestPointer::Click(RectOf(Object("StatsFoldout").GetChild(0)));
    Engine::GameObject& window = Object("StatsWindow");
    ASSERT_TRUE(window.ActiveInHierarchy());
    EXPECT_TRUE(Object("TimeSpent").ActiveInHierarchy());
    Engine::RectTransform& rect = RectOf(window);
    const Vector2 position = rect.AnchoredPosition();
    const Vector2 grip = UiTestPointer::Center(RectOf(window.GetChild(0)));
    UiTestPointer::Drag(grip, grip + Vector2{100, 150});
    EXPECT_NEAR(rect.AnchoredPosition().x - position.x, 100, 1e-3);
    EXPECT_NEAR(rect.AnchoredPosition().y - position.y, 150, 1e-3);
    // Another realm hides the hub's windows with the hub.
    ClickTab(Tab::FoundationOfProduction);
    // Checked through the hierarchy, since the window vanishes with its parent and its own active
    // flag may still be set.
    EXPECT_FALSE(window.ActiveInHierarchy());
}

TEST_F(InterfaceHelpersSceneTest, TheChatLinkOpensTheAuthoredAddressAndThePinchSliderSetsTheCamera)
{
    // Declared before the recorder is installed, because the recorder writes into it for as long
    // as it is the current browser.
    std::vector<std::string> opened;
    Engine::IBrowser::SetCurrent(std::make_unique<RecordingBrowser>(opened));
    ScrollAndClick(Object("ChatServerLink"));
    EXPECT_EQ(opened, std::vector<std::string>{Corvanta::Utilities::InterfaceContent::Loaded()->chatServerAddress});
    // Takes the recorder out before the test ends, as it refers to a local vector that dies with
    // this scope.
    Engine::IBrowser::SetCurrent(nullptr);

    auto* mover = Object("Main Camera").GetComponent<Corvanta::Utilities::CameraMover>();
    ASSERT_NE(mover, nullptr);
    UiTestPointer::Click(RectOf(Object("SettingsFoldout").GetChild(0)));
    Engine::GameObject& slider = *Object("PinchSensitivity").FindChild("Slider");
    ScrollAndClick(slider);
    const float value = slider.GetComponent<Engine::Slider>()->Value();
    // Proves that the click moved the slider; without this the next check could pass on an
    // untouched starting value.
    EXPECT_GT(value, Corvanta::Utilities::InterfaceContent::Loaded()->pinchSensitivityStart);
    // The camera takes a tenth of the slider's value: a slider at 5 gives a sensitivity of 0.5.
    EXPECT_FLOAT_EQ(mover->touchZoomSensitivity, value / 10);
}

// The developer options are opened by one button and closed by another; the device remembers which was pressed
// last, outside the save, so a restart shows the panel as the player left it and a wipe of the save keeps it.
TEST_F(InterfaceHelpersSceneTest, TheDeveloperPanelKeepsItsOpenStateAcrossRestartsAndAWipe)
{
    EXPECT_FALSE(Object("DevOptionsPanel").ActiveSelf());
    OpenDevOptions();
    ASSERT_TRUE(Object("DevOptionsPanel").ActiveInHierarchy());
    Restart();
    EXPECT_TRUE(Object("DevOptionsPanel").ActiveInHierarchy()) << "open after a restart";
    Click("Close");
    EXPECT_FALSE(Object("DevOptionsPanel").ActiveSelf());
    Restart();
    EXPECT_FALSE(Object("DevOptionsPanel").ActiveSelf()) << "closed after a restart";

    // The panel is opened again before the wipe because a new game starts with it closed, so only
    // an open panel can show that the choice was kept.
    OpenDevOptions();
    WipeAllData();
    EXPECT_TRUE(Object("DevOptionsPanel").ActiveInHierarchy()) << "the new game keeps the device's choice";
    Restart();
    EXPECT_TRUE(Object("DevOptionsPanel").ActiveInHierarchy());
    Click("Close");
    EXPECT_FALSE(Object("DevOptionsPanel").ActiveSelf());
}

// A player who has every realm open, the archives among them.
class CardGridSceneTest : public InterfaceHelpersSceneTest
{
protected:
    void Start() override
    {
        // The save is written once per test. A later Start must find what the game itself stored,
        // not the crafted save again.
        if (!crafted)
        {
            Corvanta::SaveData::SaveData tree;
            for (int key = 0; key < 35; ++key)
                tree.Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
            tree.CollapseOfTimeSaveDataData.EntropyTier = 5;
            // An output stream does not create folders, and without this the write would fail
            // silently.
            std::filesystem::create_directories(dir);
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the scene starts and loads it.
            std::ofstream(dir / "Sd.json")
                << nlohmann::json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}};
            crafted = true;
        }
        GameSceneFixture::Start();
    }
    void OpenArchives()
    {
        const std::string tab = Corvanta::SceneContext::TabId(Tab::ChronicleArchives);
        // The tab appears some frames after the start, so this waits up to 120 frames and stops as
        // soon as it shows.
        for (int i = 0; i < 120 && !Object(tab).ActiveSelf(); ++i)
            UiTestPointer::Frame();
        ASSERT_TRUE(Object(tab).ActiveSelf());
        ClickTab(Tab::ChronicleArchives);
        UiTestPointer::Frame(2);
    }
    static Corvanta::Utilities::DynamicGridLayoutGroupThresholds& Grid()
    {
        return *Object("Grid").GetComponent<Corvanta::Utilities::DynamicGridLayoutGroupThresholds>();
    }
    // Cards of one row share a top edge and a lower row has a smaller one, which lets the tests
    // tell rows apart. The index must be below the grid's child count.
    static float TopOfCard(int index) { return RectOf(Object("Grid").GetChild(index)).WorldRect().YMax(); }

    bool crafted = false;
};

TEST_F(CardGridSceneTest, TheCardGridFillsItsWidthWithCardsBetweenTheirLimits)
{
    OpenArchives();
    // Brings the layout up to date, so the column count and card positions read below belong
    // together.
    Engine::Canvas::ForceUpdateCanvases(Scene());
    const auto& grid = Grid();
    const int columns = grid.columns;
    // One card beyond a full row is needed: with 4 columns, index 3 ends the first row and index 4
    // must begin the second.
    ASSERT_GE(Object("Grid").ChildCount(), columns + 1);
    EXPECT_EQ(columns, grid.CalculateOptimalColumns(RectOf(Object("Grid")).GetRect().width));
    EXPECT_LE(grid.cardWidth, grid.maxCardWidth);
    EXPECT_GE(grid.cardWidth, grid.minCardWidth);
    EXPECT_FLOAT_EQ(TopOfCard(columns - 1), TopOfCard(0));
    EXPECT_LT(TopOfCard(columns), TopOfCard(0)) << "the card after a full row starts the next one";
}

// The game's column follows a wider window up to its authored limit, and the card grid reflows into it; a window of
// the design's shape gets the design's column back.
TEST_F(CardGridSceneTest, TheCardGridReflowsWhenTheWindowIsResized)
{
    OpenArchives();
    const float limit = Corvanta::Utilities::InterfaceContent::Loaded()->columnMaxWidth;
    struct Size
    {
        int width, height;
        float column; // canvas units
    };
    // Expand fits the 1080 x 1920 design in the window: 3:4 is 1440 units wide, 16:9 landscape 3413.
    const Size sizes[] = {
        {1080, 1920, 1080}, {720, 960, std::min(1440.0f, limit)}, {1920, 1080, limit}, {540, 960, 1080}};
    std::vector<int> columns;
    for (const Size& size : sizes)
    {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Engine::Screen::SetSize(size.width, size.height);
        UiTestPointer::Frame(2);
        const Engine::Canvas& root = *Object("Canvas").GetComponent<Engine::Canvas>();
        const Engine::Rect frame = RectOf(Object("Frame")).WorldRect();
        // World sizes are in window pixels, so they are divided by the canvas scale. At 720 x 960
        // the scale is the smaller of 720/1080 and 960/1920, 0.5, and the window is 720/0.5 = 1440
        // units wide.
        EXPECT_NEAR(frame.width / root.ScaleFactor(), size.column, 0.5f);
        EXPECT_NEAR(frame.Center().x, size.width / 2.0f, 0.5f) << "the column stays centred";
        const auto& grid = Grid();
        EXPECT_EQ(grid.columns, grid.CalculateOptimalColumns(RectOf(Object("Grid")).GetRect().width));
        EXPECT_FLOAT_EQ(TopOfCard(grid.columns - 1), TopOfCard(0));
        EXPECT_LT(TopOfCard(grid.columns), TopOfCard(0));
        columns.push_back(grid.columns);
    }
    EXPECT_GT(columns[1], columns[0]) << "a wider column holds more cards in a row";
    // Both windows are wide enough to reach the same column width when the limit is at most 1440.
    EXPECT_EQ(columns[2], columns[1]);
    // 540 x 960 has half the pixels of the first window but the same 1080 units, so the count must
    // follow units, not pixels.
    EXPECT_EQ(columns[3], columns[0]);
}

TEST_F(CardGridSceneTest, TheCardViewZoomsWithTwoFingersAndTheWheelOverIt)
{
    OpenArchives();
    Engine::GameObject& view = Object("CardView");
    auto& zoom = *view.GetComponent<Corvanta::Utilities::PinchableScrollRect>();
    Engine::GameObject& name = view.GetChild(0).GetChild(0).GetChild(0).GetChild(0); // the first card's name
    ScrollAndClick(name);
    UiTestPointer::Frame(60);
    // Read only after the scrolling above, since that moves the card, and both the wheel and the
    // fingers aim at this point.
    const Vector2 centre = UiTestPointer::Center(RectOf(name));
    const float before = zoom._currentZoom;
    UiTestPointer::Scroll(centre, 1);
    // One wheel notch multiplies the zoom by 1.1.
    EXPECT_NEAR(zoom._currentZoom, before * 1.1f, 1e-4);

    const float wheeled = zoom._currentZoom;
    Engine::Input::FeedTouch(0, Engine::TouchPhase::Began, centre - Vector2{60, 0});
    Engine::Input::FeedTouch(1, Engine::TouchPhase::Began, centre + Vector2{60, 0});
    // Gives the view a frame with both fingers resting 120 apart, the distance the spread is
    // measured from.
    UiTestPointer::Frame();
    // Each step moves both fingers 10 further out, so after six they stand 120 from the centre,
    // 240 apart.
    for (int step = 1; step <= 6; ++step)
    {
        Engine::Input::FeedTouch(0, Engine::TouchPhase::Moved, centre - Vector2{60.0f + 10 * step, 0});
        Engine::Input::FeedTouch(1, Engine::TouchPhase::Moved, centre + Vector2{60.0f + 10 * step, 0});
        UiTestPointer::Frame();
    }
    // The fingers lift where the last step left them, so the release adds no movement.
    Engine::Input::FeedTouch(0, Engine::TouchPhase::Ended, centre - Vector2{120, 0});
    Engine::Input::FeedTouch(1, Engine::TouchPhase::Ended, centre + Vector2{120, 0});
    UiTestPointer::Frame(2);
    // Twice the distance doubles the zoom, up to the view's maximum: from 1.1 it reaches 2.2, or
    // the maximum if that is lower.
    EXPECT_NEAR(zoom._currentZoom, std::min(zoom._maxZoom, wheeled * 2), 0.02f);

    // The wheel anywhere else scrolls the screen and leaves the zoom alone.
    const float pinched = zoom._currentZoom;
    UiTestPointer::Scroll(UiTestPointer::Center(RectOf(Object("Generator"))), -1);
    EXPECT_FLOAT_EQ(zoom._currentZoom, pinched);
}

// A phone whose notch takes the top 80 pixels and whose gesture bar takes the bottom 40.
class SafeAreaSceneTest : public InterfaceHelpersSceneTest
{
protected:
    void Start() override
    {
        // Set before the base Start so the scene is laid out with it from the first frame. The
        // area begins 40 above the bottom and is 1800 high, so its top is at 1840, 80 below the
        // top of a 1920 screen.
        Engine::Screen::SetSafeArea({0, 40, 1080, 1800});
        GameSceneFixture::Start();
    }
};

TEST_F(SafeAreaSceneTest, TheScreenFitsInsideTheSafeArea)
{
    const Engine::Rect safe = RectOf(Object("SafeArea")).WorldRect();
    EXPECT_NEAR(safe.YMin(), 40, 1e-3);
    EXPECT_NEAR(safe.YMax(), 1840, 1e-3);
    // The outer bars must touch the edges of the safe area, not merely lie inside it.
    EXPECT_NEAR(RectOf(Object("TimelineBar")).WorldRect().YMax(), 1840, 1e-3);
    EXPECT_NEAR(RectOf(Object("TabBar")).WorldRect().YMin(), 40, 1e-3);
}

} // namespace
