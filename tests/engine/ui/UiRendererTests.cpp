#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"

#include "tests/engine/ui/CanvasTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// A canvas holding a panel (with a group) that holds a square and a text, and a second square after the panel.
class UiRendererTest : public CanvasTest
{
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        panel = &UiFactory::CreateImage(*canvas, "Panel", Color{0.1f, 0.1f, 0.1f, 1});
        Place(panel->GetGameObject(), {0, 0}, {600, 400});
        group = &panel->GetGameObject().AddComponent<CanvasGroup>();
        square = &UiFactory::CreateImage(panel->GetGameObject(), "Square", Color{0.2f, 0.2f, 0.2f, 1});
        Place(square->GetGameObject(), {-100, 0}, {100, 100});
        text = &UiFactory::CreateText(panel->GetGameObject(), "Text", "12.5", 40, Color{1, 1, 1, 1});
        Place(text->GetGameObject(), {100, 0}, {300, 100});
        other = &UiFactory::CreateImage(*canvas, "Other", Color{0.3f, 0.3f, 0.3f, 1});
        Place(other->GetGameObject(), {0, -500}, {100, 100});
    }

    static void Place(GameObject& object, Vector2 position, Vector2 size)
    {
        RectTransform& rect = UiFactory::RectOf(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
    }

    void Build(DrawList& list)
    {
        list.Clear();
        UiRenderer::BuildDrawList(*scene, list, 0);
    }

    // What each command shows, in order: kind, rect, colour, text.
    static std::vector<std::string> Describe(const DrawList& list)
    {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.Commands())
        {
            out.push_back(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.rect.x) + "," +
                          std::to_string(c.rect.y) + "," + std::to_string(c.rect.width) + "," +
                          std::to_string(c.rect.height) + " " + std::to_string(c.color.r) + "," +
                          std::to_string(c.color.a) + " " + c.text.utf8 + "@" + std::to_string(c.text.x) + "," +
                          std::to_string(c.text.baseline) + "," + std::to_string(c.text.color.a) + " " +
                          std::to_string(c.vertices.size()));
        }
        return out;
    }

    // The red of each filled rect, in drawing order: which squares are drawn.
    static std::vector<float> Fills(const DrawList& list)
    {
        std::vector<float> out;
        for (const DrawCommand& c : list.Commands())
        {
            if (c.type == DrawCommandType::FillRect)
            {
                out.push_back(c.color.r);
            }
        }
        return out;
    }

    Image* panel = nullptr;
    CanvasGroup* group = nullptr;
    Image* square = nullptr;
    Text* text = nullptr;
    Image* other = nullptr;
};

} // namespace

// A frame where nothing changed takes every graphic's commands as they were (no change to present); whatever a
// graphic's commands come from, changed, shows in the next frame exactly as a list drawn from scratch shows it.
TEST_F(UiRendererTest, KeptCommandsFollowEveryChangeTheyComeFrom)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"colour",
         [&] {
             square->SetColor({0.9f, 0.2f, 0.2f, 1});
         }},
        {"tint of a selectable",
         [&] {
             square->SetCanvasColor({0.5f, 0.5f, 0.5f, 1});
         }},
        {"a parent moved",
         [&] {
             UiFactory::RectOf(panel->GetGameObject()).SetAnchoredPosition({40, 30});
         }},
        {"a parent resized",
         [&] {
             UiFactory::RectOf(panel->GetGameObject()).SetSizeDelta({700, 500});
         }},
        {"a parent scaled",
         [&] {
             UiFactory::RectOf(panel->GetGameObject()).SetLocalScale({2, 2, 1});
         }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"text", [&] { text->SetText("13.75"); }},
        {"text alignment", [&] { text->SetAlignment(TextAnchor::MiddleRight); }},
        {"text colour",
         [&] {
             text->SetColor({1, 0, 0, 1});
         }},
        {"screen size", [&] { Screen::SetSize(540, 960); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        DrawList list;
        Build(list);
        Build(list);
        EXPECT_FALSE(list.Changed());
        const DrawCommand* kept = &list.Commands()[0];
        Build(list);
        EXPECT_EQ(&list.Commands()[0], kept) << "an unchanged graphic is not drawn again";

        c.change();
        Build(list);
        EXPECT_TRUE(list.Changed());
        const std::vector<std::string> cached = Describe(list);
        Graphic::RedrawAll();
        GameObject::HierarchyChanged();
        DrawList fresh;
        Build(fresh);
        EXPECT_EQ(cached, Describe(fresh));
        Build(list);
        EXPECT_FALSE(list.Changed()) << "the change is presented once";
        TearDown();
    }
}

// What is drawn, and in which order, follows the hierarchy: objects shown and hidden, behaviours turned on and
// off, siblings moved, masks added and their settings changed.
TEST_F(UiRendererTest, TheDrawingOrderFollowsTheHierarchy)
{
    DrawList list;
    Build(list);
    ASSERT_EQ(Fills(list), (std::vector<float>{0.1f, 0.2f, 0.3f}));

    square->GetGameObject().SetActive(false);
    Build(list);
    EXPECT_EQ(Fills(list), (std::vector<float>{0.1f, 0.3f}));
    square->GetGameObject().SetActive(true);
    other->SetEnabled(false);
    Build(list);
    EXPECT_EQ(Fills(list), (std::vector<float>{0.1f, 0.2f}));
    other->SetEnabled(true);
    other->GetGameObject().SetAsFirstSibling();
    Build(list);
    EXPECT_EQ(Fills(list), (std::vector<float>{0.3f, 0.1f, 0.2f}));

    // A mask hides its own graphic and clips what lies below it; whether it shows the graphic is read each frame.
    Mask& mask = panel->GetGameObject().AddComponent<Mask>();
    mask.SetShowMaskGraphic(false);
    Build(list);
    EXPECT_EQ(Fills(list), (std::vector<float>{0.3f, 0.2f}));
    bool clipped = false;
    for (const DrawCommand& c : list.Commands())
    {
        clipped = clipped || c.type == DrawCommandType::PushClip;
    }
    EXPECT_TRUE(clipped);
    mask.SetShowMaskGraphic(true);
    Build(list);
    EXPECT_EQ(Fills(list), (std::vector<float>{0.3f, 0.1f, 0.2f}));

    Destroy(square->GetGameObject());
    Build(list);
    EXPECT_EQ(Fills(list), (std::vector<float>{0.3f, 0.1f}));
}

// A shaking text moves on screen while its commands stay the same: the list says so from its kept commands too.
TEST_F(UiRendererTest, AKeptShakingTextStillAnimates)
{
    DrawList list;
    Build(list);
    EXPECT_FALSE(list.Animated());
    text->SetText("<shake=2>12.5</shake>");
    Build(list);
    Build(list);
    EXPECT_FALSE(list.Changed());
    EXPECT_TRUE(list.Animated());
}
