/*
 * Checks that an entity's Register and Unregister calls go to a pair of installed callbacks, and
 * do nothing while none are installed. The registry is shared by all entities, so it is removed
 * after a test to keep it from reaching the next one.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/UpgradableStat.h"

using UpgradeSystem::IUpgradable;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

namespace
{

class Entity : public IUpgradable
{
public:
    std::vector<std::string> GetTags() const override { return {"Timeline"}; }
    UpgradableStat* GetStat(StatType type) override
    {
        auto found = stats.find(type);
        return found == stats.end() ? nullptr : &found->second;
    }

    std::map<StatType, UpgradableStat> stats{{StatType::TimeScale, UpgradableStat(1.0)}};
};

class IUpgradableTests : public testing::Test
{
protected:
    void TearDown() override { IUpgradable::RemoveRegistry(); }
};

} // namespace

TEST_F(IUpgradableTests, RegisterReachesTheRegistryOnlyWhileOneIsInstalled)
{
    Entity entity;
    entity.Register(); // no registry: nothing happens
    entity.Unregister();

    std::vector<IUpgradable*> registered;
    std::vector<IUpgradable*> unregistered;
    // The callbacks capture the local vectors by reference, so the registry must be removed before
    // these go out of scope.
    IUpgradable::InstallRegistry([&](IUpgradable& e) { registered.push_back(&e); },
                                 [&](IUpgradable& e) { unregistered.push_back(&e); });
    EXPECT_TRUE(IUpgradable::RegistryInstalled());
    entity.Register();
    entity.Unregister();
    EXPECT_EQ(registered, std::vector<IUpgradable*>{&entity});
    EXPECT_EQ(unregistered, std::vector<IUpgradable*>{&entity});

    IUpgradable::RemoveRegistry();
    EXPECT_FALSE(IUpgradable::RegistryInstalled());
    entity.Register();
    // Still one entry: the call after the removal reached no callback.
    EXPECT_EQ(registered.size(), 1u);
}
