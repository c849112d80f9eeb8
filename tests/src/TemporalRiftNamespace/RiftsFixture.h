/*
 * This fixture builds a small rifts realm in code, so that tests need no authored scene or
 * content. SetUp chooses the tab and the clock, LoadRifts creates the synthesis, its converters,
 * their widgets and the driver and runs one frame, and the helpers below it read or change stocks,
 * records and labels. LoadRifts must come before anything that uses `synthesis`, `driver` or a
 * converter.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/StaticReferences.h"
#include "src/TemporalRiftNamespace/EssenceConverter.h"
#include "src/TemporalRiftNamespace/EssenceStockTable.h"
#include "src/TemporalRiftNamespace/EssenceSynthesis.h"
#include "src/TemporalRiftNamespace/TemporalRiftsProductionManager.h"
#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"
#include "tests/src/RealmFixture.h"

namespace RiftTests
{

using namespace TemporalRiftNamespace;
using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using Refs = TemporalRiftsStaticReferences;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

// The five converters in stock order with every label, bar and button, the synthesis with the steps 10 and 5 and
// the constructor's recalibration values, and the driver, on the rifts tab with the clock running back at scale 1.
class RiftsTest : public RealmTests::RealmTest
{
protected:
    // Taken from the stock table at compile time, so a change of its order carries over to the
    // tests. The same index is used for Types, for `converters` and for the synthesis's own list.
    static constexpr std::array<EssenceType, EssenceStockTable::Count> Types = []
    {
        std::array<EssenceType, EssenceStockTable::Count> types{};
        for (std::size_t i = 0; i < types.size(); ++i)
            types[i] = EssenceStockTable::Rows[i].type;
        return types;
    }();

    void SetUp() override
    {
        // The base setup runs first, so that the tab and the scale written below are the values
        // that remain.
        RealmTest::SetUp();
        StaticReferences::SetLayerTab(SaveData::Tab::TemporalRifts);
        StaticReferences::SetTimeScale(-1.0f);
    }

    template <class T> static T& Widget(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name)
    {
        return scene.CreateObject<Engine::RectTransform>(name, &parent).AddComponent<T>();
    }

    // Builds and starts the realm; `before` may change the converters before their first frame.
    void LoadRifts(double duration = 10.0, double gain = 1.0)
    {
        // The whole scene is wired inside this callback, before the components run their first
        // frame with their stats and widgets in place.
        Load(
            [&](Engine::Scene& scene)
            {
                Engine::GameObject& logic = Logic(scene);
                Engine::GameObject& view = scene.CreateObject<Engine::RectTransform>("View");
                synthesis = &scene.CreateObject("Synthesis", &logic).AddComponent<EssenceSynthesis>();
                synthesis->UpgradableStats[StatType::EssenceSynthesisCostIncrease] = UpgradableStat(10.0);
                synthesis->UpgradableStats[StatType::EssenceSynthesisCostDecrease] = UpgradableStat(5.0);
                synthesis->stabilizedMatrixFragmentsText = &Widget<Engine::Text>(scene, view, "Fragments");
                synthesis->matrixFragmentsToGainText = &Widget<Engine::Text>(scene, view, "ToGain");
                synthesis->recalibrationTimerText = &Widget<Engine::Text>(scene, view, "RecalTimer");
                synthesis->recalibrationProgressBar = &Widget<Engine::Image>(scene, view, "RecalBar");
                synthesis->recalibrationButton = &Widget<Engine::Button>(scene, view, "Stabilize");
                synthesis->recalibrationButtonText = &Widget<Engine::Text>(scene, view, "StabilizeText");
                for (std::size_t i = 0; i < Types.size(); ++i)
                {
                    const std::string name = EssenceTypeName(Types[i]);
                    auto& converter = scene.CreateObject(name, &logic).AddComponent<EssenceConverter>();
                    converter.essenceType = Types[i];
                    // Written straight into the stat and not through the content reader, which
                    // refuses a duration of 0. This lets tests pass 0 or -3.
                    converter.UpgradableStats[StatType::EssenceConverterDuration] = UpgradableStat(duration);
                    converter.UpgradableStats[StatType::EssenceConverterGainMultiplier] = UpgradableStat(gain);
                    converter.nameText = &Widget<Engine::Text>(scene, view, name + ".Name");
                    converter.conversionText = &Widget<Engine::Text>(scene, view, name + ".Cost");
                    converter.gainText = &Widget<Engine::Text>(scene, view, name + ".Gain");
                    converter.timerText = &Widget<Engine::Text>(scene, view, name + ".Timer");
                    converter.conversionProgressBar = &Widget<Engine::Image>(scene, view, name + ".Bar");
                    converter.convertButton = &Widget<Engine::Button>(scene, view, name + ".Convert");
                    // Each converter is kept twice: here for direct access by the tests and in
                    // essenceConverters, where the synthesis looks for it.
                    converters[i] = &converter;
                    synthesis->essenceConverters.emplace_back(&converter);
                }
                driver = &scene.CreateObject("Driver", &logic).AddComponent<TemporalRiftsProductionManager>();
                driver->EssenceSynthesis = synthesis;
            });
        // Runs the first frame. The records that Record reads are bound by the converters
        // themselves; nothing in the callback assigns them.
        Steps(1);
    }

    // Relies on the enumeration counting up from 1 in table order: the type with value 3 is found
    // at index 2. There is no range check, so None and unknown values must not be passed.
    EssenceConverter& Converter(EssenceType type) { return *converters[static_cast<std::size_t>(type) - 1]; }
    // Follows the converter's pointer anew on each call, so after an import it gives the record of
    // the new tree. A reference kept from before still means the old record.
    EssenceSaveData& Record(EssenceType type) { return *Converter(type).EssenceSaveData; }
    static double Stock(EssenceType type) { return EssenceSynthesis::GetCurrentResourceAmount(type); }
    static void SetStock(EssenceType type, double value)
    {
        // Subtracts the difference, since the stock table offers subtraction for all five types:
        // going from 0 to 15 subtracts 0 - 15 = -15, which adds 15. A stock that keeps whole
        // numbers cuts the result.
        EssenceSynthesis::SubtractResource(type, Stock(type) - value);
    }
    static std::string Text(const Engine::Ref<Engine::Text>& text) { return text->GetText(); }

    // These pointers are null until LoadRifts has run, and another LoadRifts points them at the
    // new scene's components.
    EssenceSynthesis* synthesis = nullptr;
    TemporalRiftsProductionManager* driver = nullptr;
    std::array<EssenceConverter*, EssenceStockTable::Count> converters{};
    // Lives as long as the test object and is not renewed by SetUp, so a test that sets up several
    // realms by hand uses one capture for all of them.
    Engine::LogCapture log;
};

} // namespace RiftTests
