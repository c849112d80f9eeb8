/*
 * Builds the Temporal Rifts tab around one EssenceSynthesis component on the logic root. Authored
 * values are applied to it, then each authored converter gets a component and a row and is
 * appended to its list, and the recalibration card fills in its remaining widget references. The
 * production manager receives the finished synthesis, and two upgrade cards, one for each
 * currency, close the tab. The content must be loaded first, otherwise the build throws before it
 * creates anything.
 */
#include "scene/RiftsScreen.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "scene/UpgradeCard.h"
#include "src/TemporalRiftNamespace/EssenceConverter.h"
#include "src/TemporalRiftNamespace/EssenceSynthesis.h"
#include "src/TemporalRiftNamespace/TemporalRiftsContent.h"
#include "src/TemporalRiftNamespace/TemporalRiftsProductionManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace Corvanta
{

using Engine::GameObject;
using Engine::TextAnchor;
using namespace TemporalRiftNamespace;

namespace
{

constexpr float ButtonWidth = 300;
constexpr float BarHeight = 22;
// Half of BarHeight, which makes the bar's ends full half circles. Change the two together.
constexpr int BarRadius = 11;

// The lines of a row on the left, its button on the right.
GameObject& LinesBesideButton(GameObject& row, Engine::Button*& button, const std::string& label)
{
    GameObject& body = UiKit::MakeRow(row, "Body", -1, UiKit::Spacing);
    // Keeps the button at its own height instead of stretching it to match the text lines.
    body.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject& lines = UiKit::MakeColumn(body, "Lines", UiKit::LineSpacing);
    UiKit::Size(lines, 0, -1, 1);
    // The button is handed back through the reference parameter because the return value is
    // already taken by the column of lines, which the caller fills.
    button = &UiKit::MakeButton(body, "Button", label, ButtonWidth, UiKit::ButtonHeight, UiKit::SmallSize);
    return lines;
}

// Creates the converter's logic component and its row, and ties the two together. The returned
// reference is to the component on the logic root, whose address the caller puts in the
// synthesis's list.
EssenceConverter& BuildConverter(SceneContext& context, GameObject& list,
                                 const RiftScriptables::EssenceConverterData& authored)
{
    auto& converter = context.LogicObject("Rifts." + authored.Name()).AddComponent<EssenceConverter>();
    TemporalRiftsContent::Apply(authored, converter);

    GameObject& row = UiKit::MakeColumn(list, "Converter " + authored.Name(), UiKit::LineSpacing,
                                        {UiKit::Padding, UiKit::Padding, 16, UiKit::Padding});
    UiKit::AddBackground(row, UiKit::Bar);
    // Two similar ids per converter: for one named "X", "Rifts.Converter.X" is the whole row and
    // "Rifts.Convert.X" is only its button.
    context.RegisterId("Rifts.Converter." + authored.Name(), row);
    // The name and the progress bar are children of the row itself, so they span its full width;
    // only the cost, gain and timer lines share their width with the button.
    converter.nameText = &UiKit::MakeSteadyText(row, "Name", 1, UiKit::BodySize, -1, TextAnchor::MiddleLeft);
    Engine::Button* button = nullptr;
    GameObject& lines = LinesBesideButton(row, button, "Synthesize");
    converter.conversionText = &UiKit::MakeSteadyText(lines, "Cost", 1, UiKit::SmallSize, -1, TextAnchor::MiddleLeft);
    converter.gainText = &UiKit::MakeSteadyText(lines, "Gain", 1, UiKit::SmallSize, -1, TextAnchor::MiddleLeft);
    converter.timerText = &UiKit::MakeSteadyText(lines, "Timer", 1, UiKit::SmallSize, -1, TextAnchor::MiddleLeft);
    converter.conversionProgressBar =
        &UiKit::MakeBar(row, "Progress", BarHeight, UiKit::Orange, UiKit::ButtonFace, BarRadius);
    converter.convertButton = button;
    converter.convertButtonText = &UiKit::LabelOf(*button);
    context.RegisterId("Rifts.Convert." + authored.Name(), button->GetGameObject());
    return converter;
}

// Adds no component of its own: the widgets made here are stored in fields of the synthesis, which
// therefore has to exist before this is called.
void BuildRecalibration(SceneContext& context, GameObject& panel, EssenceSynthesis& synthesis)
{
    UiKit::Card card = UiKit::MakeCard(panel, "Recalibration", "Recalibration");
    context.RegisterId("Rifts.Recalibration", *card.root);
    UiKit::MakeNote(*card.body,
                    "Stabilizing turns all Eternum Essence into Stabilized Matrix Fragments and eases every "
                    "converter back to its lowest cost. The more strained the converters, the more fragments.");
    synthesis.stabilizedMatrixFragmentsText =
        &UiKit::MakeSteadyText(*card.body, "Fragments", 1, UiKit::BodySize, -1, TextAnchor::MiddleLeft);
    Engine::Button* button = nullptr;
    // The column comes back empty and the button is set by the same call, so the gain and timer
    // lines can only be added after it.
    GameObject& lines = LinesBesideButton(*card.body, button, "Stabilize");
    synthesis.matrixFragmentsToGainText =
        &UiKit::MakeSteadyText(lines, "Gain", 1, UiKit::SmallSize, -1, TextAnchor::MiddleLeft);
    synthesis.recalibrationTimerText =
        &UiKit::MakeSteadyText(lines, "Timer", 1, UiKit::SmallSize, -1, TextAnchor::MiddleLeft);
    synthesis.recalibrationProgressBar =
        &UiKit::MakeBar(*card.body, "Progress", BarHeight, UiKit::Orange, UiKit::ButtonFace, BarRadius);
    synthesis.recalibrationButton = button;
    synthesis.recalibrationButtonText = &UiKit::LabelOf(*button);
    context.RegisterId("Rifts.Stabilize", button->GetGameObject());
}

// Every upgrade paid in the currency, in the order the content lists them.
void BuildUpgrades(SceneContext& context, GameObject& panel, const char* name, const std::string& title,
                   UpgradeSystem::CurrencyType currency)
{
    UiKit::Card card = UiKit::MakeCard(panel, name, title);
    // The name serves twice, as the object's name and as the end of the id: "EssenceUpgrades" is
    // registered as "Rifts.EssenceUpgrades". The std::string is needed because two character
    // pointers cannot be added.
    context.RegisterId(std::string("Rifts.") + name, *card.root);
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
    {
        // FindAll returns upgrades of all currencies, so the cost currency alone decides what
        // appears here. A newly authored upgrade with this currency gets a card without a change
        // to this code; if none matches, the card keeps just its title.
        if (upgrade->costCurrencyType != currency)
            continue;
        UpgradeCard::Options options;
        options.updateTimeScale = UpgradeCard::ChangesTimeScale(*upgrade);
        UpgradeSystem::UpgradeReferences& upgradeCard = UpgradeCard::Build(*card.body, upgrade, options);
        // The id comes from the upgrade's guid rather than its position, so reordering the content
        // does not change it.
        context.RegisterId(UpgradeCard::CardId(upgrade->guid), upgradeCard.GetGameObject());
    }
}

} // namespace

// The content check comes before the panel is touched, and the synthesis is created before the
// converters and the recalibration card that refer to it.
void BuildRiftsScreen(SceneContext& context)
{
    const RiftScriptables::EssenceSynthesisData* authored = TemporalRiftsContent::LoadedSynthesis();
    if (!authored)
        throw std::logic_error("Temporal Rifts content is not loaded");
    GameObject& panel = context.Panel(SceneContext::Tab::TemporalRifts);

    UiKit::MakeIntroCard(panel, "Temporal Rifts",
                         "Time runs backward here. Each synthesis spends a share of one realm's stock for Eternum "
                         "Essence, makes that converter dearer and eases every other one.");

    auto& synthesis = context.LogicObject("Rifts.Synthesis").AddComponent<EssenceSynthesis>();
    TemporalRiftsContent::Apply(*authored, synthesis);
    UiKit::Card converters = UiKit::MakeCard(panel, "Converters", "Essence Converters");
    context.RegisterId("Rifts.Converters", *converters.root);
    // The converters are appended in the loaded order, which is also the order of their rows, so
    // an index in essenceConverters matches the row's place on the card.
    for (const RiftScriptables::EssenceConverterData* converter : TemporalRiftsContent::LoadedConverters())
        synthesis.essenceConverters.emplace_back(&BuildConverter(context, *converters.body, *converter));
    BuildRecalibration(context, panel, synthesis);

    auto& driver = context.LogicObject("Rifts.Production").AddComponent<TemporalRiftsProductionManager>();
    // The member has the same name as its type; this sets the driver's pointer to the synthesis
    // built above.
    driver.EssenceSynthesis = &synthesis;

    BuildUpgrades(context, panel, "EssenceUpgrades", "Essence Upgrades", UpgradeSystem::CurrencyType::EternumEssence);
    BuildUpgrades(context, panel, "MatrixUpgrades", "Matrix Upgrades",
                  UpgradeSystem::CurrencyType::StabilizedMatrixFragments);
}

} // namespace Corvanta
