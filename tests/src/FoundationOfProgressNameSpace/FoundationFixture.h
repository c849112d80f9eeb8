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
        data->Awake();
        assets.push_back(std::move(data));
        return *assets.back();
    }

    // The texts and button of one row, as the screen builds them.
    struct Row
    {
        BuildingReferences* references = nullptr;
        Engine::GameObject* object = nullptr;
        Engine::Text* name = nullptr;
        Engine::Text* owned = nullptr;
        Engine::Text* production = nullptr;
        Engine::Text* cost = nullptr;
        Engine::Text* buyText = nullptr;
        Engine::Text* additionalInfo = nullptr;
        Engine::Text* upgradesMath = nullptr;
        Engine::Button* buyButton = nullptr;
    };

    static Row MakeRow(Engine::Scene& scene, const std::string& name)
    {
        Row row;
        row.object = &scene.CreateObject<Engine::RectTransform>(name + " Row");
        row.references = &row.object->AddComponent<BuildingReferences>();
        const auto text = [&](const char* part)
        { return &scene.CreateObject<Engine::RectTransform>(part, row.object).AddComponent<Engine::Text>(); };
        row.name = text("Name");
        row.owned = text("Owned");
        row.production = text("Production");
        row.cost = text("Cost");
        row.buyText = text("BuyText");
        row.additionalInfo = text("AdditionalInfo");
        row.upgradesMath = text("UpgradesMath");
        row.buyButton = &scene.CreateObject<Engine::RectTransform>("Buy", row.object).AddComponent<Engine::Button>();
        row.references->buildingNameAnimator = row.name;
        row.references->owned = row.owned;
        row.references->production = row.production;
        row.references->cost = row.cost;
        row.references->buyButtonText = row.buyText;
        row.references->additionalInfo = row.additionalInfo;
        row.references->upgradesMathBaseProduction = row.upgradesMath;
        row.references->buyButton = row.buyButton;
        return row;
    }

    // A tier component on an always-active logic object, wired to its asset and (optionally) a row.
    template <class Tier> static Tier& AddTier(Engine::Scene& scene, BuildingData& data, Row* row = nullptr)
    {
        Tier& tier = scene.CreateObject(data.Name(), &Logic(scene)).AddComponent<Tier>();
        tier.buildingData = &data;
        if (row)
            tier.buildingReferences = row->references;
        return tier;
    }

    std::vector<std::unique_ptr<BuildingData>> assets;
};

} // namespace FoundationTests
