/*
 * Exercises upgrade records and the manager that saves, loads, resets and creates cards for them.
 * The fixture owns the records, and a test hands the manager plain pointers to them through
 * allUpgrades. Levels pass between a record's owned field and a map in the live save tree that is
 * keyed by upgrade name, so records with equal names meet in one entry. Card visibility is then
 * checked from the record's unlocked flag, its level and the stored setting for hiding maxed
 * research.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "ResearchFixture.h"
#include "src/RealmOfResearchNamespace/Upgrades/AppliedUpgrade.h"
#include "src/RealmOfResearchNamespace/Upgrades/ForUpgrade.h"
#include "src/RealmOfResearchNamespace/Upgrades/ForUpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"

namespace ResearchTests
{

using namespace RealmOfResearchNamespace::Upgrades;

class ForUpgradeTests : public ResearchTest
{
protected:
    // Adds a record priced at 20 with growth 1.5 and returns a reference to it. The reference
    // survives later calls, because growth of the vector moves the unique_ptrs and not the records
    // they point to.
    ForUpgrade& Record(const std::string& name, int maxLevel = 5)
    {
        auto record = std::make_unique<ForUpgrade>();
        record->upgradeName = name;
        record->upgradeBaseCost = 20.0;
        record->upgradeCostExponent = 1.5;
        record->maxLevel = maxLevel;
        records.push_back(std::move(record));
        return *records.back();
    }

    // Gives direct access to the saved levels, to read them or to seed them before a load.
    // Indexing a name that is absent inserts it with level 0, so check the size before indexing.
    std::map<std::string, std::int32_t>& Owned()
    {
        return StaticReferences::LiveTree().RealmOfResearchSaveDataData.UpgradesOwned;
    }

    // Owns what the manager's allUpgrades points at. TearDown resets the engine before these
    // members are destroyed.
    std::vector<std::unique_ptr<ForUpgrade>> records;
};

TEST_F(ForUpgradeTests, TheRecordPricesItsNextLevelAndKnowsItsMaximum)
{
    ForUpgrade& record = Record("Lens", 3);
    // A new record already carries one effect entry, which the front() call below relies on.
    EXPECT_EQ(record.UpgradeData.size(), 1u);
    EXPECT_FALSE(record.UpgradeData.front().HideBuildingType());
    EXPECT_EQ(record.Cost(), 20.0);
    record.owned = 2;
    // Two owned levels give 20 * 1.5 * 1.5 = 45. That is also the limit of the affordability
    // checks below: exactly 45.0 is enough and 44.9 is not.
    EXPECT_DOUBLE_EQ(record.Cost(), 20.0 * 1.5 * 1.5);
    EXPECT_TRUE(record.IsRepeatable());
    EXPECT_TRUE(record.CanAfford(45.0));
    EXPECT_FALSE(record.CanAfford(44.9));
    record.owned = 3;
    EXPECT_TRUE(record.IsMaxLevel());
    // At the maximum level no amount is enough, however large.
    EXPECT_FALSE(record.CanAfford(1e12));
    EXPECT_FALSE(Record("Once", 1).IsRepeatable());

    UpgradeData effect;
    effect.AffectsAllBuildings = true;
    EXPECT_TRUE(effect.HideBuildingType());
    const AppliedUpgrade applied{"Lens", 0.25, 4};
    // 0.25 per level times 4 levels is 1.0, which doubles hold exactly, so plain equality works.
    EXPECT_EQ(applied.TotalValue(), 1.0);
}

TEST_F(ForUpgradeTests, SavedLevelsComeBackAfterAResetAndOneNameSharesOneEntry)
{
    ForUpgradeManager* manager = nullptr;
    Load([&](Engine::Scene& scene) { manager = &scene.CreateObject("Records").AddComponent<ForUpgradeManager>(); });
    ForUpgrade& a = Record("Lens");
    ForUpgrade& b = Record("Prism");
    ForUpgrade& twin = Record("Lens");
    // Three records but two names. The order matters, as twin comes after a and therefore decides
    // the level stored for Lens.
    manager->allUpgrades = {&a, &b, &twin};
    a.owned = 2;
    b.owned = 4;
    twin.owned = 1;
    manager->SaveUpgrades();
    EXPECT_EQ(Owned().size(), 2u);
    // The later record of a name wins on save.
    EXPECT_EQ(Owned()["Lens"], 1);
    EXPECT_EQ(Owned()["Prism"], 4);

    // The reset clears the records' levels and leaves the stored ones in place, which is why the
    // load that follows can bring them back.
    manager->ResetUpgrades();
    EXPECT_EQ(b.owned, 0);
    manager->LoadUpgrades();
    // Record a had level 2 before saving and returns with 1, because it reads the entry that twin
    // wrote last.
    EXPECT_EQ(a.owned, 1);
    EXPECT_EQ(b.owned, 4);
    EXPECT_EQ(twin.owned, 1);

    // A record without a stored level keeps its own.
    ForUpgrade& fresh = Record("Mirror");
    fresh.owned = 3;
    manager->allUpgrades.push_back(&fresh);
    manager->LoadUpgrades();
    EXPECT_EQ(fresh.owned, 3);
}

TEST_F(ForUpgradeTests, CreatingTheUpgradesLeavesEveryCardHiddenUnderTheParent)
{
    ForUpgradeManager* manager = nullptr;
    Engine::GameObject* parent = nullptr;
    Load(
        [&](Engine::Scene& scene)
        {
            manager = &scene.CreateObject("Records").AddComponent<ForUpgradeManager>();
            parent = &scene.CreateObject<Engine::RectTransform>("Cards");
            Engine::GameObject& cardTemplate = scene.CreateObject<Engine::RectTransform>("Template");
            scene.CreateObject<Engine::RectTransform>("Card", &cardTemplate)
                .AddComponent<UpgradeSystem::UpgradeReferences>();
            // The template stays inactive, so it is not shown itself and serves as the source of
            // the cards.
            cardTemplate.SetActive(false);
            manager->cardTemplate = &cardTemplate;
            manager->upgradeParent = &parent->GetTransform();
        });
    Steps(1);
    ForUpgrade& a = Record("Lens");
    ForUpgrade& b = Record("Prism");
    // Both records start unlocked so that the check below proves that creating the upgrades locks
    // them again.
    a.unlocked = b.unlocked = true;
    // Seeded before creation, so the expected level 2 on b shows that CreateUpgrades also takes
    // over saved levels.
    Owned()["Prism"] = 2;
    manager->allUpgrades = {&a, &b};
    manager->CreateUpgrades();

    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_EQ(b.owned, 2);
    for (ForUpgrade* record : {&a, &b})
    {
        ASSERT_TRUE(record->instantiatedReference);
        EXPECT_NE(record->instantiatedReference->GetComponent<UpgradeSystem::UpgradeReferences>(), nullptr);
        EXPECT_FALSE(record->instantiatedReference->ActiveSelf());
        EXPECT_FALSE(record->unlocked);
    }

    // Unlocked, a card shows unless it is maxed while maxed research is hidden.
    a.unlocked = true;
    a.ApplyUpgrade();
    EXPECT_TRUE(a.instantiatedReference->ActiveSelf());
    // Level 5 of 5 with maxed research hidden turns the card off. After the setting changes,
    // SetActive is called again to work out the visibility anew.
    a.owned = a.maxLevel;
    a.SetActive();
    EXPECT_FALSE(a.instantiatedReference->ActiveSelf());
    RorRefs::SetHideMaxedResearches(false);
    a.SetActive();
    EXPECT_TRUE(a.instantiatedReference->ActiveSelf());
}

TEST_F(ForUpgradeTests, ASecondManagerRemovesItsOwnObject)
{
    Engine::Scene& scene = Load(
        [](Engine::Scene& scene)
        {
            scene.CreateObject("First").AddComponent<ForUpgradeManager>();
            scene.CreateObject("Second").AddComponent<ForUpgradeManager>();
        });
    Steps(1);
    ASSERT_TRUE(ForUpgradeManager::forUpgradeManager);
    EXPECT_EQ(ForUpgradeManager::forUpgradeManager->GetGameObject().Name(), "First");
    // The whole object of the second manager is gone from the scene, not just its component.
    EXPECT_EQ(scene.Find("Second"), nullptr);
    // Without a card a record's visibility changes nothing.
    ForUpgrade& record = Record("Lens");
    record.unlocked = true;
    record.SetActive();
    EXPECT_FALSE(record.instantiatedReference);
}

} // namespace ResearchTests
