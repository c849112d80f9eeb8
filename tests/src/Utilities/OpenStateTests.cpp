/*
 * Checks that open and closed panels keep their state, which lives in two separate places.
 * Foldouts write theirs to a map in the save tree, keyed by guid, so it travels with the save;
 * categories write a number to the key-value store, so it outlives a new save tree. A test places
 * the objects, runs a frame that starts the components and loads their state, presses buttons and
 * looks at what is active. A restart or a wiped save discards the scene, so the objects have to be
 * made again afterwards.
 */
#include "src/Utilities/CategoryStateSaver.h"
#include "src/Utilities/GenericFoldout.h"
#include "src/Utilities/GroupEnableDisable.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/StaticReferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::SaveDataSerializer;
using Corvanta::SaveData::StaticReferences;
using Corvanta::Utilities::CategoryStateSaver;
using Corvanta::Utilities::GenericFoldout;
using Corvanta::Utilities::GroupEnableDisable;
using Engine::UiTestPointer;

namespace
{

class OpenStateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Application, store and save tree are shared by the whole process. They are cleared
        // before the scene is built, or a state stored by an earlier test could open a panel here.
        Engine::Application::Reset();
        Engine::KeyValueStore::Reset();
        Engine::Screen::SetSize(1080, 1920);
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        BuildScene();
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::KeyValueStore::Reset();
        // Leaves an empty tree installed for whichever test runs next in this process.
        StaticReferences::InstallTree(std::make_unique<SaveData>());
    }

    // A header button over a panel, with an arrow; the foldout is created but starts on the first frame.
    struct Foldout
    {
        GenericFoldout* foldout = nullptr;
        Engine::Button* button = nullptr;
        Engine::GameObject* panel = nullptr;
        Engine::Image* arrow = nullptr;
    };
    // Kept apart from SetUp because a restart and a wiped save need a new canvas too. It replaces
    // the canvas pointer, so later objects go into the new scene.
    void BuildScene()
    {
        Engine::Scene& scene = Engine::SceneManager::ActiveScene();
        canvas = &Engine::UiFactory::CreateCanvas(scene);
        Engine::UiFactory::CreateEventSystem(scene);
    }
    // The guid and the links are filled in after AddComponent, which is early enough because the
    // component reads them on its first frame. The caller runs that frame, and picks y so that the
    // headers, 100 high, do not overlap.
    Foldout MakeFoldout(const std::string& guid, const char* name, float y)
    {
        Foldout made;
        made.button = &Engine::UiFactory::CreateButton(*canvas, name, name);
        Engine::RectTransform& rect = Engine::UiFactory::RectOf(made.button->GetGameObject());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition({0, y});
        rect.SetSizeDelta({400, 100});
        made.arrow = &Engine::UiFactory::CreateImage(made.button->GetGameObject(), "Arrow", {1, 1, 1, 1});
        made.panel = &Engine::UiFactory::CreateRect(*canvas, std::string(name) + " Panel");
        made.foldout = &made.button->GetGameObject().AddComponent<GenericFoldout>();
        made.foldout->guid = guid;
        made.foldout->foldoutButton = made.button;
        made.foldout->foldoutPanel = made.panel;
        made.foldout->indicatorImage = made.arrow;
        return made;
    }
    void Press(const Engine::Button& button)
    {
        // Goes through the pointer instead of invoking onClick, so the button has to be where a
        // user could reach it.
        UiTestPointer::Click(Engine::UiFactory::RectOf(button.GetGameObject()));
    }
    // What quitting and starting again does to the save tree: written out, read back, a new scene built on it.
    void Restart()
    {
        // The text has to be taken before the tree is replaced. The key-value store is left alone,
        // and a Foldout made before this call must not be used after it.
        const std::string text = SaveDataSerializer::ToText(StaticReferences::LiveTree());
        Engine::Application::Reset();
        StaticReferences::InstallTree(SaveDataSerializer::FromText(text).Tree);
        BuildScene();
    }

    Engine::GameObject* canvas = nullptr;
};

// Follows one guid through the save: the first frame adds a closed entry, the press turns it to
// true, and after the restart a new foldout with the same guid opens from it.
TEST_F(OpenStateTest, FoldoutStartsCollapsedOpensOnPressAndStaysOpenAfterARestart)
{
    Foldout research = MakeFoldout("7f1c1c59-3a5e-4d3f-9d8e-0c65b1c0a001", "Research", 0);
    UiTestPointer::Frame();
    EXPECT_FALSE(research.panel->ActiveSelf());
    // The arrow is flipped while the panel is closed and upright while it is open.
    EXPECT_TRUE(research.arrow->FlipVertical());
    // Asserted rather than expected, since at() on the next line throws when the key is missing.
    ASSERT_EQ(StaticReferences::Foldouts().count(research.foldout->guid), 1u);
    EXPECT_FALSE(StaticReferences::Foldouts().at(research.foldout->guid));

    Press(*research.button);
    EXPECT_TRUE(research.panel->ActiveSelf());
    EXPECT_FALSE(research.arrow->FlipVertical());
    EXPECT_TRUE(StaticReferences::Foldouts().at(research.foldout->guid));

    Restart();
    Foldout again = MakeFoldout("7f1c1c59-3a5e-4d3f-9d8e-0c65b1c0a001", "Research", 0);
    UiTestPointer::Frame();
    EXPECT_TRUE(again.panel->ActiveSelf());
    Press(*again.button);
    EXPECT_FALSE(again.panel->ActiveSelf());
}

// A missing guid is reported, but the foldout still works, under one entry shared with the others
// that lack one. A missing panel is reported too, and there the button is not connected at all.
TEST_F(OpenStateTest, FoldoutsWithoutGuidShareOneStateAndOneWithoutPanelStaysDeaf)
{
    Engine::LogCapture capture;
    Foldout first = MakeFoldout("", "First", 300);
    Foldout second = MakeFoldout("", "Second", -300);
    Foldout broken = MakeFoldout("b5d2e7f0-0000-4000-8000-00000000beef", "Broken", 600);
    broken.foldout->foldoutPanel = nullptr;
    UiTestPointer::Frame();
    // Two missing guids and one missing panel.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 3);
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Error, "GUID is not set on First. Please generate one in the inspector."));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "FoldoutButton or FoldoutPanel is not assigned on Broken"));
    EXPECT_EQ(StaticReferences::Foldouts().count(broken.foldout->guid), 1u); // added before the check
    EXPECT_EQ(broken.button->onClick.RuntimeListenerCount(), 0);

    Press(*first.button);
    EXPECT_TRUE(StaticReferences::Foldouts().at(""));
    Restart();
    Foldout later = MakeFoldout("", "Later", 0);
    UiTestPointer::Frame();
    EXPECT_TRUE(later.panel->ActiveSelf()); // it reads the shared empty key
    (void)second;
}

TEST_F(OpenStateTest, GeneratedGuidsAreDistinctStandardIdentifiers)
{
    // In a random UUID the third group opens with the version, 4, and the fourth with the variant,
    // one of 8, 9, a or b.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string a = GenericFoldout::NewGuid(), b = GenericFoldout::NewGuid();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_NE(a, b);
}

// Plain pointers into the scene; like those of a Foldout they are valid until the application is
// reset.
struct Category
{
    CategoryStateSaver* saver = nullptr;
    Engine::Button* open = nullptr;
    Engine::Button* close = nullptr;
    Engine::GameObject* list = nullptr;
};

class CategoryStateTest : public OpenStateTest
{
protected:
    // An open button shown while closed, a close button and a list shown while open.
    Category MakeCategory(const std::string& guid)
    {
        Category made;
        made.open = &Engine::UiFactory::CreateButton(*canvas, "Open", "+");
        made.close = &Engine::UiFactory::CreateButton(*canvas, "Close", "-");
        // Both buttons share the centre of the canvas. Once the saver has applied a state one of
        // them is hidden, so a press there meets the other.
        for (Engine::Button* button : {made.open, made.close})
        {
            Engine::RectTransform& rect = Engine::UiFactory::RectOf(button->GetGameObject());
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetSizeDelta({200, 100});
        }
        made.list = &Engine::UiFactory::CreateRect(*canvas, "List");
        // The saver sits on the canvas, not on one of the buttons it hides, and several savers can
        // share that object.
        made.saver = &canvas->AddComponent<CategoryStateSaver>();
        made.saver->guid = guid;
        made.saver->openButton = made.open;
        made.saver->closeButton = made.close;
        // The close button belongs to the open state and the open button to the closed one, so
        // switching the sets also swaps the buttons.
        made.saver->openObjects = {made.list, &made.close->GetGameObject()};
        made.saver->closeObjects = {&made.open->GetGameObject()};
        return made;
    }
};

// Opens a category, then replaces the save tree and the scene but not the store. The category
// comes back open from the stored 1, while a foldout made on the new tree is closed, which shows
// that the two do not share their storage.
TEST_F(CategoryStateTest, TheChoiceIsKeptInThePreferenceStoreAndSurvivesAWipedSave)
{
    const std::string guid = "c0ffee00-1234-4abc-8def-000000000001";
    Category category = MakeCategory(guid);
    UiTestPointer::Frame();
    EXPECT_FALSE(category.list->ActiveSelf()); // nothing stored reads as closed
    EXPECT_TRUE(category.open->GetGameObject().ActiveSelf());
    Press(*category.open);
    EXPECT_EQ(Engine::KeyValueStore::GetInt(guid), 1);
    EXPECT_TRUE(category.list->ActiveSelf());
    EXPECT_FALSE(category.open->GetGameObject().ActiveSelf());

    // A wiped save: a new tree and a new scene; the store is not part of the save.
    Engine::Application::Reset();
    StaticReferences::InstallTree(std::make_unique<SaveData>());
    BuildScene();
    // Placed at y = 500, clear of the category's buttons at the centre.
    Foldout foldout = MakeFoldout("7f1c1c59-3a5e-4d3f-9d8e-0c65b1c0a002", "Research", 500);
    Category again = MakeCategory(guid);
    UiTestPointer::Frame();
    EXPECT_TRUE(again.list->ActiveSelf());
    EXPECT_FALSE(foldout.panel->ActiveSelf());
    Press(*again.close);
    EXPECT_EQ(Engine::KeyValueStore::GetInt(guid), 0);
    EXPECT_FALSE(again.list->ActiveSelf());
}

TEST_F(CategoryStateTest, AnUnknownStoredValueOrAMissingGuidLeavesTheSceneAsPlaced)
{
    Engine::KeyValueStore::SetInt("odd", 2);
    Category odd = MakeCategory("odd");
    // List and open button are both active, which fits neither the open nor the closed state, so
    // applying either one would show in the checks below.
    odd.list->SetActive(true);
    odd.open->GetGameObject().SetActive(true);
    Engine::LogCapture capture;
    Category unnamed = MakeCategory("");
    unnamed.list->SetActive(true);
    UiTestPointer::Frame();
    EXPECT_TRUE(odd.list->ActiveSelf());
    EXPECT_TRUE(odd.open->GetGameObject().ActiveSelf());
    EXPECT_TRUE(unnamed.list->ActiveSelf());
    ASSERT_EQ(capture.Count(Engine::LogLevel::Info), 1);
    // The odd value passes without a message, so the single entry is about the missing guid.
    // Finding the text at position 0 means that the message begins with it.
    EXPECT_EQ(capture.Entries().front().message.rfind("GUID not set", 0), 0u);
    // The message names the object that holds the saver, here the canvas.
    EXPECT_NE(capture.Entries().front().message.find(canvas->Name()), std::string::npos);
}

// A starts inactive and B active, the reverse of what the group is told, so the first frame has to
// switch both. ToggleObject then inverts A's current state on each call.
TEST_F(OpenStateTest, GroupSwitchesItsSetsAtStartAndTogglesOneObject)
{
    Engine::GameObject& a = Engine::UiFactory::CreateRect(*canvas, "A");
    Engine::GameObject& b = Engine::UiFactory::CreateRect(*canvas, "B");
    a.SetActive(false);
    auto& group = canvas->AddComponent<GroupEnableDisable>();
    group.objectsToEnable = {&a};
    group.objectsToDisable = {&b};
    group.objectToToggle = &a;
    UiTestPointer::Frame();
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    group.ToggleObject();
    EXPECT_FALSE(a.ActiveSelf());
    group.ToggleObject();
    EXPECT_TRUE(a.ActiveSelf());
}

} // namespace
