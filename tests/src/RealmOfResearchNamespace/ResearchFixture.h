/*
 * Provides the parts from which research tests assemble a working tier in code. Data makes an
 * asset, MakeRow the display row and Consumption the shared drain, and AddTier then joins them in
 * one component below the Logic object. Assets belong to the fixture, while rows, drains and tiers
 * belong to the scene they are created in. Make the asset, drain and row before the tier, because
 * AddTier stores pointers to them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/FopConsumptionManager.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/RealmOfResearchNamespace/ResearchScriptables/ResearchData.h"
#include "src/RealmOfResearchNamespace/Researcher.h"
#include "src/StaticReferences.h"
#include "tests/src/FoundationOfProgressNameSpace/BuildingRowFixture.h"
#include "tests/src/RealmFixture.h"

namespace ResearchTests
{

using FoundationOfProgressNameSpace::BuildingReferences;
using RealmOfResearchNamespace::FopConsumptionManager;
using RealmOfResearchNamespace::Researcher;
using RealmOfResearchNamespace::ResearcherType;
using RealmOfResearchNamespace::ResearchScriptables::ResearchData;
using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using RorRefs = RealmOfResearchNamespace::RealmOfResearchStaticReferences;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;

// Research assets made in code with round numbers, and the Foundation's stored research multiplier at 1 as its
// reset manager leaves it after starting.
class ResearchTest : public RealmTests::RealmTest
{
protected:
    // The base class goes first because it installs a fresh save tree. A multiplier stored before
    // that would be lost with the old tree.
    void SetUp() override
    {
        RealmTest::SetUp();
        FopRefs::SetContinuumRealmOfResearchMultiplier(1.0);
    }

    // The name serves as both asset name and researcher name, and AddTier also names the scene
    // object after it, so give each tier of a scene its own. Produced and required currency are
    // the same here.
    ResearchData& Data(std::string name, double baseCost, double costExponent, double baseProduction,
                       double baseCreation, bool creates = true)
    {
        auto data = std::make_unique<ResearchData>();
        data->SetName(name);
        data->researcherName = name;
        data->baseCost = baseCost;
        data->costExponent = costExponent;
        data->baseProduction = baseProduction;
        data->baseCreation = baseCreation;
        data->creates = creates;
        data->producedCurrencyName = "Entropy Fragment";
        data->pluralProducedCurrencyName = "Entropy Fragments";
        data->requiredCurrencyName = "Entropy Fragment";
        data->pluralRequiredCurrencyName = "Entropy Fragments";
        data->producedBuildingName = "Scribe";
        data->pluralProducedBuildingName = "Scribes";
        // The vector owns the asset through a pointer, so the returned reference stays valid when
        // later assets make the vector grow.
        assets.push_back(std::move(data));
        return *assets.back();
    }

    // A row as the screen builds it, with the extra text under the cost; the buy text and cost start with authored
    // texts.
    struct Row : RealmTests::BuildingRow
    {
        // Null until MakeRow fills it. It then points to the same text as extraInfoUnderCost in
        // the row's references.
        Engine::Text* extra = nullptr;
    };

    static Row MakeRow(Engine::Scene& scene, const std::string& name)
    {
        // The base part of the row is built first, since the lines below add the extra text to it
        // and enter it in its references.
        Row row{RealmTests::BuildingRow::Make(scene, name, "authored cost", "authored buy")};
        row.extra = row.Part("Extra");
        row.references->extraInfoUnderCost = row.extra;
        row.references->extraInfoUnderCostActive = true;
        return row;
    }

    // Each call creates a new drain. Tiers that should share one need the same pointer, so call
    // this once and pass the result to each AddTier.
    static FopConsumptionManager& Consumption(Engine::Scene& scene)
    {
        return scene.CreateObject("Consumption", &Logic(scene)).AddComponent<FopConsumptionManager>();
    }

    // Tier is the concrete component class. The fields are set right after the component is added,
    // so they are in place before the test next steps the engine. The drain may be null, and
    // without a row buildingReferences keeps its default.
    template <class Tier>
    static Tier& AddTier(Engine::Scene& scene, ResearchData& data, ResearcherType type, FopConsumptionManager* drain,
                         Row* row = nullptr)
    {
        Tier& tier = scene.CreateObject(data.Name(), &Logic(scene)).AddComponent<Tier>();
        tier.buildingData = &data;
        tier.researcherType = type;
        tier.fopConsumptionManager = drain;
        if (row)
            tier.buildingReferences = row->references;
        return tier;
    }

    // Owns the assets that tiers refer to by pointer. The engine is reset in TearDown, before this
    // vector is destroyed.
    std::vector<std::unique_ptr<ResearchData>> assets;
};

} // namespace ResearchTests
