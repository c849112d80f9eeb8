/*
 * Checks how engine content is read from JSON and how it then combines with upgrades. The first
 * test feeds the reader documents built in memory, each complete except for one engine's record,
 * and looks for the expected message among the collected faults. The second group loads the real
 * content once for its suite, puts upgrade levels into the save data, builds the engine realm from
 * the fixture and compares the engines' values with those of the loaded assets. Levels set before
 * the build take the start-up path, while a level set through the manager afterwards takes the
 * live one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnginesFixture.h"
#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/EnginesOfExpansionNamespace/EnginesContent.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"
#include "tests/src/Utilities/ContentFaults.h"

namespace EnginesTests
{

using UpgradeSystem::StatType;

namespace
{

// A whole file with one engine's record replaced.
std::string Document(const std::string& engine, const std::string& record)
{
    // These records are the valid baseline, so a fault reported for a case can only come from the
    // record that replaced one of them. A new required field has to be added here too, or the
    // baseline case stops passing.
    const std::pair<const char*, const char*> engines[] = {
        {"TimeCore", R"("tags": ["EoETC"], "baseCost": 1000, "costExponent": 1.15, "baseDuration": 50,
                        "baseProduction": 100, "costMultiplier": 1, "progressPerSecond": 1)"},
        {"ChronotonDrill", R"("tags": ["EoECD"], "baseCost": 100000, "costExponent": 1.1, "baseDuration": 50,
                              "baseProduction": 0.1, "costMultiplier": 1, "progressPerSecond": 1)"},
        {"EnergyAmplifier", R"("tags": ["EoEEA"], "cost": 25, "useRealTime": true, "baseCharge": 50,
                               "baseDuration": 15, "baseBuff": 2)"},
        {"ResonanceChamber", R"("tags": ["EoERC"], "cost": 1000000, "useRealTime": true, "baseCharge": 50,
                                "baseDuration": 15, "baseBuff": 1, "pendulumSpeed": 1)"},
        {"TemporalAccelerator", R"("tags": ["EoETA"], "cost": 100, "chargeRate": 1, "baseCharge": 10,
                                   "baseDuration": 15, "baseBuff": 2)"},
    };
    // The loop opens and closes the braces and writes the name itself, so a replacement record
    // holds only the fields after the name, with no leading or trailing comma.
    std::string text = R"({"engines": [)";
    bool first = true;
    for (const auto& [name, fields] : engines)
    {
        if (!first)
            text += ",";
        first = false;
        // An engine name that matches none of the five leaves every record at its baseline. With
        // "TimeCore" only the first entry is swapped and the other four stay valid.
        text += std::string(R"({"name": ")") + name + "\", " + (name == engine ? record : fields) + "}";
    }
    return text + "]}";
}

} // namespace

using ContentTests::HasFault;

TEST(EnginesContentTest, BrokenEngineValuesAreRefusedNamingFileAssetAndField)
{
    // Each bad record breaks one rule while its other values stay acceptable, except the last,
    // which leaves out everything but the tags and expects the missing base cost to be among the
    // faults. Limits are tested at the boundary where the rule is strict: a cost of 0 and an
    // exponent of exactly 1 are both refused.
    const struct
    {
        const char* engine;
        std::string record;
        std::string fault;
    } cases[] = {
        {"", "", ""},
        {"TimeCore",
         R"("tags": ["EoETC"], "baseCost": 0, "costExponent": 1.15, "baseDuration": 50, "baseProduction": 100,
            "costMultiplier": 1, "progressPerSecond": 1)",
         "e.json: asset 'TimeCore', field 'baseCost': must be above 0"},
        {"TimeCore",
         R"("tags": ["EoETC"], "baseCost": 10, "costExponent": 1, "baseDuration": 50, "baseProduction": 100,
            "costMultiplier": 1, "progressPerSecond": 1)",
         "asset 'TimeCore', field 'costExponent': must be above 1"},
        {"ChronotonDrill",
         R"("tags": ["EoECD"], "baseCost": 10, "costExponent": 1.1, "baseDuration": 0, "baseProduction": 1,
            "costMultiplier": 1, "progressPerSecond": 1)",
         "asset 'ChronotonDrill', field 'baseDuration': must be above 0"},
        {"EnergyAmplifier", R"("tags": ["EoEEA"], "useRealTime": true, "baseCharge": 50, "baseDuration": 15,
                               "baseBuff": 2)",
         "asset 'EnergyAmplifier', field 'cost': missing"},
        {"TemporalAccelerator", R"("tags": ["EoETA"], "cost": -1, "chargeRate": 1, "baseCharge": 10,
                                   "baseDuration": 15, "baseBuff": 2)",
         "asset 'TemporalAccelerator', field 'cost': must be above 0"},
        {"TemporalAccelerator", R"("tags": ["EoETA"], "cost": 5, "chargeRate": 2, "baseCharge": 10,
                                   "baseDuration": 15, "baseBuff": 2)",
         "asset 'TemporalAccelerator', field 'chargeRate': must be 1"},
        {"ResonanceChamber", R"("tags": [], "cost": 5, "useRealTime": true, "baseCharge": 50, "baseDuration": 15,
                                "baseBuff": 1, "pendulumSpeed": 1)",
         "asset 'ResonanceChamber', field 'tags': must name at least one tag"},
        {"EnergyAmplifier", R"("tags": ["EoEEA"], "cost": 25, "useRealTime": true, "baseCharge": 50,
                               "baseDuration": 15, "baseBuff": 2, "pendulumSpeed": 1)",
         "asset 'EnergyAmplifier', field 'pendulumSpeed': unknown field"},
        {"TimeCore", R"("tags": ["EoETC"])", "asset 'TimeCore', field 'baseCost': missing"},
    };
    for (const auto& c : cases)
    {
        // Names the running case in a failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.fault);
        std::vector<std::string> faults;
        const auto engines =
            EnginesOfExpansionNamespace::EnginesContent::Read(Document(c.engine, c.record), "e.json", faults);
        if (c.fault.empty())
        {
            // The streamed message is evaluated only when the expectation fails, so front() is
            // never called on an empty list here.
            EXPECT_TRUE(faults.empty()) << faults.front();
            EXPECT_EQ(engines.size(), 5u);
            continue;
        }
        // Stops the test before the next line could call front() on an empty list.
        ASSERT_FALSE(faults.empty());
        EXPECT_TRUE(HasFault(faults, c.fault)) << faults.front();
    }

    // An engine absent from the list has no record to point at, so its fault is reported against
    // the field 'name'. Here four of the five are absent and the Resonance Chamber stands for
    // them.
    std::vector<std::string> faults;
    EnginesOfExpansionNamespace::EnginesContent::Read(R"({"engines": [{"name": "TimeCore", "tags": ["x"]}]})", "e.json",
                                                      faults);
    bool missing = false;
    for (const std::string& fault : faults)
        missing = missing || fault == "e.json: asset 'ResonanceChamber', field 'name': missing";
    EXPECT_TRUE(missing);
}

// The engines on the real content, with the upgrade registry: saved levels reach the engines by their tags when the
// registry starts, and a level bought later reaches them at once.
class EngineUpgradesTests : public EnginesTest
{
protected:
    // The asset store is shared by the whole process, so it is emptied before loading and again
    // after the suite; otherwise assets of one suite would be found by the next.
    static void SetUpTestSuite()
    {
        Engine::DataAssets::Clear();
        ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(Engine::Paths::ContentDirectory()));
        ASSERT_TRUE(EnginesContent::Load(Engine::Paths::ContentDirectory()));
    }
    static void TearDownTestSuite() { Engine::DataAssets::Clear(); }

    // Searches the loaded assets by display name and throws when none matches, so a renamed
    // upgrade fails the test with its name instead of giving a null reference. The suite's content
    // must already be loaded.
    static UpgradeSystem::UpgradeSo& Upgrade(const std::string& name)
    {
        for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
            if (upgrade->upgradeName == name)
                return *upgrade;
        throw std::runtime_error("no upgrade " + name);
    }
};

TEST_F(EngineUpgradesTests, SavedLevelsReachTheEnginesByTheirTagsAndNewLevelsFollow)
{
    // Levels are keyed by the upgrade's guid and must be stored before Build, because the registry
    // takes them up as it starts.
    StaticReferences::UpgradeLevels()[Upgrade("Core Overclock").guid] = 2;
    StaticReferences::UpgradeLevels()[Upgrade("Tempo Gears").guid] = 1;
    withRegistry = true;
    Build(
        [this](EnginesTest&)
        {
            // Replaces the fixture's round numbers with the real content, which works because this
            // callback runs after they were set.
            EnginesContent::Apply(*EnginesContent::Loaded("TimeCore"), *core);
            EnginesContent::Apply(*EnginesContent::Loaded("ChronotonDrill"), *drill);
            EnginesContent::Apply(*EnginesContent::Loaded("EnergyAmplifier"), *amplifier);
        });
    const double production = EnginesContent::Loaded("TimeCore")->baseProduction;
    // Two levels at a factor of 1.25 compound to 1.5625, so a base of 100 would give 156.25. Bases
    // are read from the assets, so retuning them leaves the test valid, but changing an upgrade's
    // step does not.
    EXPECT_DOUBLE_EQ(core->BaseProduction(), production * 1.25 * 1.25);
    EXPECT_DOUBLE_EQ(core->ProgressPerSecond(), 1.1 * EnginesContent::Loaded("TimeCore")->progressPerSecond);
    // One Tempo Gears level speeds up both levelled engines, whereas the drill's unchanged
    // production below shows that Core Overclock stays with the Time Core.
    EXPECT_DOUBLE_EQ(drill->ProgressPerSecond(), 1.1 * EnginesContent::Loaded("ChronotonDrill")->progressPerSecond);
    EXPECT_DOUBLE_EQ(drill->BaseProduction(), EnginesContent::Loaded("ChronotonDrill")->baseProduction);

    // No rebuild or step follows, so the new level has to take effect within this call.
    UpgradeSystem::UpgradeManager::Instance->SetUpgradeLevel(Upgrade("Amplifier Coils"), 2);
    // The flag is set directly, which spares the test from charging and buying the Amplifier.
    Refs::SetEnergyAmplifierBuffActive(true);
    // This upgrade adds to the buff instead of multiplying it: two levels give 0.5 in total, so a
    // base of 2 would become 2.5.
    EXPECT_DOUBLE_EQ(amplifier->CurrentBuffValue(), EnginesContent::Loaded("EnergyAmplifier")->baseBuff + 0.5);
}

} // namespace EnginesTests
