#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestPointer.h"

#include "tests/engine/ui/CanvasTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Engine;

namespace
{

// The fixture's root canvas holds a full-screen square (red 0.1); a second root canvas holds one (red 0.2).
class CanvasRegistryTest : public CanvasTest
{
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        below = &Square(*canvas, "Below", 0.1f);
        second = &UiFactory::CreateCanvas(*scene, "Second");
        Square(*second, "Above", 0.2f);
    }

    static Image& Square(GameObject& parent, const char* name, float red)
    {
        Image& image = UiFactory::CreateImage(parent, name, Color{red, 0, 0, 1});
        RectTransform& rect = UiFactory::RectOf(image.GetGameObject());
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return image;
    }

    // The red of each filled rect in drawing order, and the red of what a point in the middle hits first.
    std::vector<float> Drawn()
    {
        DrawList list;
        UiRenderer::BuildDrawList(*scene, list, 0);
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
    float TopHit()
    {
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(*scene, {540, 960}, hits);
        return hits.empty() ? -1 : hits.front().graphic->GetColor().r;
    }

    Image* below = nullptr;
    GameObject* second = nullptr;
};

} // namespace

// Drawing and hit order follow every change of the canvases' sorting, their place and their existence.
TEST_F(CanvasRegistryTest, CanvasesDrawAndTakeHitsInTheirCurrentOrder)
{
    Canvas& secondCanvas = *second->GetComponent<Canvas>();
    EXPECT_EQ(Drawn(), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_FLOAT_EQ(TopHit(), 0.2f);

    secondCanvas.SetSortingOrder(-1);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.2f, 0.1f})) << "a lower sorting order draws first";
    EXPECT_FLOAT_EQ(TopHit(), 0.1f);
    secondCanvas.SetSortingOrder(0);
    second->SetAsFirstSibling();
    EXPECT_EQ(Drawn(), (std::vector<float>{0.2f, 0.1f})) << "ties keep the hierarchy order";
    second->SetAsLastSibling();

    // A nested canvas overriding the sorting draws above its root's later children; without it, in place.
    GameObject& nested = UiFactory::CreateRect(*canvas, "Nested");
    nested.SetAsFirstSibling();
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    Square(nested, "Popup", 0.3f);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f, 0.2f}));
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(5);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_FLOAT_EQ(TopHit(), 0.3f);
    nestedCanvas.SetOverrideSorting(false);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f, 0.2f}));
    EXPECT_FLOAT_EQ(TopHit(), 0.2f);

    // A disabled or destroyed canvas is neither drawn nor hit, at once.
    secondCanvas.SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f}));
    EXPECT_EQ(Canvas::ActiveCanvases(*scene).size(), 2u);
    secondCanvas.SetEnabled(true);
    Destroy(*second);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f}));
    UiTestPointer::Frame();
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.1f}));
    EXPECT_FLOAT_EQ(TopHit(), 0.1f);
    EXPECT_EQ(Canvas::ActiveCanvases(*scene), (std::vector<Canvas*>{canvas->GetComponent<Canvas>(), &nestedCanvas}));
}

// A change under one canvas leaves what was written down for the others; the frame still shows every change.
TEST_F(CanvasRegistryTest, AChangeUnderOneCanvasIsWrittenDownForThatCanvasAlone)
{
    Canvas& first = *canvas->GetComponent<Canvas>();
    Canvas& other = *second->GetComponent<Canvas>();
    GameObject& nested = UiFactory::CreateRect(*canvas, "Nested");
    Canvas& popup = nested.AddComponent<Canvas>();
    popup.SetOverrideSorting(true);
    Image& inPopup = Square(nested, "InPopup", 0.3f);
    // Canvases of one sorting order draw in hierarchy order: the root, the popup inside it, the second root.
    ASSERT_EQ(Drawn(), (std::vector<float>{0.1f, 0.3f, 0.2f}));

    struct Case
    {
        const char* what;
        std::function<void()> change;
        const Canvas* changed;
        std::vector<float> drawn;
    };
    const std::vector<Case> cases = {
        {"hidden under the first", [&] { below->GetGameObject().SetActive(false); }, &first, {0.3f, 0.2f}},
        {"shown again", [&] { below->GetGameObject().SetActive(true); }, &first, {0.1f, 0.3f, 0.2f}},
        {"turned off in the popup", [&] { inPopup.SetEnabled(false); }, &popup, {0.1f, 0.2f}},
        {"turned on in the popup", [&] { inPopup.SetEnabled(true); }, &popup, {0.1f, 0.3f, 0.2f}},
        {"added under the second", [&] { Square(*second, "More", 0.4f); }, &other, {0.1f, 0.3f, 0.2f, 0.4f}},
    };
    for (const Case& c : cases)
    {
        const std::uint64_t versions[] = {first.TreeVersion(), other.TreeVersion(), popup.TreeVersion()};
        c.change();
        EXPECT_EQ(Drawn(), c.drawn) << c.what;
        const Canvas* canvases[] = {&first, &other, &popup};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(canvases[i]->TreeVersion() != versions[i], canvases[i] == c.changed)
                << c.what << ": canvas " << i;
        }
    }
    // Moving the square from one canvas to another concerns both.
    const std::uint64_t firstBefore = first.TreeVersion(), otherBefore = other.TreeVersion();
    below->GetGameObject().SetParent(second);
    EXPECT_NE(first.TreeVersion(), firstBefore);
    EXPECT_NE(other.TreeVersion(), otherBefore);
    EXPECT_EQ(Drawn(), (std::vector<float>{0.3f, 0.2f, 0.4f, 0.1f}));
}
