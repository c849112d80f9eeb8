/*
 * Shared base for tests that need archive cards in a running scene. A test first adds upgrades to
 * the global assets, then calls LoadWithRegistry with a callback that builds cards for them; the
 * first frame has run when that call returns. Upgrades belong to DataAssets and cards only point
 * at them, so the references handed out end with TearDown.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAssets.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ChronicleArchivesNamespace/CardReferences.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/src/RealmFixture.h"

namespace ArchiveTests
{

using ChronicleArchivesNamespace::CardReferences;
using Archive = ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;

// Cards on a scene with the upgrade registry: each card levels an upgrade of its own whose prices are
// baseCost x costMultiplier^level copies.
class ArchiveTest : public RealmTests::RealmTest
{
protected:
    void SetUp() override
    {
        RealmTest::SetUp();
        Engine::DataAssets::Clear();
        // Set before a scene is loaded, so the order already applies when the manager is added.
        Engine::ExecutionOrder::Set<UpgradeSystem::UpgradeManager>(-900);
        // Capture starts last, which keeps messages from the setup above out of it. On a repeated
        // SetUp, emplace destroys the old capture before making the new one.
        log.emplace();
    }
    void TearDown() override
    {
        // The base goes first, so the upgrades are still there while it tears down.
        RealmTest::TearDown();
        Engine::DataAssets::Clear();
        log.reset();
    }

    static UpgradeSystem::UpgradeSo& AddUpgrade(const std::string& name, double baseCost, double costMultiplier,
                                                int maxPurchases = -1)
    {
        auto upgrade = std::make_unique<UpgradeSystem::UpgradeSo>();
        upgrade->SetName(name);
        // The guid derives from the name, so two upgrades in one test need different names. With
        // baseCost 4 and costMultiplier 1.5 the levels cost 4, 6 and 9 copies.
        upgrade->guid = "guid-" + name;
        upgrade->upgradeName = name;
        upgrade->description = name + " does things.";
        upgrade->baseCost = baseCost;
        upgrade->costMultiplier = costMultiplier;
        upgrade->maxPurchases = maxPurchases;
        return Engine::DataAssets::Add(std::move(upgrade));
    }

    static Engine::Text& AddText(Engine::GameObject& parent, const char* name)
    {
        return parent.OwnerScene().CreateObject<Engine::RectTransform>(name, &parent).AddComponent<Engine::Text>();
    }

    // A card with every text, the fill, the flip button and both faces.
    static CardReferences& AddCard(Engine::Scene& scene, Engine::GameObject& parent, UpgradeSystem::UpgradeSo& upgrade)
    {
        Engine::GameObject& root = scene.CreateObject<Engine::RectTransform>(upgrade.Name() + "_Card", &parent);
        auto& card = root.AddComponent<CardReferences>();
        // The card's guid is distinct from its upgrade's: for "Late" they are "card-Late" and
        // "guid-Late".
        card.guid = "card-" + upgrade.Name();
        card.upgrade = &upgrade;
        card.cardName = &AddText(root, "Name");
        card.cardLevel = &AddText(root, "Level");
        card.cardDescription = &AddText(root, "Description");
        card.cardLevelText = &AddText(root, "Count");
        card.cardLevelFill = &scene.CreateObject<Engine::RectTransform>("Fill", &root).AddComponent<Engine::Image>();
        card.flipButton = &scene.CreateObject<Engine::RectTransform>("Flip", &root).AddComponent<Engine::Button>();
        card.front = &scene.CreateObject<Engine::RectTransform>("Front", &root);
        card.back = &scene.CreateObject<Engine::RectTransform>("Back", &root);
        return card;
    }

    // The registry on the logic object, with whatever `more` adds, and the first frame run.
    static void LoadWithRegistry(std::function<void(Engine::Scene&)> more)
    {
        // The callback is copied into the lambda, but whatever it captured by reference still has
        // to outlive this call.
        Load(
            [more](Engine::Scene& scene)
            {
                // The registry is added before the callback runs, so it already exists when cards
                // and selectors are created.
                Logic(scene).AddComponent<UpgradeSystem::UpgradeManager>();
                more(scene);
            });
        Steps(1);
    }

    // Optional so that each SetUp can start a new capture; it is empty outside SetUp and TearDown,
    // where it must not be dereferenced.
    std::optional<Engine::LogCapture> log;
};

} // namespace ArchiveTests
