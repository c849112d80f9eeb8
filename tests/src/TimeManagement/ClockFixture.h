/*
 * Gives the clock tests a running engine, a fresh save tree and one fully wired TimeManager. A
 * test calls LoadClock first, which builds the scene and steps one frame, then changes the state
 * through StaticReferences or OpenTab and advances time with Steps. Results are read back from the
 * save tree, the text components, the captured log and the textEvents counter. The tree and the
 * clock are reached through statics, so SetUp and TearDown reset the engine around each test.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/EventHandler.h"
#include "src/OverlordEvents.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace TimelineTests
{

using Corvanta::SaveData::StaticReferences;
using Tab = Corvanta::SaveData::SaveData::Tab;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

// A fresh engine and a new-game tree, with a clock whose limits are 120 s forward (100 + 20) and 110 s backward
// (100 + 10) at a time scale of 2, and every text, button and slider it writes to.
class ClockTest : public ::testing::Test
{
protected:
    // Frame length in seconds. At the fixture's scale of 2, one such step moves the clock by 2/60
    // s, about 0.033 s.
    static constexpr double Frame = 1.0 / 60.0;

    // The engine is reset before the new tree goes in, so a test starts without the scene of the
    // one before. The log capture starts last and holds only what is logged from then on.
    void SetUp() override
    {
        Engine::Application::Reset();
        StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
        Corvanta::EventHandler::UpdateTextsForTimeScaleEvent.Subscribe(this, [this] { ++textEvents; });
        log.emplace();
    }

    // The engine is reset while the capture and the subscription still exist, so anything logged
    // or raised during the reset still has a live receiver. The subscription is keyed by this
    // fixture and must be gone before the fixture is destroyed, because its callback writes to
    // textEvents.
    void TearDown() override
    {
        Engine::Application::Reset();
        log.reset();
        Corvanta::EventHandler::UpdateTextsForTimeScaleEvent.Unsubscribe(this);
    }

    static Engine::Text& AddText(Engine::Scene& scene, Engine::GameObject& parent, const char* name)
    {
        return scene.CreateObject<Engine::RectTransform>(name, &parent).AddComponent<Engine::Text>();
    }

    // Builds the clock (and whatever `more` adds) and runs the first frame: wake, enable, start.
    TimeManagement::TimeManager& LoadClock(std::function<void(Engine::Scene&)> more = {}, bool withStats = true)
    {
        // The builder holds its own copy of more, so it does not depend on the lifetime of the
        // argument. All references of the clock are set in here, before the first step starts the
        // component.
        Engine::SceneManager::LoadSceneWith(
            [this, more, withStats](Engine::Scene& scene)
            {
                Engine::GameObject& bar = scene.CreateObject<Engine::RectTransform>("TimelineBar");
                auto& clock = bar.AddComponent<TimeManagement::TimeManager>();
                // Without stats the map stays empty, which lets a test see how the clock behaves
                // when its limits and scale are absent.
                if (withStats)
                {
                    clock.UpgradableStats[StatType::MaxTime] = UpgradableStat(100);
                    clock.UpgradableStats[StatType::MaxForwardsTime] = UpgradableStat(20);
                    clock.UpgradableStats[StatType::MaxBackwardsTime] = UpgradableStat(10);
                    clock.UpgradableStats[StatType::TimeScale] = UpgradableStat(2);
                }
                clock.timeText = &AddText(scene, bar, "Time");
                clock.timeScaleText = &AddText(scene, bar, "TimeScale");
                clock.maxForwardTimeText = &AddText(scene, bar, "MaxForward");
                clock.maxBackwardTimeText = &AddText(scene, bar, "MaxBackward");
                clock.offlineTimeText = &AddText(scene, bar, "Offline");
                clock.timeLine =
                    &scene.CreateObject<Engine::RectTransform>("Timeline", &bar).AddComponent<Engine::Slider>();
                auto& activate = scene.CreateObject<Engine::RectTransform>("Activate", &bar);
                clock.offlineActivateButton = &activate.AddComponent<Engine::Button>();
                clock.offlineActivateButtonText = &AddText(scene, activate, "Label");
                auto& autoDisable = scene.CreateObject<Engine::RectTransform>("AutoDisable", &bar);
                clock.autoDisableOfflineTimeButton = &autoDisable.AddComponent<Engine::Button>();
                clock.autoDisableOfflineTimeButtonText = &AddText(scene, autoDisable, "Label");
                // Runs after the main clock has been added, so a clock added here is the second
                // one.
                if (more)
                    more(scene);
            },
            "clock");
        Engine::Application::Step(Frame);
        return *TimeManagement::TimeManager::timeManager.Get();
    }

    // Dereferences the static reference, so LoadClock must have run first.
    TimeManagement::TimeManager& Clock() { return *TimeManagement::TimeManager::timeManager.Get(); }

    // Opens a tab the way the tab bar does for the clock: store it, then signal.
    static void OpenTab(Tab tab)
    {
        // The tab has to be stored before the signal, because the clock picks its base scale from
        // the stored tab when the signal arrives.
        StaticReferences::SetLayerTab(tab);
        Corvanta::OverlordEvents::OnUpdateTimescale();
    }

    // Simulates count * dt seconds: Steps(60) is one second of frames and moves a clock at scale 2
    // by 2 s.
    static void Steps(int count, double dt = Frame)
    {
        for (int i = 0; i < count; ++i)
            Engine::Application::Step(dt);
    }

    const std::string& TextOf(const Engine::Ref<Engine::Text>& text) { return text->GetText(); }

    // Counts from SetUp on, loading included, so tests set it to zero just before the part they
    // measure.
    int textEvents = 0;
    std::optional<Engine::LogCapture> log;
};

} // namespace TimelineTests
