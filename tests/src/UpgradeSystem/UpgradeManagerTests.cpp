/*
 * Checks how the upgrade manager turns upgrade levels into modifier records on the stats of
 * registered entities. Levels are kept in the save tree under the upgrade's guid; a level change
 * stores the number and then writes a record to the entities whose tags match one of the upgrade's
 * groups. Entities enter and leave through the registry the manager provides, so the tests create
 * the manager before the entities that should be known to it. Saved levels are applied when the
 * manager starts on the first frame step. Resetting one upgrade and wiping the data take records
 * away again.
 */
#include "src/UpgradeSystem/UpgradeManager.h"

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/RorUpgradeSO.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/UpgradeSystem/UpgradeSo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using UpgradeSystem::EffectGroup;
using UpgradeSystem::IUpgradable;
using UpgradeSystem::Modification;
using UpgradeSystem::ModifierType;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;
using UpgradeSystem::UpgradeManager;
using UpgradeSystem::UpgradeSo;

namespace
{

constexpr double Frame = 1.0 / 60.0;

// An entity as the realms build them: it registers when enabled and unregisters when disabled.
class TestEntity : public Engine::Component, public IUpgradable
{
public:
    std::vector<std::string> tags;
    // A map keeps its elements in place, so a reference from Stat stays good for the life of the
    // entity.
    std::map<StatType, UpgradableStat> stats{{StatType::FopProduction, UpgradableStat(10.0)},
                                             {StatType::TimeScale, UpgradableStat(1.0)}};

    std::vector<std::string> GetTags() const override { return tags; }
    UpgradableStat* GetStat(StatType type) override
    {
        auto found = stats.find(type);
        return found == stats.end() ? nullptr : &found->second;
    }
    // For stats known to exist: at() throws on a missing type, where GetStat returns null.
    UpgradableStat& Stat(StatType type) { return stats.at(type); }

protected:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
};

// 32 lower-case hex digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
bool IsGuidText(const std::string& text)
{
    // 32 digits and 4 hyphens; the fixed length also keeps the index checks below in range.
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        // The cast is needed because isdigit is undefined for negative char values. Upper-case hex
        // digits are refused.
        if (hyphen ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

class UpgradeManagerTests : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        StaticReferences::InstallTree(std::make_unique<SaveData>());
        Engine::ExecutionOrder::Set<UpgradeManager>(-500);
        // Taken after the reset, so the pointer names the scene that the test goes on to fill.
        scene = &Engine::SceneManager::ActiveScene();
    }
    void TearDown() override
    {
        // Scene objects go first, then the assets that their modifier records point to.
        Engine::Application::Reset();
        Engine::DataAssets::Clear();
        Engine::ExecutionOrder::Clear();
        StaticReferences::InstallTree(std::make_unique<SaveData>());
    }

    // An asset with one group of one modification, added to the asset registry like loaded content.
    UpgradeSo& AddUpgrade(const std::string& guid, std::vector<std::string> tags, StatType stat, ModifierType type,
                          double baseValue)
    {
        auto asset = std::make_unique<UpgradeSo>();
        asset->SetName(guid);
        // The guid is the key into the saved levels. It is set before the asset is added, because
        // an asset enabled without one is given a generated guid.
        asset->guid = guid;
        asset->upgradeName = guid;
        asset->effectGroups.push_back(EffectGroup{std::move(tags), {Modification{stat, type, baseValue}}});
        // The registry takes ownership; the returned reference is good until the assets are
        // cleared in TearDown.
        return Engine::DataAssets::Add(std::move(asset));
    }

    UpgradeManager& MakeManager() { return scene->CreateObject("UpgradeManager").AddComponent<UpgradeManager>(); }
    TestEntity& MakeEntity(std::vector<std::string> tags)
    {
        // Tagged before it is enabled, as authored entities are.
        Engine::GameObject& object = scene->CreateObject("Entity");
        // Adding the component to an active object would enable and register it before its tags
        // are set, and the manager would cache an empty tag set.
        object.SetActive(false);
        auto& entity = object.AddComponent<TestEntity>();
        entity.tags = std::move(tags);
        object.SetActive(true);
        return entity;
    }

    static std::map<std::string, int>& Levels() { return StaticReferences::UpgradeLevels(); }

    Engine::Scene* scene = nullptr;
};

TEST_F(UpgradeManagerTests, GroupsReachEntitiesSharingATagExactly)
{
    UpgradeSo& shared = AddUpgrade("shared", {"B", "C"}, StatType::FopProduction, ModifierType::Additive, 1);
    UpgradeSo& lowerCase = AddUpgrade("lower", {"a"}, StatType::FopProduction, ModifierType::Additive, 1);
    UpgradeSo& noTags = AddUpgrade("none", {}, StatType::FopProduction, ModifierType::Additive, 1);
    UpgradeManager& manager = MakeManager();
    // This entity meets the shared upgrade through B alone. The tag "a" does not match "A", and a
    // group without tags matches nobody, not even the entity without tags.
    TestEntity& tagged = MakeEntity({"A", "B", "B"});
    TestEntity& untagged = MakeEntity({});
    ASSERT_EQ(manager.Entities.size(), 2u);
    EXPECT_EQ(manager.CachedTags(tagged)->size(), 2u); // repeated tags collapse

    manager.SetUpgradeLevel(shared, 1);
    manager.SetUpgradeLevel(lowerCase, 1);
    manager.SetUpgradeLevel(noTags, 1);
    ASSERT_EQ(tagged.Stat(StatType::FopProduction).additiveModifiers.size(), 1u);
    EXPECT_EQ(tagged.Stat(StatType::FopProduction).additiveModifiers[0].sourceUpgrade, &shared);
    EXPECT_TRUE(untagged.Stat(StatType::FopProduction).additiveModifiers.empty());
}

TEST_F(UpgradeManagerTests, RecordsAreUpdatedInPlaceWhenTheLevelRises)
{
    UpgradeSo& add = AddUpgrade("add", {"T"}, StatType::FopProduction, ModifierType::Additive, 0.5);
    UpgradeSo& mul = AddUpgrade("mul", {"T"}, StatType::FopProduction, ModifierType::Multiplicative, 1.1);
    UpgradeManager& manager = MakeManager();
    TestEntity& entity = MakeEntity({"T"});
    UpgradableStat& stat = entity.Stat(StatType::FopProduction);

    manager.SetUpgradeLevel(add, 3);
    manager.SetUpgradeLevel(mul, 3);
    ASSERT_EQ(stat.additiveModifiers.size(), 1u);
    ASSERT_EQ(stat.multiplicativeModifiers.size(), 1u);
    // An additive value grows linearly, 0.5 × 3 = 1.5, and a multiplicative one by powers, 1.1³ =
    // 1.331.
    EXPECT_DOUBLE_EQ(stat.additiveModifiers[0].value, 1.5);
    EXPECT_DOUBLE_EQ(stat.multiplicativeModifiers[0].value, 1.331);
    EXPECT_DOUBLE_EQ(stat.CachedValue(), (10 + 1.5) * 1.331);

    manager.AddLevelsToUpgrade(add, 1);
    manager.AddLevelsToUpgrade(mul, 1);
    // Still one record per upgrade: a new level overwrites the old record, since a second one
    // would count the earlier levels twice.
    ASSERT_EQ(stat.additiveModifiers.size(), 1u);
    ASSERT_EQ(stat.multiplicativeModifiers.size(), 1u);
    EXPECT_DOUBLE_EQ(stat.additiveModifiers[0].value, 2.0);
    EXPECT_EQ(stat.additiveModifiers[0].level, 4);
    EXPECT_DOUBLE_EQ(stat.multiplicativeModifiers[0].value, 1.4641);
    // The cache was invalidated by the update.
    EXPECT_DOUBLE_EQ(stat.CachedValue(), 12 * 1.4641);
    EXPECT_EQ(Levels().at("add"), 4);
}

TEST_F(UpgradeManagerTests, TwoModificationsOfOneUpgradeShareTheRecordAndTheLaterWins)
{
    UpgradeSo& upgrade = AddUpgrade("twice", {"T"}, StatType::FopProduction, ModifierType::Additive, 1);
    upgrade.effectGroups.push_back(
        EffectGroup{{"T"}, {Modification{StatType::FopProduction, ModifierType::Additive, 5}}});
    UpgradeManager& manager = MakeManager();
    TestEntity& entity = MakeEntity({"T"});
    manager.SetUpgradeLevel(upgrade, 2);
    ASSERT_EQ(entity.Stat(StatType::FopProduction).additiveModifiers.size(), 1u);
    // The first group writes 1 × 2 = 2 and the second overwrites it with 5 × 2 = 10; the two are
    // not summed to 12.
    EXPECT_DOUBLE_EQ(entity.Stat(StatType::FopProduction).additiveModifiers[0].value, 10.0);
}

TEST_F(UpgradeManagerTests, StartAppliesSavedLevelsOnlyToEntitiesAlreadyRegistered)
{
    AddUpgrade("saved", {"T"}, StatType::TimeScale, ModifierType::Multiplicative, 2);
    UpgradeSo& bought = AddUpgrade("later", {"T"}, StatType::FopProduction, ModifierType::Additive, 1);
    Levels()["saved"] = 3;
    // A saved key with no matching asset, so it adds nothing to the available upgrades counted
    // below.
    Levels()["zero"] = 0;
    UpgradeManager& manager = MakeManager();
    EXPECT_EQ(manager.availableUpgrades.size(), 2u);
    TestEntity& early = MakeEntity({"T"});
    // A stale record from before the start is cleared.
    early.Stat(StatType::FopProduction).additiveModifiers.push_back({});
    EXPECT_TRUE(early.Stat(StatType::TimeScale).multiplicativeModifiers.empty()); // registering applies nothing

    Engine::Application::Step(Frame);
    // The start raises the base of 1 by three levels of doubling: 1 × 2³ = 8.
    EXPECT_DOUBLE_EQ(early.Stat(StatType::TimeScale).CachedValue(), 8.0);
    EXPECT_TRUE(early.Stat(StatType::FopProduction).additiveModifiers.empty());

    TestEntity& late = MakeEntity({"T"});
    // The manager has already started, so this step does not apply the saved levels a second time
    // and the late entity stays without them.
    Engine::Application::Step(Frame);
    EXPECT_TRUE(late.Stat(StatType::TimeScale).multiplicativeModifiers.empty());
    // Later level changes reach it.
    manager.IncrementUpgradeLevel(bought);
    EXPECT_EQ(Levels().at("later"), 1);
    EXPECT_DOUBLE_EQ(late.Stat(StatType::FopProduction).CachedValue(), 11.0);
    // Applying every saved level to it alone catches it up without touching the other entity.
    manager.ApplyAllUpgradesToEntity(late);
    EXPECT_DOUBLE_EQ(late.Stat(StatType::TimeScale).CachedValue(), 8.0);
    // A single record here means the catch-up did not add a duplicate to the other entity.
    EXPECT_EQ(early.Stat(StatType::TimeScale).multiplicativeModifiers.size(), 1u);
}

TEST_F(UpgradeManagerTests, RegistrationIsKeptOnceAndUnregisteringKeepsTheRecords)
{
    UpgradeSo& upgrade = AddUpgrade("u", {"T"}, StatType::FopProduction, ModifierType::Additive, 1);
    UpgradeManager& manager = MakeManager();
    TestEntity& entity = MakeEntity({"T"});
    // Enabling the object registered the entity already, so this is a repeated registration.
    entity.Register();
    EXPECT_EQ(manager.Entities.size(), 1u);
    manager.SetUpgradeLevel(upgrade, 1);

    // Deactivating the object runs OnDisable, which unregisters the entity and drops its cached
    // tags.
    entity.GetGameObject().SetActive(false);
    EXPECT_TRUE(manager.Entities.empty());
    EXPECT_EQ(manager.CachedTags(entity), nullptr);
    EXPECT_EQ(entity.Stat(StatType::FopProduction).additiveModifiers.size(), 1u);
    entity.Unregister(); // not registered: nothing happens
    manager.SetUpgradeLevel(upgrade, 5);
    // The record keeps level 1 because the change to 5 only reaches registered entities.
    EXPECT_EQ(entity.Stat(StatType::FopProduction).additiveModifiers[0].level, 1);
}

TEST_F(UpgradeManagerTests, ResettingOneUpgradeKeepsItsKeyAtZeroAndOtherRecords)
{
    UpgradeSo& reset = AddUpgrade("reset", {"T"}, StatType::FopProduction, ModifierType::Additive, 1);
    UpgradeSo& kept = AddUpgrade("kept", {"T"}, StatType::FopProduction, ModifierType::Multiplicative, 2);
    UpgradeManager& manager = MakeManager();
    TestEntity& first = MakeEntity({"T"});
    TestEntity& second = MakeEntity({"T"});
    manager.SetUpgradeLevel(reset, 2);
    manager.SetUpgradeLevel(kept, 1);
    // (10 + 1 × 2) × 2 = 24.
    EXPECT_DOUBLE_EQ(first.Stat(StatType::FopProduction).CachedValue(), 24.0);

    // Called on the asset rather than on the manager, yet the records on both entities have to go.
    reset.ResetUpgrade();
    EXPECT_EQ(Levels().at("reset"), 0);
    for (TestEntity* entity : {&first, &second})
    {
        UpgradableStat& stat = entity->Stat(StatType::FopProduction);
        EXPECT_TRUE(stat.additiveModifiers.empty());
        ASSERT_EQ(stat.multiplicativeModifiers.size(), 1u);
        // With the additive record gone, 10 × 2 remains; this also shows that the cached value was
        // invalidated.
        EXPECT_DOUBLE_EQ(stat.CachedValue(), 20.0);
    }
    // A reset of an upgrade never bought adds its key.
    UpgradeSo& never = AddUpgrade("never", {"T"}, StatType::FopProduction, ModifierType::Additive, 1);
    manager.ResetUpgrade(never);
    EXPECT_EQ(Levels().at("never"), 0);
}

TEST_F(UpgradeManagerTests, WipingEmptiesTheLevelsAndEveryModifierAndDisablingClears)
{
    UpgradeSo& upgrade = AddUpgrade("u", {"T"}, StatType::FopProduction, ModifierType::Additive, 1);
    UpgradeManager& manager = MakeManager();
    TestEntity& entity = MakeEntity({"T"});
    Engine::Application::Step(Frame);
    manager.SetUpgradeLevel(upgrade, 3);

    Corvanta::EventHandler::ResetData();
    EXPECT_TRUE(Levels().empty());
    EXPECT_TRUE(entity.Stat(StatType::FopProduction).additiveModifiers.empty());
    // Back to the base value, so the wipe invalidated the cache as well as emptying the lists.
    EXPECT_DOUBLE_EQ(entity.Stat(StatType::FopProduction).CachedValue(), 10.0);

    manager.SetUpgradeLevel(upgrade, 3);
    // Disabling takes the modifiers off the entities but leaves the saved level of 3 in the tree,
    // as the check after the next wipe shows.
    manager.SetEnabled(false);
    EXPECT_TRUE(entity.Stat(StatType::FopProduction).additiveModifiers.empty());
    // While disabled it does not hear the wipe.
    Corvanta::EventHandler::ResetData();
    EXPECT_EQ(Levels().at("u"), 3);
    manager.SetEnabled(true);
    // Once enabled again, the manager hears the wipe without a frame in between.
    Corvanta::EventHandler::ResetData();
    EXPECT_TRUE(Levels().empty());
}

TEST_F(UpgradeManagerTests, OneInstanceAndNoRegistrationWithoutIt)
{
    UpgradeManager& first = MakeManager();
    UpgradeManager& second = MakeManager();
    EXPECT_EQ(UpgradeManager::Instance.Get(), &first);
    // The later manager gives way at once, before any frame is stepped, and the first stays the
    // instance.
    EXPECT_FALSE(second.IsAlive());
    Engine::Application::Step(Frame);
    // A count of one shows that the rejected manager left no subscription behind.
    EXPECT_EQ(Corvanta::EventHandler::OnResetData.SubscriberCount(), 1);

    Engine::Destroy(first.GetGameObject());
    // The step lets the destruction finish before the instance and the registry are checked.
    Engine::Application::Step(Frame);
    EXPECT_EQ(UpgradeManager::Instance.Get(), nullptr);
    EXPECT_FALSE(IUpgradable::RegistryInstalled());
    // An entity enabled without a registry simply stays unregistered.
    TestEntity& entity = MakeEntity({"T"});
    entity.GetGameObject().SetActive(false);
    EXPECT_EQ(Corvanta::EventHandler::OnResetData.SubscriberCount(), 0);
}

TEST_F(UpgradeManagerTests, AnAssetReadsItsLevelPriceAndMaximum)
{
    UpgradeSo upgrade;
    upgrade.guid = "g";
    upgrade.baseCost = 10;
    upgrade.costMultiplier = 2;
    // An upgrade without a saved level reads as level 0, so its price is the base cost.
    EXPECT_EQ(upgrade.GetCurrentLevel(), 0);
    EXPECT_DOUBLE_EQ(upgrade.GetCurrentCost(), 10.0);
    Levels()["g"] = 3;
    // 10 × 2³ = 80 at the saved level of 3. The level passed in the next line replaces the saved
    // one: 10 × 2¹ = 20.
    EXPECT_DOUBLE_EQ(upgrade.GetCurrentCost(), 80.0);
    EXPECT_DOUBLE_EQ(upgrade.GetCurrentCost(1), 20.0);
    // An amount equal to the price is enough.
    EXPECT_TRUE(upgrade.CanAfford(80.0));
    EXPECT_FALSE(upgrade.CanAfford(79.0));

    const struct
    {
        int maxPurchases;
        int level;
        // A negative maximum means no limit, whatever its size, and a maximum of 0 counts as
        // reached from the start. A level beyond the maximum, such as 9 of 3, is maxed too.
        bool maxed;
    } cases[] = {{0, 0, true},  {-1, 0, false}, {-1, 1000, false}, {-7, 5, false},
                 {3, 2, false}, {3, 3, true},   {3, 9, true}};
    for (const auto& c : cases)
    {
        upgrade.maxPurchases = c.maxPurchases;
        Levels()["g"] = c.level;
        EXPECT_EQ(upgrade.IsMaxed(), c.maxed) << c.maxPurchases << " at level " << c.level;
    }
}

TEST_F(UpgradeManagerTests, AnAssetEnabledWithoutAGuidGetsANewOneAndAnAuthoredOneStays)
{
    // Adding the asset enables it, and that is when the missing guid is filled in.
    UpgradeSo& generated = Engine::DataAssets::Add(std::make_unique<UpgradeSystem::RorUpgradeSO>());
    EXPECT_TRUE(IsGuidText(generated.guid)) << generated.guid;
    UpgradeSo other;
    // This asset is never added to the registry, so its guid has to be requested directly.
    other.GenerateGuid();
    EXPECT_NE(other.guid, generated.guid);

    auto authored = std::make_unique<UpgradeSo>();
    authored->guid = "authored";
    EXPECT_EQ(Engine::DataAssets::Add(std::move(authored)).guid, "authored");
}

} // namespace
