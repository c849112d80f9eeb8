#include "scene/UiKit.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

using Corvanta::UiKit;
using Engine::GameObject;

namespace
{

// Two rows with a steady cost line beside a buy button each, in a list at the top of the screen, the way a realm's
// panel stacks its rows.
class UiKitTests : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::SceneManager::LoadSceneWith(
            [this](Engine::Scene& scene)
            {
                GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
                GameObject& list = UiKit::MakeColumn(canvas, "List", UiKit::Spacing);
                Engine::RectTransform& rect = UiKit::RectOf(list);
                rect.SetAnchors({0, 1}, {1, 1});
                rect.SetPivot({0.5f, 1});
                // As tall as its rows, as the layer view's content is.
                list.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
                    Engine::ContentSizeFitter::FitMode::PreferredSize);
                for (GameObject*& row : rows)
                {
                    row = &UiKit::MakeRow(list, "Row", UiKit::RowHeight, UiKit::Spacing, {24, 24, 12, 12});
                    row->GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
                    GameObject& lines = UiKit::MakeColumn(*row, "Lines");
                    UiKit::Size(lines, 0, -1, 1);
                    steady.push_back(&UiKit::MakeSteadyText(lines, "Cost", 1, UiKit::SmallSize));
                    UiKit::MakeButton(*row, "BuyButton", "Buy", 260);
                }
            },
            "test");
        Engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Engine::Application::Reset(); }

    static Engine::Rect Box(const GameObject& object)
    {
        return static_cast<Engine::RectTransform&>(object.GetTransform()).WorldRect();
    }
    static float Height(const Engine::Text& text) { return Box(text.GetGameObject()).height; }

    GameObject* rows[2] = {};
    std::vector<Engine::Text*> steady;
};

} // namespace

// A cost that wraps makes its row taller and moves the next row down; back to one line, both go back; a row never
// gets lower than its design height.
TEST_F(UiKitTests, ARowGrowsWithATextThatWrapsAndMovesTheRowsBelow)
{
    steady[0]->SetText("Cost | 1.00e3 Stellar Particles");
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::Rect first = Box(*rows[0]);
    const Engine::Rect second = Box(*rows[1]);
    ASSERT_EQ(first.height, UiKit::RowHeight);
    const float oneLine = Height(*steady[0]);

    // Four lines or so: more than the row's design height holds.
    steady[0]->SetText("Cost | 1.00e3/ 2.00e4 Transcendent Filaments, 3.00e5 Eternium Sparks, 4.00e6 Stellar "
                       "Particles, 5.00e7 Nebula Dust, 6.00e8 Forge Essence, 7.00e9 Nova Cores and 8.00e10 Quantum "
                       "Seeds");
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_GT(Height(*steady[0]), 3 * oneLine) << "the text has its lines";
    EXPECT_GT(Box(*rows[0]).height, first.height);
    EXPECT_LE(Box(*rows[0]).YMin(), Box(steady[0]->GetGameObject()).YMin()) << "inside its row";
    EXPECT_LE(Box(*rows[1]).YMax(), Box(*rows[0]).YMin()) << "the next row below it";
    EXPECT_LT(Box(*rows[1]).y, second.y);

    steady[0]->SetText("Cost | 2.00e3 Stellar Particles");
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Box(*rows[0]).height, first.height);
    EXPECT_EQ(Box(*rows[1]).y, second.y);
}

// A steady text keeps room for its lines whatever it holds, and new digits of the same lines ask for no layout.
TEST_F(UiKitTests, ASteadyTextKeepsItsLinesAndNewDigitsLayNothingOut)
{
    const float reserved = Height(*steady[1]);
    EXPECT_GE(reserved, UiKit::SmallSize) << "room for a line while empty";

    steady[1]->SetText("Cost | 1.25e3 Stellar Particles");
    Engine::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(Height(*steady[1]), reserved);
    const Engine::Rect row = Box(*rows[1]);
    for (const char* text :
         {"Cost | 1.26e3 Stellar Particles", "Cost | 9.99e3 Stellar Particles", "Cost | 1.00e4 Nova Cores"})
    {
        steady[1]->SetText(text);
        EXPECT_EQ(Engine::LayoutRebuilder::PendingCount(), 0) << text;
        Engine::Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Height(*steady[1]), reserved) << text;
        EXPECT_EQ(Box(*rows[1]).height, row.height) << text;
    }
}
