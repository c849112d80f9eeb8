/*
 * Checks an upgrade card the way a player meets it: built into a scene, laid out on a canvas and
 * clicked with a simulated pointer. SetUp builds one card for a test upgrade and one with no
 * upgrade, and the tests compare their texts, rectangles and button state with the save data
 * behind them. The scene callback fills the fixture's pointers, so nothing may read them before it
 * has run. After a change of funds, a test runs pointer frames before it looks at the button.
 */
#include "scene/UpgradeCard.h"

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"
#include "scene/UiKit.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

#include <gtest/gtest.h>

#include <memory>

using Corvanta::UiKit;
using Corvanta::UpgradeCard;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Engine::UiTestPointer;
using UpgradeSystem::UpgradeReferences;
using UpgradeSystem::UpgradeSo;

namespace
{

class UpgradeCardTests : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        Engine::Screen::SetSize(1080, 1920);
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        StaticReferences::SetPurchaseMode(SaveData::BuyMode::Buy1);

        auto asset = std::make_unique<UpgradeSo>();
        asset->SetName("Longer Days");
        asset->guid = "card-test-longer-days";
        asset->upgradeName = "Longer Days";
        asset->description = "The timeline reaches further in both directions.";
        // The price is baseCost x costMultiplier^level, so the levels cost 10, 20, 40 and so on,
        // up to 5 purchases.
        asset->baseCost = 10;
        asset->costMultiplier = 2;
        asset->maxPurchases = 5;
        // DataAssets takes ownership here; the fixture keeps a plain pointer that holds until
        // TearDown clears the assets.
        upgrade = &Engine::DataAssets::Add(std::move(asset));

        Engine::SceneManager::LoadSceneWith(
            [this](Engine::Scene& scene)
            {
                scene.CreateObject("UpgradeManager").AddComponent<UpgradeSystem::UpgradeManager>();
                Engine::GameObject& canvas = Engine::UiFactory::CreateCanvas(scene);
                Engine::UiFactory::CreateEventSystem(scene);
                // A list at the top of the screen, as a realm's panel is.
                list = &UiKit::MakeColumn(canvas, "List", UiKit::Spacing);
                Engine::RectTransform& rect = UiKit::RectOf(*list);
                // Anchored to the top edge with its pivot there, the list spans the canvas width
                // and hangs 1200 units down.
                rect.SetAnchors({0, 1}, {1, 1});
                rect.SetPivot({0.5f, 1});
                rect.SetSizeDelta({0, 1200});
                card = &UpgradeCard::Build(*list, upgrade);
                blank = &UpgradeCard::Build(*list, nullptr);
            },
            "test");
        UiTestPointer::Frame(8);
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
    }

    // The cast is unchecked, so the component has to sit on an object whose transform is a
    // RectTransform.
    static Engine::Rect RectOf(const Engine::Component& component)
    {
        return static_cast<Engine::RectTransform&>(component.GetTransform()).WorldRect();
    }
    // Half a unit of slack absorbs rounding in the layout: a left edge at 9.6 still counts as
    // inside a face that starts at 10, one at 9.4 does not.
    static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer)
    {
        return inner.XMin() >= outer.XMin() - 0.5f && inner.XMax() <= outer.XMax() + 0.5f &&
               inner.YMin() >= outer.YMin() - 0.5f && inner.YMax() <= outer.YMax() + 0.5f;
    }

    UpgradeSo* upgrade = nullptr;
    Engine::GameObject* list = nullptr;
    UpgradeReferences* card = nullptr;
    UpgradeReferences* blank = nullptr;
};

} // namespace

TEST_F(UpgradeCardTests, TheCardHoldsItsTextsAndButtonInsideItsFaceWithTheButtonBesideTheLines)
{
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::Rect face = RectOf(*card);
    EXPECT_GT(face.height, UiKit::ButtonHeight);
    EXPECT_GT(face.width, 900);
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(card->upgradeName.Get()),
          static_cast<Engine::Component*>(card->description.Get()), static_cast<Engine::Component*>(card->level.Get()),
          static_cast<Engine::Component*>(card->cost.Get()), static_cast<Engine::Component*>(card->buyButton.Get())})
    {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(Inside(RectOf(*part), face)) << part->Name();
        EXPECT_GT(RectOf(*part).height, 0) << part->Name();
    }
    EXPECT_FALSE(RectOf(*card->cost).Overlaps(RectOf(*card->buyButton)));
    EXPECT_FALSE(RectOf(*card->level).Overlaps(RectOf(*card->buyButton)));
    // y grows upwards, so of two lower edges the one further down the screen has the smaller
    // value.
    EXPECT_LT(RectOf(*card->description).YMin(), RectOf(*card->upgradeName).YMin()) << "description below the name";
    EXPECT_FALSE(RectOf(*blank).Overlaps(face)) << "two cards stack in the list";

    EXPECT_EQ(card->upgradeName->GetText(), "<b>Longer Days</b>");
    EXPECT_EQ(card->level->GetText(), "<b>Level</b> | <color=#98C560>0</color> / 5");
    EXPECT_EQ(card->buyButtonText->GetText(), "Buy (1)");
}

TEST_F(UpgradeCardTests, AClickOnTheCardsButtonBuysALevel)
{
    // 15 fragments cover the first level at 10 but, with 5 left, not the second at 10 x 2 = 20, so
    // one click takes the button from enabled to disabled.
    UpgradeSystem::CurrencyManager::SetEntropyFragments(15);
    UiTestPointer::Frame(7);
    ASSERT_TRUE(card->buyButton->Interactable());

    UiTestPointer::Click(static_cast<Engine::RectTransform&>(card->buyButton->GetTransform()));
    EXPECT_EQ(upgrade->GetCurrentLevel(), 1);
    EXPECT_EQ(UpgradeSystem::CurrencyManager::EntropyFragments(), 5);
    EXPECT_EQ(card->level->GetText(), "<b>Level</b> | <color=#98C560>1</color> / 5");
    EXPECT_FALSE(card->buyButton->Interactable()) << "the next level costs 20";
}

TEST_F(UpgradeCardTests, ACardWithoutAnUpgradeSellsNothing)
{
    // Ample funds rule out the price as the reason the button is off.
    UpgradeSystem::CurrencyManager::SetEntropyFragments(1e9);
    UiTestPointer::Frame(7);
    EXPECT_FALSE(blank->buyButton->Interactable());
    EXPECT_TRUE(blank->GetGameObject().ActiveSelf());
    // Called directly, both methods bypass the button's state and have to cope with the missing
    // upgrade themselves, charging nothing and recording no level.
    blank->PurchaseUpgrade();
    blank->AutoPurchaseUpgrade();
    EXPECT_EQ(UpgradeSystem::CurrencyManager::EntropyFragments(), 1e9);
    EXPECT_TRUE(StaticReferences::UpgradeLevels().empty());
}

TEST_F(UpgradeCardTests, TheCardsOptionsFollowWhatTheUpgradeChanges)
{
    EXPECT_FALSE(UpgradeCard::ChangesTimeScale(*upgrade));
    // One group with one TimeScale effect is enough; the answer is worked out from the upgrade's
    // current effects, so it changes as soon as they do.
    upgrade->effectGroups.push_back(
        {{"Timeline"}, {{UpgradeSystem::StatType::TimeScale, UpgradeSystem::ModifierType::Multiplicative, 1.1}}});
    EXPECT_TRUE(UpgradeCard::ChangesTimeScale(*upgrade));
}
