#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace
{

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::Reset();
        Screen::SetSize(1080, 1920);
        scene = &SceneManager::ActiveScene();
        GameObject& canvasObject = scene->CreateObject<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvas = &canvasObject;
    }
    void TearDown() override { Application::Reset(); }

    // A panel hanging from the canvas's top-left corner.
    GameObject& Panel(Vector2 size)
    {
        GameObject& panel = scene->CreateObject<RectTransform>("Panel", canvas);
        auto& rect = static_cast<RectTransform&>(panel.GetTransform());
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        return panel;
    }

    GameObject& Child(GameObject& parent, const char* name)
    {
        return scene->CreateObject<RectTransform>(name, &parent);
    }

    // x from the canvas's left, top from the canvas's top (the way a layout places children).
    static Rect TopLeftRect(const GameObject& object)
    {
        Rect world = static_cast<const RectTransform&>(object.GetTransform()).WorldRect();
        return {world.x, 1920 - world.YMax(), world.width, world.height};
    }

    Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

} // namespace

TEST_F(LayoutTest, CanvasScalesTheReferenceResolutionToTheScreen)
{
    Screen::SetSize(540, 960);
    Canvas::ForceUpdateCanvases(*scene);
    Canvas* c = canvas->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 0.5f);
    EXPECT_EQ(static_cast<RectTransform&>(canvas->GetTransform()).Size(), (Vector2{1080, 1920}));
    // A landscape window keeps the blend of both ratios.
    EXPECT_NEAR(
        Canvas::ComputeScaleFactor({1280, 720}, {1080, 1920}, Canvas::ScreenMatchMode::MatchWidthOrHeight, 0.5f),
        std::sqrt((1280.0f / 1080) * (720.0f / 1920)), 1e-5f);
}

TEST_F(LayoutTest, AnchorsPivotAndSizeDeltaPlaceARect)
{
    GameObject& object = Child(*canvas, "Box");
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    rect.SetAnchors({0.5f, 0}, {1, 0.5f}); // right half of the lower half
    rect.SetSizeDelta({-20, 10});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({5, 7});
    Rect world = rect.WorldRect();
    EXPECT_FLOAT_EQ(world.x, 545);
    EXPECT_FLOAT_EQ(world.y, 7);
    EXPECT_FLOAT_EQ(world.width, 520);
    EXPECT_FLOAT_EQ(world.height, 970);
    // Moving the transform itself moves the anchored position with it.
    Vector3 local = rect.LocalPosition();
    rect.SetLocalPosition({local.x + 3, local.y, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{8, 7}));
    // The parent's rect changing moves the child, keeping its anchored position.
    Screen::SetSize(2160, 3840);
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_FLOAT_EQ(rect.WorldRect().x, (540 + 8) * 2.0f);
}

TEST_F(LayoutTest, VerticalListIsPlacedExactly)
{
    GameObject& panel = Panel({400, 600});
    auto& group = panel.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);

    GameObject& a = Child(panel, "A");
    a.AddComponent<LayoutElement>().SetPreferredHeight(100);
    GameObject& b = Child(panel, "B");
    auto& bElement = b.AddComponent<LayoutElement>();
    bElement.SetMinHeight(20);
    bElement.SetPreferredHeight(50);
    GameObject& c = Child(panel, "C");
    auto& cElement = c.AddComponent<LayoutElement>();
    cElement.SetMinHeight(40);
    cElement.SetPreferredHeight(60);
    cElement.SetFlexibleHeight(1); // takes all the spare height

    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(TopLeftRect(a), (Rect{10, 30, 370, 100}));
    EXPECT_EQ(TopLeftRect(b), (Rect{10, 135, 370, 50}));
    EXPECT_EQ(TopLeftRect(c), (Rect{10, 190, 370, 600 - 190 - 40}));
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 30 + 100 + 5 + 50 + 5 + 60 + 40);

    // Hiding a child, and changing a preferred size, relayout on the next update.
    b.SetActive(false);
    cElement.SetFlexibleHeight(-1);
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(TopLeftRect(c), (Rect{10, 135, 370, 60}));
}

TEST_F(LayoutTest, VerticalListAlignsChildrenItDoesNotStretch)
{
    GameObject& panel = Panel({400, 300});
    auto& group = panel.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    GameObject& a = Child(panel, "A");
    auto& element = a.AddComponent<LayoutElement>();
    element.SetPreferredWidth(100);
    element.SetPreferredHeight(50);

    Canvas::ForceUpdateCanvases(*scene);
    // Centred in the padded area: x = 10 + (400 - 30 - 100) / 2, top = 30 + (300 - 70 - 50) / 2.
    EXPECT_EQ(TopLeftRect(a), (Rect{145, 120, 100, 50}));
}

TEST_F(LayoutTest, GridPlacesCellsAndFitterSizesIt)
{
    GameObject& panel = Panel({400, 10});
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetPadding({7, 0, 3, 0});
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    panel.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i)
    {
        cells.push_back(&Child(panel, "Cell"));
    }

    Canvas::ForceUpdateCanvases(*scene);
    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(TopLeftRect(*cells[i]), (Rect{7.0f + 110 * (i % 3), 3.0f + 55 * (i / 3), 100, 50}));
    }
    EXPECT_FLOAT_EQ(static_cast<RectTransform&>(panel.GetTransform()).Size().y, 3 + 3 * 50 + 2 * 5);

    // Flexible: as many columns as fit the width, filled from the upper right.
    grid.SetConstraint(GridLayoutGroup::Constraint::Flexible);
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid.SetPadding({});
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(TopLeftRect(*cells[0]), (Rect{220, 0, 100, 50}));
    EXPECT_EQ(TopLeftRect(*cells[3]), (Rect{220, 55, 100, 50}));
}

TEST_F(LayoutTest, HorizontalRowSharesSpareWidthByFlexibleShare)
{
    GameObject& panel = Panel({330, 40});
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildForceExpandWidth(false);
    GameObject& a = Child(panel, "A");
    auto& aElement = a.AddComponent<LayoutElement>();
    aElement.SetPreferredWidth(100);
    GameObject& b = Child(panel, "B");
    auto& bElement = b.AddComponent<LayoutElement>();
    bElement.SetPreferredWidth(20);
    bElement.SetFlexibleWidth(1);
    GameObject& c = Child(panel, "C");
    auto& cElement = c.AddComponent<LayoutElement>();
    cElement.SetPreferredWidth(40);
    cElement.SetFlexibleWidth(3);

    Canvas::ForceUpdateCanvases(*scene);
    // Spare: 330 - (100 + 20 + 40 + 20) = 150, shared 1 : 3.
    EXPECT_EQ(TopLeftRect(a), (Rect{0, 0, 100, 40}));
    EXPECT_EQ(TopLeftRect(b), (Rect{110, 0, 20 + 37.5f, 40}));
    EXPECT_EQ(TopLeftRect(c), (Rect{110 + 57.5f + 10, 0, 40 + 112.5f, 40}));
}

namespace
{

// A list that counts how often it places its children vertically.
class CountingList : public Cloneable<CountingList, VerticalLayoutGroup>
{
public:
    void SetLayoutVertical() override
    {
        ++placed;
        VerticalLayoutGroup::SetLayoutVertical();
    }
    int placed = 0;
};

} // namespace

// A change lays out the level it touches; the list above follows only when the sizes that level reports change.
TEST_F(LayoutTest, ARebuildGoesUpOnlyAsFarAsReportedSizesChange)
{
    GameObject& panel = Panel({400, 600});
    auto& list = panel.AddComponent<CountingList>();
    list.SetChildForceExpandHeight(false);
    list.SetChildControlHeight(true);
    GameObject* rows[2];
    LayoutElement* cells[2][2];
    for (int r = 0; r < 2; ++r)
    {
        rows[r] = &Child(panel, "Row");
        auto& row = rows[r]->AddComponent<HorizontalLayoutGroup>();
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
        row.SetChildControlWidth(true);
        row.SetChildControlHeight(true);
        for (int c = 0; c < 2; ++c)
        {
            cells[r][c] = &Child(*rows[r], "Cell").AddComponent<LayoutElement>();
            cells[r][c]->SetPreferredWidth(c == 0 ? 100.0f : 50.0f);
            cells[r][c]->SetPreferredHeight(30);
        }
    }
    Canvas::ForceUpdateCanvases(*scene);
    ASSERT_EQ(TopLeftRect(*rows[1]).y, 30);
    const int placed = list.placed;

    // The same cells in another order: the row places them again, its size stays, the list is left alone.
    cells[0][1]->GetGameObject().SetAsFirstSibling();
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(TopLeftRect(cells[0][1]->GetGameObject()).x, 0);
    EXPECT_EQ(TopLeftRect(cells[0][0]->GetGameObject()).x, 50);
    EXPECT_EQ(list.placed, placed);

    // A taller cell makes a taller row: the list places the rows again.
    cells[0][0]->SetPreferredHeight(60);
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_GT(list.placed, placed);
    EXPECT_EQ(TopLeftRect(*rows[0]).height, 60);
    EXPECT_EQ(TopLeftRect(*rows[1]).y, 60);

    // Hiding a row is a change of the list's children.
    rows[0]->SetActive(false);
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(TopLeftRect(*rows[1]).y, 0);
}

// A text whose digits change but not its size asks for no layout; one that grows moves what follows it.
TEST_F(LayoutTest, TextAsksForLayoutOnlyWhenItsPreferredSizeChanges)
{
    GameObject& panel = Panel({600, 40});
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    row.SetChildControlWidth(true);
    Text& count = Child(panel, "Count").AddComponent<Text>();
    count.SetText("12 s");
    GameObject& after = Child(panel, "After");
    after.AddComponent<LayoutElement>().SetPreferredWidth(10);
    Canvas::ForceUpdateCanvases(*scene);
    const float x = TopLeftRect(after).x;
    ASSERT_GT(x, 0);

    count.SetText("47 s");
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0);
    count.SetText("147 s");
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_GT(TopLeftRect(after).x, x);

    // Changed while hidden, it takes its new room when it shows again.
    const float wider = TopLeftRect(after).x;
    count.GetGameObject().SetActive(false);
    Canvas::ForceUpdateCanvases(*scene);
    count.SetText("12 s");
    count.GetGameObject().SetActive(true);
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_LT(TopLeftRect(after).x, wider);
    EXPECT_EQ(TopLeftRect(after).x, x);
}

// A text whose row gives its width asks for no layout when only its width changes; a line more is a change of its
// row's height.
TEST_F(LayoutTest, ATextSizedByItsRowAsksForLayoutOnlyForANewLineCount)
{
    GameObject& panel = Panel({300, 400});
    auto& list = panel.AddComponent<VerticalLayoutGroup>();
    list.SetChildForceExpandHeight(false);
    Text& cost = Child(panel, "Cost").AddComponent<Text>();
    cost.SetFontSize(30);
    auto& element = cost.GetGameObject().AddComponent<LayoutElement>();
    element.SetPreferredWidth(0);
    element.SetFlexibleWidth(1);
    GameObject& after = Child(panel, "After");
    after.AddComponent<LayoutElement>().SetPreferredHeight(10);
    cost.SetText("12");
    Canvas::ForceUpdateCanvases(*scene);
    const float y = TopLeftRect(after).y;

    cost.SetText("12 Nova Cores");
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0) << "wider, on the same line";
    cost.SetText("12 Nova Cores and Quantum Seeds and Stellar Particles");
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1) << "two lines";
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_GT(TopLeftRect(after).y, y);
    EXPECT_EQ(TopLeftRect(after).y, TopLeftRect(cost.GetGameObject()).height);
}

// Rects and world boxes are kept between changes: a move or resize above a rect shows in it at once.
TEST_F(LayoutTest, KeptRectsFollowTheirParents)
{
    GameObject& panel = Panel({400, 300});
    GameObject& child = Child(panel, "Child");
    auto& rect = static_cast<RectTransform&>(child.GetTransform());
    rect.FillParent();
    auto& panelRect = static_cast<RectTransform&>(panel.GetTransform());
    EXPECT_EQ(TopLeftRect(child), (Rect{0, 0, 400, 300}));

    panelRect.SetAnchoredPosition({50, -20});
    EXPECT_EQ(TopLeftRect(child), (Rect{50, 20, 400, 300}));
    panelRect.SetSizeDelta({200, 100});
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{200, 100}));
    EXPECT_EQ(TopLeftRect(child), (Rect{50, 20, 200, 100}));
    canvas->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(rect.WorldRect().width, 100);

    GameObject& other = Panel({100, 100});
    static_cast<RectTransform&>(other.GetTransform()).SetAnchoredPosition({300, -300});
    child.SetParent(&other);
    EXPECT_EQ(rect.GetRect().Size(), (Vector2{100, 100}));
    EXPECT_EQ(rect.WorldRect().x, 150);
}

// The sizes a text asks its layout for are those of the whole text at its own size: broken into lines for a narrow
// rect it still prefers the width of one line, and a text that drops the lines its rect cannot hold still asks for
// the height of all of them. Size 20 here: 10 a character, 24 between baselines, 24 for a single line.
TEST_F(LayoutTest, TextPrefersTheSizeOfItsWholeText)
{
    struct Case
    {
        const char* text;
        float width;
        bool wrap;
        TextOverflow overflow;
        bool autoSize;
        float preferredWidth, preferredHeight;
    };
    const Case cases[] = {
        {"aaaa bbbb", 200, true, TextOverflow::Overflow, false, 90, 24},
        {"aaaa bbbb", 50, true, TextOverflow::Overflow, false, 90, 48},
        {"aaaa bbbb", 50, false, TextOverflow::Overflow, false, 90, 24},
        {"abcdefgh", 35, true, TextOverflow::Overflow, false, 80, 72}, // "abc", "def", "gh"
        {"aaaa bbbb", 50, true, TextOverflow::Truncate, false, 90, 48},
        {"aaaa\nbb", 200, true, TextOverflow::Truncate, false, 40, 48},
        {"aaaa bbbb", 400, true, TextOverflow::Overflow, true, 180, 48}, // measured at the largest size, 40
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        GameObject& panel = Panel({c.width, 30});
        Text& text = Child(panel, "Text").AddComponent<Text>();
        static_cast<RectTransform&>(text.GetTransform()).FillParent();
        text.SetFontSize(20);
        text.SetWordWrapping(c.wrap);
        text.SetOverflow(c.overflow);
        text.SetAutoSize(c.autoSize);
        text.SetAutoSizeRange(10, 40);
        text.SetText(c.text);
        // The layout in the rect first, then the preferred sizes, and again after a change of the text.
        text.CurrentLayout();
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.preferredWidth);
        EXPECT_FLOAT_EQ(text.PreferredHeight(), c.preferredHeight);
        text.SetText("x");
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.autoSize ? 20 : 10);
        text.SetText(c.text);
        EXPECT_FLOAT_EQ(text.PreferredHeight(), c.preferredHeight);
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.preferredWidth);
    }
}

namespace
{

// A scroll view listing rows of one ticking text each, the way the game lists its buildings: 400 units of view over
// about 650 of rows.
struct TickingList
{
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> rows;
    std::vector<Text*> texts;

    RectTransform& Content() const { return *scroll->Content(); }
    Rect View() const { return scroll->Viewport()->WorldRect(); }

    // Every row and text in sight, where the rebuild from the whole content puts it. Changes out of sight are laid
    // out by that rebuild too, so a change that should have moved something in sight shows here.
    void ExpectInSightAsLaidOutWhole(const char* label) const
    {
        std::vector<std::pair<const RectTransform*, Rect>> seen;
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const GameObject* object : {rows[i], &texts[i]->GetGameObject()})
            {
                const auto& rect = static_cast<const RectTransform&>(object->GetTransform());
                if (rect.WorldRect().Overlaps(View()))
                    seen.emplace_back(&rect, rect.WorldRect());
            }
        ASSERT_FALSE(seen.empty()) << label;
        LayoutRebuilder::ForceRebuildLayoutImmediate(Content());
        for (const auto& [rect, before] : seen)
            EXPECT_EQ(rect->WorldRect(), before) << label << ": " << rect->GetGameObject().Name();
    }
};

TickingList MakeTickingList(GameObject& canvas)
{
    TickingList list;
    list.scroll = &UiFactory::CreateScrollView(canvas, "List");
    auto& rect = static_cast<RectTransform&>(list.scroll->GetGameObject().GetTransform());
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({300, 400});
    list.scroll->SetInertia(false);
    for (int i = 0; i < 12; ++i)
    {
        GameObject& row = UiFactory::CreateRect(list.Content().GetGameObject(), "Row " + std::to_string(i));
        auto& group = row.AddComponent<VerticalLayoutGroup>();
        group.SetChildForceExpandHeight(false);
        GameObject& label = UiFactory::CreateRect(row, "Text " + std::to_string(i));
        Text& text = label.AddComponent<Text>();
        text.SetFontSize(30);
        text.SetText("12");
        auto& element = label.AddComponent<LayoutElement>();
        element.SetPreferredWidth(0);
        element.SetFlexibleWidth(1);
        list.rows.push_back(&row);
        list.texts.push_back(&text);
    }
    return list;
}

constexpr const char* TwoLines = "12 Nova Cores and Quantum Seeds and Stellar Particles";

} // namespace

// A text that grows out of sight below a scrolled view waits, and takes its room once it may be seen; everywhere
// else the change is laid out at once, so nothing in sight is ever out of place.
TEST_F(LayoutTest, ATextOutOfSightBelowAScrolledViewWaitsUntilItMayBeSeen)
{
    struct Case
    {
        const char* name;
        void (*arrange)(TickingList&);
        int row;
        bool waits;
    };
    const Case cases[] = {
        {"below the view", [](TickingList&) {}, 10, true},
        {"in the view", [](TickingList&) {}, 1, false},
        {"across the view's bottom edge", [](TickingList&) {}, 7, false},
        {"above the view",
         [](TickingList& l) {
             l.Content().SetAnchoredPosition({0, 200});
         },
         1, false},
        {"content that grows upwards",
         [](TickingList& l)
         {
             l.Content().SetPivot({0.5f, 0});
             l.Content().SetAnchoredPosition({0, -l.Content().GetRect().height});
         },
         10, false},
        {"rows sharing the content's spare height",
         [](TickingList& l)
         {
             l.Content().GetComponent<ContentSizeFitter>()->SetEnabled(false);
             l.Content().SetSizeDelta({0, 1200});
             l.Content().GetComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(true);
         },
         10, false},
    };
    for (const Case& c : cases)
    {
        SetUp();
        TickingList list = MakeTickingList(*canvas);
        Canvas::ForceUpdateCanvases(*scene);
        c.arrange(list);
        Canvas::ForceUpdateCanvases(*scene);
        list.texts[static_cast<std::size_t>(c.row)]->SetText(TwoLines);
        EXPECT_EQ(LayoutRebuilder::WaitingCount(), c.waits ? 1 : 0) << c.name;
        Canvas::ForceUpdateCanvases(*scene);
        list.ExpectInSightAsLaidOutWhole(c.name);
    }
}

// Scrolled into sight, a waiting text is laid out before the frame is drawn: its row has its new height.
TEST_F(LayoutTest, AWaitingTextTakesItsRoomWhenScrolledIntoSight)
{
    TickingList list = MakeTickingList(*canvas);
    Canvas::ForceUpdateCanvases(*scene);
    Text& text = *list.texts[10];
    const auto& row = static_cast<RectTransform&>(list.rows[10]->GetTransform());
    const float oneLine = row.GetRect().height;
    text.SetText(TwoLines);
    text.SetText(std::string(TwoLines) + " and more");
    ASSERT_EQ(LayoutRebuilder::WaitingCount(), 1) << "waits once, however often it changes";
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(row.GetRect().height, oneLine) << "nothing laid out out of sight";

    list.Content().SetAnchoredPosition({0, 250});
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(LayoutRebuilder::WaitingCount(), 0);
    EXPECT_GT(row.GetRect().height, oneLine);
    list.ExpectInSightAsLaidOutWhole("scrolled");

    // Hidden while it waits, it leaves the list and is laid out when it shows again.
    list.Content().SetAnchoredPosition({0, 0});
    Canvas::ForceUpdateCanvases(*scene);
    list.texts[11]->SetText(TwoLines);
    ASSERT_EQ(LayoutRebuilder::WaitingCount(), 1);
    list.rows[11]->SetActive(false);
    Canvas::ForceUpdateCanvases(*scene);
    EXPECT_EQ(LayoutRebuilder::WaitingCount(), 0);
    list.rows[11]->SetActive(true);
    list.Content().SetAnchoredPosition({0, 300});
    Canvas::ForceUpdateCanvases(*scene);
    list.ExpectInSightAsLaidOutWhole("shown again");
}
