#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "src/LayerTabTable.h"
#include "src/SaveData/SaveData.h"

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TimeManagement
{
class TimeManager;
}

namespace Corvanta
{

class LayerSwitcher;

// What the game scene's builders share while they build: where logic components go, where each layer's view goes,
// and a directory of objects by stable "scene id" (content such as the unlock tree names objects by these ids).
class SceneContext
{
public:
    using Tab = SaveData::SaveData::Tab;
    static constexpr int TabCount = 7;

    explicit SceneContext(Engine::Scene& scene) : scene(scene) {}
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    Engine::Scene& scene;
    // The game's frame on the root canvas: the portrait design at the window's full height, centred, 1080 units wide
    // or as wide as a wider window up to the authored column limit.
    Engine::GameObject* canvas = nullptr;
    // Stays active on every tab: producers, managers, drivers and the clock live below it, so hidden layers keep
    // producing and components that rebuild on enable keep their upgrades across tab switches.
    Engine::GameObject* logic = nullptr;
    // The top bar with the clock's texts, slider and offline controls.
    Engine::GameObject* timelineBar = nullptr;
    // The strip under the timeline bar that holds the goal line (empty until its builder fills it).
    Engine::GameObject* goalLine = nullptr;
    // A vertical list in the hub's settings foldout, above the save actions: preference controls go here.
    Engine::GameObject* hubSettingsContent = nullptr;
    // The whole column of the hub's settings foldout: the preferences above, the save actions, then what goes last.
    Engine::GameObject* hubSettings = nullptr;
    LayerSwitcher* layerSwitcher = nullptr;
    TimeManagement::TimeManager* timeManager = nullptr;

    // Each layer's panel: a vertical list inside the middle scroll view, shown by the tab bar when its tab opens.
    std::array<Engine::GameObject*, TabCount> panels{};

    Engine::GameObject& Panel(Tab tab) const
    {
        const int index = static_cast<int>(tab);
        if (index < 0 || index >= TabCount || !panels[index])
            throw std::logic_error("no panel for tab " + std::to_string(index));
        return *panels[index];
    }

    // A new object under the logic root, for one logic component (singletons that remove a second copy of
    // themselves destroy their own object, so each gets one of its own).
    Engine::GameObject& LogicObject(std::string name) { return scene.CreateObject(std::move(name), logic); }

    // Shows `view` with the layer's panel (and hides it with the others). Defined in GameScene.cpp.
    void AddLayerView(Tab tab, Engine::GameObject& view);

    // Scene ids: each builder registers the objects it creates that content or other builders must find. An id is
    // registered once; a second registration is a programming fault.
    void RegisterId(const std::string& id, Engine::GameObject& object)
    {
        if (!ids.emplace(id, Engine::Ref<Engine::GameObject>(&object)).second)
            throw std::logic_error("scene id registered twice: " + id);
    }
    Engine::GameObject* Find(std::string_view id) const
    {
        auto found = ids.find(id);
        return found == ids.end() ? nullptr : found->second.Get();
    }
    Engine::GameObject& Require(std::string_view id) const
    {
        if (Engine::GameObject* object = Find(id))
            return *object;
        throw std::logic_error("unknown scene id: " + std::string(id));
    }
    const std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>>& Ids() const { return ids; }

    // The scene ids of the tab buttons and layer panels, e.g. "Tab.FoundationOfProduction", "Panel.Zero".
    static std::string TabId(Tab tab) { return "Tab." + TabName(tab); }
    static std::string TabHighlightId(Tab tab) { return "Tab." + TabName(tab) + ".Highlight"; }
    static std::string PanelId(Tab tab) { return "Panel." + TabName(tab); }
    static std::string TabName(Tab tab)
    {
        const LayerTabTable::Row* row = LayerTabTable::Of(tab);
        return row ? std::string(row->realm) : std::to_string(static_cast<int>(tab));
    }

private:
    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> ids;
};

} // namespace Corvanta
