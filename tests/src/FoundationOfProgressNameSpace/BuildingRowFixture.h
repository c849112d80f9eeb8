#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"

namespace RealmTests
{

// The texts and the buy button every building row has, under a row object that carries its references, as the
// producing realms' screens build them; each realm's fixture adds the row's own extra texts with Part.
struct BuildingRow
{
    FoundationOfProgressNameSpace::BuildingReferences* references = nullptr;
    Engine::GameObject* object = nullptr;
    Engine::Text* name = nullptr;
    Engine::Text* owned = nullptr;
    Engine::Text* production = nullptr;
    Engine::Text* cost = nullptr;
    Engine::Text* buyText = nullptr;
    Engine::Button* buyButton = nullptr;

    // The cost and buy texts start with `cost` and `buy`.
    static BuildingRow Make(Engine::Scene& scene, const std::string& name, const char* cost = "", const char* buy = "")
    {
        BuildingRow row;
        row.object = &scene.CreateObject<Engine::RectTransform>(name + " Row");
        row.references = &row.object->AddComponent<FoundationOfProgressNameSpace::BuildingReferences>();
        row.name = row.Part("Name");
        row.owned = row.Part("Owned");
        row.production = row.Part("Production");
        row.cost = row.Part("Cost", cost);
        row.buyText = row.Part("BuyText", buy);
        row.buyButton = &scene.CreateObject<Engine::RectTransform>("Buy", row.object).AddComponent<Engine::Button>();
        row.references->buildingNameAnimator = row.name;
        row.references->owned = row.owned;
        row.references->production = row.production;
        row.references->cost = row.cost;
        row.references->buyButtonText = row.buyText;
        row.references->buyButton = row.buyButton;
        return row;
    }

    // A text of the row named `part`, starting with `initial`.
    Engine::Text* Part(const char* part, const char* initial = "")
    {
        auto& text =
            object->OwnerScene().CreateObject<Engine::RectTransform>(part, object).AddComponent<Engine::Text>();
        if (*initial)
            text.SetText(initial);
        return &text;
    }
};

} // namespace RealmTests
