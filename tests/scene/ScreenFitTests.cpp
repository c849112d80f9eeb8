#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/scene/GameSceneFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <tuple>

namespace Corvanta::SceneTests
{
namespace
{

using Engine::GameObject;
using Engine::UiTestPointer;

struct WindowSize
{
    int width, height;
};

enum class Fonts
{
    Headless, // the deterministic metrics every other test lays text out with
    Window,   // the game's fonts, as the window measures them at the window's pixel size
};

// How far a text may reach past its rect before the test calls it an overflow (rounding of the layout).
constexpr float Slack = 1.0f;

// Every realm open in a late game, with every Foundation row shown and the hub's settings open.
class ScreenFitTest : public GameSceneFixture, public ::testing::WithParamInterface<std::tuple<WindowSize, Fonts>>
{
protected:
    struct WindowFonts
    {
        WindowFonts() : library(Engine::Paths::AssetsDirectory() / "fonts"), measurer(library)
        {
            Engine::Text::SetMeasurer(&measurer);
        }
        ~WindowFonts() { Engine::Text::SetMeasurer(nullptr); }
        Engine::FontLibrary library;
        Engine::TtfTextMeasurer measurer;
    };

    void TearDown() override
    {
        GameSceneFixture::TearDown();
        fonts.reset();
    }

    void Start() override
    {
        if (std::get<Fonts>(GetParam()) == Fonts::Window && !fonts)
            fonts = std::make_unique<WindowFonts>();
        std::ifstream in(std::filesystem::path(CORVANTA_DATA_ROOT) / "tests/src/SaveData/fixtures/LateGameSd.json");
        nlohmann::json save = nlohmann::json::parse(in);
        nlohmann::json& data = save["Data"];
        data["SavedPreferences"]["LayerTab"] = static_cast<int>(Tab::FoundationOfProduction);
        data["SavedPreferences"]["SettingsFoldout"] = true;
        data["SavedPreferences"]["StatsFoldout"] = false;
        data["FoundationOfProgressSaveDataData"]["HideAutomatedBuildings"] = false;
        for (auto& [key, unlocked] : data["Unlocks"].items())
            unlocked = true;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Sd.json") << save.dump();
        const WindowSize size = std::get<WindowSize>(GetParam());
        Engine::Screen::SetSize(size.width, size.height);
        GameSceneFixture::Start();
    }

    std::unique_ptr<WindowFonts> fonts;

    static std::string PathOf(const GameObject& object)
    {
        std::string path = object.Name();
        for (const GameObject* up = object.Parent(); up; up = up->Parent())
            path = up->Name() + "/" + path;
        return path;
    }

    static bool Clips(const GameObject& object)
    {
        return object.GetComponent<Engine::RectMask2D>() || object.GetComponent<Engine::Mask>();
    }

    static bool LaidOut(const GameObject& object)
    {
        const GameObject* parent = object.Parent();
        if (!parent || !parent->GetComponent<Engine::ILayoutGroup>())
            return false;
        const auto* element = object.GetComponent<Engine::LayoutElement>();
        return !element || !element->IgnoreLayout();
    }

    // Every shown text under root: its lines fit its rect, and its rect stays inside each row or card around it (up
    // to root, or to a view that scrolls it); the shown children of a list do not overlap. Each fault is one line.
    static void CheckFit(const GameObject& root, std::vector<std::string>& faults)
    {
        std::function<void(const GameObject&)> visit = [&](const GameObject& object)
        {
            if (!object.ActiveSelf())
                return;
            const Engine::RectTransform* rect = Engine::RectTransform::Of(object.GetTransform());
            const Engine::Text* text = object.GetComponent<Engine::Text>();
            if (rect && text && text->IsActiveAndEnabled() && !text->GetText().empty())
            {
                const Engine::Rect local = rect->GetRect();
                std::ostringstream fault;
                // A text that sizes itself to its rect fits when its lines at the size it chose do.
                Engine::Text& measured = const_cast<Engine::Text&>(*text);
                const float needed = text->AutoSize() ? measured.CurrentLayout().height / measured.PixelScale()
                                                      : text->PreferredHeight();
                if (needed > local.height + Slack)
                    fault << " needs " << needed << " high, has " << local.height << ";";
                if (!text->WordWrapping() && text->PreferredWidth() > local.width + Slack)
                    fault << " needs " << text->PreferredWidth() << " wide, has " << local.width << ";";
                const Engine::Rect box = rect->WorldRect();
                for (const GameObject* up = object.Parent(); up && up != root.Parent(); up = up->Parent())
                {
                    if (Clips(*up))
                        break;
                    if (up != &root && !LaidOut(*up))
                        continue;
                    const Engine::Rect around = RectOf(const_cast<GameObject&>(*up)).WorldRect();
                    if (box.YMin() < around.YMin() - Slack || box.YMax() > around.YMax() + Slack)
                        fault << " leaves " << up->Name() << ";";
                }
                if (!fault.str().empty())
                    faults.push_back(PathOf(object) + " \"" + text->GetText() + "\"" + fault.str());
            }
            if (object.GetComponent<Engine::ILayoutGroup>())
            {
                std::vector<const GameObject*> laid;
                for (int i = 0; i < object.ChildCount(); ++i)
                    if (object.ChildAt(i).ActiveSelf() && LaidOut(object.ChildAt(i)))
                        laid.push_back(&object.ChildAt(i));
                for (std::size_t a = 0; a < laid.size(); ++a)
                    for (std::size_t b = a + 1; b < laid.size(); ++b)
                    {
                        Engine::Rect first = RectOf(const_cast<GameObject&>(*laid[a])).WorldRect();
                        Engine::Rect second = RectOf(const_cast<GameObject&>(*laid[b])).WorldRect();
                        // Touching edges are fine: shrink by the slack before asking.
                        first = {first.x + Slack, first.y + Slack, first.width - 2 * Slack, first.height - 2 * Slack};
                        if (first.width > 0 && first.height > 0 && first.Overlaps(second))
                            faults.push_back(PathOf(*laid[a]) + " overlaps " + laid[b]->Name());
                    }
            }
            for (int i = 0; i < object.ChildCount(); ++i)
                visit(object.ChildAt(i));
        };
        visit(root);
    }

    static void OpenTab(Tab tab)
    {
        ClickTab(tab);
        UiTestPointer::Frame(2);
    }

    // Opens every fold-out under root that the player sees closed, through its header.
    static void OpenFoldouts(const std::string& root)
    {
        for (Engine::Button* button : Object(root).GetComponentsInChildren<Engine::Button>())
        {
            GameObject& header = button->GetGameObject();
            GameObject* foldout = header.Parent();
            GameObject* content = foldout ? foldout->FindChild("Content") : nullptr;
            if (header.Name() == "Header" && content && !content->ActiveSelf() && header.ActiveInHierarchy())
            {
                ScrollAndClick(header);
                UiTestPointer::Frame(1);
                EXPECT_TRUE(content->ActiveSelf()) << PathOf(*foldout) << " did not open";
            }
        }
    }

    // Opens every row's fold-out of information under root, so the longest texts are shown too.
    static void OpenInfo(const std::string& root)
    {
        for (Engine::Button* button : Object(root).GetComponentsInChildren<Engine::Button>())
            if (button->GetGameObject().Name() == "InfoExpander")
            {
                ScrollAndClick(button->GetGameObject());
                UiTestPointer::Frame(1);
            }
    }
};

struct View
{
    const char* name;
    // Opens the view as the player does; the object checked.
    std::function<void()> open;
    std::string root;
    // Puts it away again, where it would stand over the views after it.
    std::function<void()> close = [] {};
};

// Every screen of a late game and the windows over them: no text runs out of its row and no two rows overlap.
TEST_P(ScreenFitTest, EveryRowFitsItsTexts)
{
    const View views[] = {
        {"timeline bar", [] {}, "TimelineBar"},
        {"goal line", [] {}, "GoalLine"},
        {"hub with its settings", [] { OpenTab(Tab::Zero); }, SceneContext::PanelId(Tab::Zero)},
        {"developer options",
         []
         {
             OpenDevOptions();
             UiTestPointer::Frame(2);
         },
         "DevOptionsPanel",
         []
         {
             for (Engine::Button* button : Object("DevOptionsPanel").GetComponentsInChildren<Engine::Button>())
                 if (button->GetGameObject().Name() == "Close")
                     UiTestPointer::Click(RectOf(button->GetGameObject()));
         }},
        {"research with every category open",
         []
         {
             OpenTab(Tab::RealmOfResearch);
             OpenFoldouts(SceneContext::PanelId(Tab::RealmOfResearch));
         },
         SceneContext::PanelId(Tab::RealmOfResearch)},
        {"foundation with every row's information",
         []
         {
             OpenTab(Tab::FoundationOfProduction);
             OpenInfo(SceneContext::PanelId(Tab::FoundationOfProduction));
         },
         SceneContext::PanelId(Tab::FoundationOfProduction)},
        {"collapse", [] { OpenTab(Tab::CollapseOfTime); }, SceneContext::PanelId(Tab::CollapseOfTime)},
        {"engines with their list open",
         []
         {
             OpenTab(Tab::EnginesOfExpansion);
             OpenFoldouts(SceneContext::PanelId(Tab::EnginesOfExpansion));
         },
         SceneContext::PanelId(Tab::EnginesOfExpansion)},
        {"rifts", [] { OpenTab(Tab::TemporalRifts); }, SceneContext::PanelId(Tab::TemporalRifts)},
        {"archives", [] { OpenTab(Tab::ChronicleArchives); }, SceneContext::PanelId(Tab::ChronicleArchives)},
        {"minigame with every row's information",
         []
         {
             OpenTab(Tab::ChronicleArchives);
             ScrollAndClick(Object("QvrPlayButton"));
             UiTestPointer::Frame(2);
             OpenInfo("QvrTab");
         },
         "QvrTab"},
        {"statistics window",
         []
         {
             OpenTab(Tab::Zero);
             ScrollAndClick(Object("StatsFoldout").GetChild(0));
             UiTestPointer::Frame(2);
         },
         "StatsWindow",
         // The window floats over the hub's buttons; its header is the way to close it, and it may be under it.
         [] { Object("StatsWindow").SetActive(false); }},
        {"achievements window",
         []
         {
             OpenTab(Tab::Zero);
             ScrollAndClick(Object("ShowAchievements"));
             UiTestPointer::Frame(2);
         },
         "AchievementsWindow"},
    };
    for (const View& view : views)
    {
        SCOPED_TRACE(view.name);
        view.open();
        UiTestPointer::Frame(2);
        GameObject& root = Object(view.root);
        if (!root.ActiveInHierarchy())
        {
            ADD_FAILURE() << view.root << " did not open";
            continue;
        }
        std::vector<std::string> faults;
        CheckFit(root, faults);
        std::string listed;
        for (const std::string& fault : faults)
            listed += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
        view.close();
        UiTestPointer::Frame(1);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenFitTest,
                         ::testing::Combine(::testing::Values(WindowSize{540, 960}, WindowSize{1080, 1920},
                                                              WindowSize{1280, 720}),
                                            ::testing::Values(Fonts::Headless, Fonts::Window)),
                         [](const ::testing::TestParamInfo<ScreenFitTest::ParamType>& info)
                         {
                             const WindowSize size = std::get<WindowSize>(info.param);
                             return std::to_string(size.width) + "x" + std::to_string(size.height) +
                                    (std::get<Fonts>(info.param) == Fonts::Window ? "WindowFonts" : "Headless");
                         });

} // namespace
} // namespace Corvanta::SceneTests
