/*
 * Loads the gallery scene alone and tries the engine's widgets in it: buttons, toggle, slider,
 * dropdown, image, scroll view and text. Most tests press, drag or scroll with the test pointer
 * and then read the widget's state or the label it drives. Objects are found by name, so the tests
 * depend on the names that Gallery::Build gives them. The last test uses no pointer and reads the
 * draw list instead.
 */
#include "scene/Gallery.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestPointer.h"

#include <gtest/gtest.h>

using namespace Engine;
using Corvanta::Gallery;
using Pointer = UiTestPointer;

namespace
{

class GalleryTests : public testing::Test
{
protected:
    // The screen size is set before the scene is built, and one frame runs before a test takes
    // rectangles from it. The reset comes first so that nothing from an earlier test remains.
    void SetUp() override
    {
        Application::Reset();
        Screen::SetSize(540, 960);
        SceneManager::Register(1, Gallery::SceneName, Gallery::Build);
        SceneManager::LoadScene(Gallery::SceneName);
        Pointer::Frame();
    }
    void TearDown() override { Application::Reset(); }

    static GameObject& Find(const std::string& name)
    {
        GameObject* object = SceneManager::ActiveScene().Find(name);
        if (!object)
        {
            // The exception fails the test with the missing name in its message, where a null
            // reference could end the whole run.
            throw std::runtime_error("no object " + name);
        }
        return *object;
    }
    static RectTransform& RectOf(const std::string& name) { return UiFactory::RectOf(Find(name)); }
    static std::string TextOf(const std::string& name) { return Find(name).GetComponent<Text>()->GetText(); }
};

} // namespace

TEST_F(GalleryTests, ButtonsCountPressesAndTheLockedOneWaitsForItsToggle)
{
    Pointer::Click(RectOf("Press Button"));
    Pointer::Click(RectOf("Press Button"));
    // The count stands between markup tags, so matching both brackets accepts 2 but not 12 or 20.
    EXPECT_NE(TextOf("Press Count").find(">2<"), std::string::npos) << TextOf("Press Count");

    // The same click is made before and after the toggle, which shows that the toggle alone makes
    // the difference.
    Pointer::Click(RectOf("Locked Button"));
    EXPECT_EQ(TextOf("Press Count").find("locked"), std::string::npos);
    Pointer::Click(RectOf("Unlock Toggle"));
    Pointer::Click(RectOf("Locked Button"));
    EXPECT_NE(TextOf("Press Count").find("locked"), std::string::npos);
}

TEST_F(GalleryTests, SliderDrivesItsValueTextAndTheBars)
{
    const Rect slider = RectOf("Slider").WorldRect();
    // The drag ends 40 units past the right edge, so the value has to stop at exactly 1, and both
    // bars fill with it.
    Pointer::Drag(slider.Center(), {slider.XMax() + 40, slider.Center().y}, 8);
    EXPECT_FLOAT_EQ(Find("Slider").GetComponent<Slider>()->Value(), 1);
    EXPECT_NE(TextOf("Slider Value").find("1.00"), std::string::npos);
    EXPECT_FLOAT_EQ(Find("Bar Fill").GetComponent<Image>()->FillAmount(), 1);
    EXPECT_FLOAT_EQ(Find("Column Fill").GetComponent<Image>()->FillAmount(), 1);
}

TEST_F(GalleryTests, DropdownPicksFromItsPopup)
{
    Pointer::Click(RectOf("Dropdown"));
    // The number in the item's name is the index that Value reports once it is picked.
    Pointer::Click(RectOf("Item 2: Letters"));
    EXPECT_EQ(Find("Dropdown").GetComponent<Dropdown>()->Value(), 2);
    EXPECT_NE(TextOf("Dropdown Choice").find("Letters"), std::string::npos);
}

// One rectangle is pressed near its corner and then at its centre. Only the second press may flip
// the arrow, so the hit test has to follow the picture instead of the rectangle.
TEST_F(GalleryTests, ArrowFlipsOnlyWhenItsOpaquePartIsPressed)
{
    Image& arrow = *Find("Flip Arrow").GetComponent<Image>();
    const Rect rect = RectOf("Flip Arrow").WorldRect();
    Pointer::ClickAt({rect.XMin() + 2, rect.YMin() + 2}); // a transparent corner of the down arrow
    EXPECT_FALSE(arrow.FlipVertical());
    Pointer::Click(RectOf("Flip Arrow"));
    EXPECT_TRUE(arrow.FlipVertical());
}

TEST_F(GalleryTests, ScrollViewBringsItsLastRowIntoReach)
{
    ScrollRect& scroll = *Find("Scroll View").GetComponent<ScrollRect>();
    const Vector2 center = Pointer::Center(RectOf("Scroll View"));
    const float start = scroll.Content()->AnchoredPosition().y;
    Pointer::Scroll(center, -1);
    // Scrolling down moves the content up, so its y grows.
    EXPECT_GT(scroll.Content()->AnchoredPosition().y, start);
    // The long upward drag carries the view to its end. A click while the content still glides
    // could miss the row, hence the second and a half of frames before it.
    Pointer::Drag(center, center + Vector2{0, 400}, 8);
    Pointer::Frame(90); // glide and settle at the end
    Pointer::Click(RectOf("Scroll Item 12"));
    EXPECT_NE(UiFactory::LabelOf(Find("Scroll Item 12"))->GetText().find("pressed"), std::string::npos);
}

TEST_F(GalleryTests, DrawsEveryTextStyle)
{
    DrawList list;
    UiRenderer::BuildDrawList(SceneManager::ActiveScene(), list, 0);
    // Each flag stays set once a single text run shows its style, so the order of the draw
    // commands doesn't matter.
    bool bold = false, monospace = false, shake = false, light = false, heavy = false, unknownTag = false;
    for (const DrawCommand& command : list.Commands())
    {
        if (command.type != DrawCommandType::Text)
        {
            continue;
        }
        const TextRun& run = command.text;
        bold = bold || run.bold;
        monospace = monospace || run.monospaceAdvance > 0;
        shake = shake || run.shakeAmplitude > 0;
        light = light || run.fontWeight == 300;
        heavy = heavy || run.fontWeight == 700;
        // A tag the text markup doesn't know has to stay in the drawn string as plain characters.
        unknownTag = unknownTag || run.utf8.find("<tag>") != std::string::npos;
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(monospace);
    EXPECT_TRUE(shake);
    EXPECT_TRUE(light);
    EXPECT_TRUE(heavy);
    EXPECT_TRUE(unknownTag);
}
