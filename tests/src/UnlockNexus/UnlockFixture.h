/*
 * Provides the scene, the save data and the helpers that tests of the unlock manager build on.
 * SetUp installs an empty save tree and starts counting unlock events and capturing the log. A
 * test may then write saved flags or game state, and calls Load to build the scene and fill the
 * manager's dictionaries through Entry, AddBase and AddChild. Steps then drives the frames: the
 * first one runs the start, and later ones run the passes that test conditions. The remaining
 * helpers read the outcome from the manager and the scene.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UnlockNexus/UnlockCardReferences.h"
#include "src/UnlockNexus/UnlockData.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/UnlockNexus/UnlockManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UnlockTests
{

using Corvanta::SaveData::StaticReferences;
using UnlockNexus::UnlockCardReferences;
using UnlockNexus::UnlockData;
using UnlockNexus::UnlockKeyNames;
using UnlockNexus::UnlockManager;
using Keys = UnlockManager::UnlockKeys;

// A new-game tree, a clock whose limits are 120 s forward and 110 s backward, and an unlock manager with a card
// template, a card parent and, per entry, one object shown when unlocked and one shown while locked.
class UnlockTest : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60.0;

    // Plain pointers into the scene, not owned here. `highlight` stays null unless Entry was asked
    // for one.
    struct EntryObjects
    {
        Engine::GameObject* unlocked = nullptr;
        Engine::GameObject* locked = nullptr;
        Engine::GameObject* highlight = nullptr;
    };

    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        Engine::Screen::SetSize(1080, 1920);
        // Installed before Load so that a test can write saved flags into LiveTree first; the
        // manager reads them when it starts.
        StaticReferences::InstallTree(std::make_unique<Corvanta::SaveData::SaveData>());
        Corvanta::EventHandler::OnUnlockNexusEvent.Subscribe(this, [this] { OnNexusEvent(); });
        // Comes last, so messages from the resets above are not counted by the tests that expect
        // an empty log.
        log.emplace();
    }

    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        // The subscription is filed under `this` and its handler uses the fixture, so it must be
        // gone before the fixture is destroyed.
        Corvanta::EventHandler::OnUnlockNexusEvent.Unsubscribe(this);
        log.reset();
    }

    // Virtual so that a derived fixture can do something else when the event comes; SetUp
    // subscribes through this call.
    virtual void OnNexusEvent() { ++nexusEvents; }

    // Builds the scene; `configure` fills the manager's dictionaries (with Entry) before anything wakes. Nothing
    // has started yet when this returns.
    void Load(const std::function<void(UnlockManager&)>& configure)
    {
        Engine::SceneManager::LoadSceneWith(
            [this, configure](Engine::Scene& built)
            {
                scene = &built;
                Engine::GameObject& logic = built.CreateObject("Logic");
                auto& clock = built.CreateObject("TimeManager", &logic).AddComponent<TimeManagement::TimeManager>();
                // The limits are sums: 100 + 20 = 120 s forward and 100 + 10 = 110 s backward.
                // Changing a number here moves the thresholds that the condition table in the
                // manager tests relies on.
                clock.UpgradableStats = {{UpgradeSystem::StatType::MaxTime, UpgradeSystem::UpgradableStat(100)},
                                         {UpgradeSystem::StatType::MaxForwardsTime, UpgradeSystem::UpgradableStat(20)},
                                         {UpgradeSystem::StatType::MaxBackwardsTime, UpgradeSystem::UpgradableStat(10)},
                                         {UpgradeSystem::StatType::TimeScale, UpgradeSystem::UpgradableStat(1)}};
                manager = &built.CreateObject("UnlockManager", &logic).AddComponent<UnlockManager>();
                canvas = &Engine::UiFactory::CreateCanvas(built);

                Engine::GameObject& templates = Engine::UiFactory::CreateRect(*canvas, "Templates");
                Engine::GameObject& card = Engine::UiFactory::CreateRect(templates, "UnlockCard");
                auto& references = card.AddComponent<UnlockCardReferences>();
                references.unlockName = &Engine::UiFactory::CreateText(card, "Name", "", 30, {1, 1, 1, 1});
                references.unlockDescription =
                    &Engine::UiFactory::CreateText(card, "Description", "", 30, {1, 1, 1, 1});
                references.unlockCondition = &Engine::UiFactory::CreateText(card, "Condition", "", 30, {1, 1, 1, 1});
                // The template is hidden, and it lies outside the card parent, so LiveCards does
                // not count it.
                card.SetActive(false);
                manager->unlockCardTemplate = &references;
                cardParent = &Engine::UiFactory::CreateRect(*canvas, "Cards");

                // Load({}) passes an empty function, and calling that would throw; the manager
                // then simply has no entries.
                if (configure)
                    configure(*manager);
            },
            "unlocks");
    }

    // An entry with its own shown-when-unlocked and shown-while-locked objects (and, when asked, a card under the
    // card parent and a tab highlight, hidden at first).
    std::shared_ptr<UnlockData> Entry(Keys key, bool unlocked, std::vector<Keys> next = {}, bool card = false,
                                      bool highlight = false)
    {
        // Works only inside or after Load's configure step, because it places its objects under
        // `canvas` and `cardParent`, which Load sets.
        auto entry = std::make_shared<UnlockData>();
        entry->ID = key;
        entry->Unlocked = unlocked;
        entry->NextUnlockIds = std::move(next);
        entry->DisplayName = UnlockKeyNames::Name(key);
        entry->Description = "What " + UnlockKeyNames::Name(key) + " does";
        entry->Condition = "How " + UnlockKeyNames::Name(key) + " opens";
        // A second Load that makes the same key again overwrites these pointers, so they refer to
        // the newest scene.
        EntryObjects& made = objects[key];
        made.unlocked = &Engine::UiFactory::CreateRect(*canvas, "Unlocked." + UnlockKeyNames::Name(key));
        made.locked = &Engine::UiFactory::CreateRect(*canvas, "Locked." + UnlockKeyNames::Name(key));
        // Both objects start out active whatever `unlocked` says. One that is hidden later was
        // hidden by the manager, and a pair still active was never laid out.
        entry->UnlockedObjects = {made.unlocked};
        entry->LockedObjects = {made.locked};
        // Without a parent the entry gets no card, so tests that count cards ask for one
        // explicitly.
        if (card)
            entry->ParentForUnlock = &cardParent->GetTransform();
        if (highlight)
        {
            made.highlight = &Engine::UiFactory::CreateRect(*canvas, "Highlight." + UnlockKeyNames::Name(key));
            made.highlight->SetActive(false);
            entry->TabHighlight = true;
            entry->TabHighlightObject = made.highlight;
        }
        return entry;
    }

    // Files the entry under its own ID, so key and ID cannot differ as they can in a JSON text.
    static void AddBase(UnlockManager& m, const std::shared_ptr<UnlockData>& entry)
    {
        m.BaseUnlocks.TryAdd(entry->ID, entry);
    }
    static void AddChild(UnlockManager& m, const std::shared_ptr<UnlockData>& entry)
    {
        m.ChildUnlocksDict.TryAdd(entry->ID, entry);
    }

    static void Steps(int count, double dt = Frame)
    {
        for (int i = 0; i < count; ++i)
            Engine::Application::Step(dt);
    }

    bool Unlocked(Keys key) const
    {
        // Roots are looked up first, then children; a key in neither gives false. It reads the
        // entries directly because CheckIfUnlocked logs an error for a missing key, which would
        // upset tests that count errors.
        const UnlockData* entry = manager->BaseUnlocks.Find(key);
        if (!entry)
            entry = manager->ChildUnlocksDict.Find(key);
        return entry && entry->Unlocked;
    }
    // True while the entry waits for its condition to be tested; an entry leaves this collection
    // when it unlocks.
    bool Pending(Keys key) const { return manager->UnlocksToProcess.ContainsKey(key); }

    // The cards under the card parent that are still on screen.
    int LiveCards() const
    {
        int count = 0;
        // A card counts only if an Engine::Ref made from it tests true, so a plain pointer that is
        // still listed is not enough.
        for (const UnlockCardReferences* card : cardParent->GetComponentsInChildren<UnlockCardReferences>(true))
            count += Engine::Ref<const UnlockCardReferences>(card) ? 1 : 0;
        return count;
    }

    // Load sets this and the next three pointers. They are null before it and are replaced by each
    // further Load.
    Engine::Scene* scene = nullptr;
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* cardParent = nullptr;
    UnlockManager* manager = nullptr;
    std::map<Keys, EntryObjects> objects;
    // Load does not reset this, so in a test that loads twice it runs on across both scenes.
    int nexusEvents = 0;
    std::optional<Engine::LogCapture> log;
};

} // namespace UnlockTests
