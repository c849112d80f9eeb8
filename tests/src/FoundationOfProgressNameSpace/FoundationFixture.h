/*
 * Supplies the Foundation tests with tier assets, rows and components built in code. A test makes
 * an asset with Data, then either gives it to a tier of its own or lets AddTier and LoadTierOnRow
 * wire it into a scene. Tiers hold plain pointers to their assets, so the fixture owns these for
 * the length of the test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/FoundationOfProgressNameSpace/Building.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/StaticReferences.h"
#include "tests/src/FoundationOfProgressNameSpace/BuildingRowFixture.h"
#include "tests/src/RealmFixture.h"

namespace FoundationTests
{

using FoundationOfProgressNameSpace::Building;
using FoundationOfProgressNameSpace::BuildingReferences;
using FoundationOfProgressNameSpace::BuildingScriptables::BuildingData;
using Refs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;

// Building assets made in code with round numbers.
class FoundationTest : public RealmTests::RealmTest
{
protected:
    // A tier asset with the given price list and rates; its stats are built as when it wakes.
    BuildingData& Data(std::string name, double baseCost, double costExponent, double baseProduction,
                       double baseCreation, bool creates = true)
    {
        auto data = std::make_unique<BuildingData>();
        data->SetName(name);
        data->buildingName = name;
        data->baseCost = baseCost;
        data->costExponent = costExponent;
        data->baseProduction = baseProduction;
        data->baseCreation = baseCreation;
        data->creates = creates;
        data->producedCurrencyName = "Dust";
        data->pluralProducedCurrencyName = "Dusts";
        data->requiredCurrencyName = "Particle";
        data->pluralRequiredCurrencyName = "Particles";
        data->producedBuildingName = "Cradle";
        data->pluralProducedBuildingName = "Cradles";
        // Awake comes after the fields are filled in, because it builds the stats from them. A
        // test that changes a stat's base value later has to cache the stats again.
        data->Awake();
        // The vector holds pointers, so growing it moves only those and not the assets. References
        // returned earlier stay valid when a test makes another asset.
        assets.push_back(std::move(data));
        return *assets.back();
    }

    // One row as the screen builds it, with the Foundation's two extra texts.
    struct Row : RealmTests::BuildingRow
    {
        Engine::Text* additionalInfo = nullptr;
        Engine::Text* upgradesMath = nullptr;
    };

    // Builds the shared realm row first, then looks up the two extra texts by part name and enters
    // them in the row's references, which is where a tier finds them.
    static Row MakeRow(Engine::Scene& scene, const std::string& name)
    {
        Row row{RealmTests::BuildingRow::Make(scene, name)};
        row.additionalInfo = row.Part("AdditionalInfo");
        row.upgradesMath = row.Part("UpgradesMath");
        row.references->additionalInfo = row.additionalInfo;
        row.references->upgradesMathBaseProduction = row.upgradesMath;
        return row;
    }

    // A tier component on an always-active logic object, wired to its asset and (optionally) a row.
    template <class Tier> static Tier& AddTier(Engine::Scene& scene, BuildingData& data, Row* row = nullptr)
    {
        // The object hangs under the logic parent, apart from the row, so a row can be hidden
        // without deactivating its tier. It takes its name from the asset.
        Tier& tier = scene.CreateObject(data.Name(), &Logic(scene)).AddComponent<Tier>();
        tier.buildingData = &data;
        // Without a row the references stay untouched, which suits tests that only watch counts.
        if (row)
            tier.buildingReferences = row->references;
        return tier;
    }

    // A scene of one tier drawing its row.
    template <class Tier> static Tier& LoadTierOnRow(BuildingData& data, Row& row, const std::string& rowName)
    {
        Tier* tier = nullptr;
        Load(
            [&](Engine::Scene& scene)
            {
                // The row is made before the tier because AddTier copies its references pointer.
                // It is stored in the caller's variable, so the test can read the texts after
                // loading.
                row = MakeRow(scene, rowName);
                tier = &AddTier<Tier>(scene, data, &row);
            });
        return *tier;
    }

    // Must outlive every use of a tier made from it; removing an entry during a test would leave
    // that tier with a dangling pointer.
    std::vector<std::unique_ptr<BuildingData>> assets;
};

} // namespace FoundationTests
