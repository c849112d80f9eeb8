#pragma once

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/StoreReview.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/ContentLoading.h"
#include "scene/SceneContext.h"
#include "scene/SceneRegistry.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Corvanta::SceneTests
{

using Tab = Corvanta::SaveData::SaveData::Tab;

constexpr Tab AllTabs[] = {Tab::Zero,
                           Tab::RealmOfResearch,
                           Tab::FoundationOfProduction,
                           Tab::CollapseOfTime,
                           Tab::EnginesOfExpansion,
                           Tab::TemporalRifts,
                           Tab::ChronicleArchives};

// The real game scene on a phone-sized screen, with the real content and a save directory of its own for each test.
// The player reaches it through the pointer only.
class GameSceneFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Engine::DataAssets::Clear();
        ASSERT_TRUE(Corvanta::LoadContent());
    }
    static void TearDownTestSuite() { Engine::DataAssets::Clear(); }

    void SetUp() override
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() / ("corvanta-" + std::string(test->test_suite_name()) + "-" +
                                                        std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(dir);
        Engine::Application::Reset();
        Engine::Paths::SetDataDirectory(dir);
        Engine::Screen::SetSize(1080, 1920);
        Engine::StoreReview::SetReviewAllowed(false);
        Engine::KeyValueStore::Reset();
        log.emplace();
        Start();
    }

    void TearDown() override
    {
        Engine::Application::Reset();
        log.reset();
        Engine::StoreReview::SetReviewAllowed(false);
        Engine::KeyValueStore::Reset();
        Engine::Paths::Reset();
        std::filesystem::remove_all(dir);
    }

    // A start of the game as the client does it: the scenes registered, scene 0 loaded, the first frames run.
    virtual void Start()
    {
        Corvanta::RegisterAllScenes();
        Engine::SceneManager::LoadScene(0);
        Engine::UiTestPointer::Frame(2);
    }

    // Quits (the root writes the save) and starts again from the file, with nothing left in memory.
    void Restart()
    {
        Engine::Application::Close();
        // The client writes the preference store as it quits and reads it as it starts.
        Engine::KeyValueStore::Save();
        Engine::Application::Reset();
        Engine::KeyValueStore::Reset();
        Engine::KeyValueStore::Load();
        Corvanta::SaveData::StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
        Engine::Screen::SetSize(1080, 1920);
        Start();
    }

    static Engine::Scene& Scene() { return Engine::SceneManager::ActiveScene(); }
    static Engine::GameObject& Object(const std::string& name)
    {
        Engine::GameObject* object = Scene().Find(name, true);
        if (!object)
            throw std::runtime_error("no object " + name);
        return *object;
    }
    static Engine::RectTransform& RectOf(Engine::GameObject& object)
    {
        return static_cast<Engine::RectTransform&>(object.GetTransform());
    }
    static void Click(const std::string& name) { Engine::UiTestPointer::Click(RectOf(Object(name))); }
    static void ClickTab(Tab tab) { Click(Corvanta::SceneContext::TabId(tab)); }
    static std::string TextOf(const std::string& name) { return Object(name).GetComponent<Engine::Text>()->GetText(); }
    static TimeManagement::TimeManager& Clock() { return *TimeManagement::TimeManager::timeManager.Get(); }

    // A building row of either realm, by its tier's name.
    static FoundationOfProgressNameSpace::BuildingReferences& Row(const std::string& tier)
    {
        return *Object("Row " + tier).GetComponent<FoundationOfProgressNameSpace::BuildingReferences>();
    }

    // Scrolls the layer view with the wheel until the object sits inside it, then clicks it.
    static void ScrollAndClick(Engine::GameObject& target)
    {
        Engine::RectTransform& viewport = RectOf(Object("Scroll"));
        for (int i = 0; i < 300; ++i)
        {
            const Engine::Vector2 centre = Engine::UiTestPointer::Center(RectOf(target));
            const Engine::Rect view = viewport.WorldRect();
            if (centre.y < view.YMin() + 60)
                Engine::UiTestPointer::Scroll(view.Center(), -1);
            else if (centre.y > view.YMax() - 60)
                Engine::UiTestPointer::Scroll(view.Center(), 1);
            else
                break;
        }
        Engine::UiTestPointer::Click(RectOf(target));
    }

    // Opens a fold-out (its header first, its content below) with a click on the header, unless it is open.
    static void OpenFoldout(const std::string& name)
    {
        Engine::GameObject& foldout = Object(name);
        if (!foldout.GetChild(1).ActiveSelf())
            ScrollAndClick(foldout.GetChild(0));
    }

    // The developer options open from the end of the hub's settings, as a player finds them.
    static void OpenDevOptions()
    {
        ClickTab(Tab::Zero);
        OpenFoldout("SettingsFoldout");
        ScrollAndClick(Object("DevOptionsButton"));
    }

    // Wipes all data from the hub's settings, answering the question with yes, as a player does.
    static void WipeAllData()
    {
        ClickTab(Tab::Zero);
        OpenFoldout("SettingsFoldout");
        ScrollAndClick(Object("WipeAllDataButton"));
        Engine::UiTestPointer::Click(RectOf(Object("YesButton")));
        Engine::UiTestPointer::Frame(2);
    }

    std::filesystem::path dir;
    std::optional<Engine::LogCapture> log;
};

} // namespace Corvanta::SceneTests
