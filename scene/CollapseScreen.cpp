/*
 * Builds the Collapse of Time tab in one pass: the running components go on logic objects, the
 * visible parts on the tab's panel, and pointers set here join the two. BuildCollapseScreen needs
 * the collapse content to be loaded already. It makes the production driver and the Entropy Nexus,
 * then has BuildNexus fill the Nexus's text, bar, button and slider fields. BuildResearchCard runs
 * once for each loaded card and links that card's own component in the same way. Texts that change
 * in play start empty and are reached through these fields.
 */
#include "scene/CollapseScreen.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "scene/UpgradeCard.h"
#include "src/CollapseOfTimeNamespace/CollapseContent.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeProductionManager.h"
#include "src/CollapseOfTimeNamespace/EntropyNexus.h"
#include "src/UpgradeSystem/CotUpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace Corvanta
{

using CollapseOfTimeNamespace::CollapseContent;
using CollapseOfTimeNamespace::CollapseOfTimeProductionManager;
using CollapseOfTimeNamespace::CotResearchCardData;
using CollapseOfTimeNamespace::EntropyNexus;
using Engine::GameObject;
using Engine::TextAnchor;

namespace
{

// Shared by the Nexus bar and the bar of each research card, so a change here resizes both kinds.
constexpr float BarHeight = 44;
constexpr float ModeButtonWidth = 300;
constexpr float ActivateButtonWidth = 320;
constexpr float SliderHeight = 72;
constexpr float ShareHeight = 48;

void BuildNexus(SceneContext& context, GameObject& panel, EntropyNexus& nexus)
{
    UiKit::Card card = UiKit::MakeCard(panel, "EntropyNexus", "Entropy Nexus");
    context.RegisterId("Collapse.Nexus", *card.root);
    // The card's title doubles as the Nexus's name text: it starts as "Entropy Nexus", and the
    // component can rewrite it through this field.
    nexus.nameText = card.title;

    GameObject& header = UiKit::MakeRow(*card.body, "NexusHeader", UiKit::ButtonHeight, UiKit::Spacing);
    nexus.tierText = &UiKit::MakeText(header, "NexusTier", "", UiKit::HeadingSize);
    // The tier text takes the row's spare width, which pushes the mode button, fixed at 300, to
    // the right end.
    UiKit::Size(nexus.tierText->GetGameObject(), 0, -1, 1);
    Engine::Button& mode = UiKit::MakeButton(header, "NexusMode", "", ModeButtonWidth);
    context.RegisterId("Collapse.NexusMode", mode.GetGameObject());
    nexus.toggleButton = &mode;
    nexus.buttonText = &UiKit::LabelOf(mode);

    nexus.fillbar = &UiKit::MakeBar(*card.body, "NexusBar", BarHeight, UiKit::Green, UiKit::ButtonFace);
    nexus.fillbarText = &UiKit::MakeText(*card.body, "NexusBarText", "", UiKit::SmallSize);

    // The two speeds over the slider that splits the buff between them: research on the left, the Nexus on the right.
    GameObject& shares = UiKit::MakeRow(*card.body, "Distribution", ShareHeight, UiKit::Spacing);
    nexus.researchDistributionText = &UiKit::MakeText(shares, "ResearchShare", "", UiKit::SmallSize);
    // Both share texts get the same flexible weight, so they split the row evenly; the second is
    // right-aligned to stand over the slider's right end.
    UiKit::Size(nexus.researchDistributionText->GetGameObject(), 0, -1, 1);
    nexus.entropyDistributionText =
        &UiKit::MakeText(shares, "NexusShare", "", UiKit::SmallSize, TextAnchor::MiddleRight);
    UiKit::Size(nexus.entropyDistributionText->GetGameObject(), 0, -1, 1);
    // The slider comes straight from the engine's factory, so its height is set here and the -1
    // leaves the width to the column. Its range and starting value are not set in this function.
    Engine::Slider& slider = Engine::UiFactory::CreateSlider(*card.body, "DistributionSlider");
    UiKit::Size(slider.GetGameObject(), -1, SliderHeight);
    context.RegisterId("Collapse.DistributionSlider", slider.GetGameObject());
    nexus.distributionSlider = &slider;

    nexus.temporalWorkerText = &UiKit::MakeText(*card.body, "TemporalWorkers", "", UiKit::SmallSize);
}

// Needs a different authored name for each card, since the name is part of each key and object
// name: "Foo" gives the key "Collapse.Card.Foo" and the title object "CotTitle Foo".
void BuildResearchCard(SceneContext& context, GameObject& list, const CotResearchCardData& authored)
{
    const std::string name = authored.Name();
    GameObject& root = UiKit::MakeColumn(list, "CotCard " + name, 8, {UiKit::Padding, UiKit::Padding, 16, 16});
    UiKit::AddBackground(root, UiKit::Bar);
    context.RegisterId("Collapse.Card." + name, root);

    // The same key names the visible root and this logic object, but they are two objects: hiding
    // the root does not disable the component.
    auto& card = context.LogicObject("Collapse.Card." + name).AddComponent<UpgradeSystem::CotUpgradeReferences>();
    card.guid = authored.guid;
    // The card keeps a pointer to the upgrade, not a copy, so the upgrade has to outlive the card.
    card.upgrade = &UpgradeCard::Sold(authored.upgrade);
    card.TitleText = &UiKit::MakeText(root, "CotTitle " + name, "", UiKit::BodySize);
    card.DescriptionText = &UiKit::MakeNote(root, "", "CotDescription " + name);
    card.FillBar = &UiKit::MakeBar(root, "CotBar " + name, BarHeight, UiKit::Orange, UiKit::ButtonFace);

    GameObject& footer = UiKit::MakeRow(root, "Footer", UiKit::ButtonHeight, UiKit::Spacing);
    card.TimeRemainingText = &UiKit::MakeText(footer, "CotRemaining " + name, "", UiKit::SmallSize);
    UiKit::Size(card.TimeRemainingText->GetGameObject(), 0, -1, 1);
    Engine::Button& button = UiKit::MakeButton(footer, "CotActivate " + name, "", ActivateButtonWidth,
                                               UiKit::ButtonHeight, UiKit::SmallSize);
    card.Activatebutton = &button;
    card.activatebuttonText = &UiKit::LabelOf(button);
}

} // namespace

void BuildCollapseScreen(SceneContext& context)
{
    GameObject& panel = context.Panel(SceneContext::Tab::CollapseOfTime);
    // Checked before anything is added to the panel, so a missing Nexus asset ends in an exception
    // and not in a half-built tab.
    const CollapseOfTimeNamespace::EntropyNexusData* authored = CollapseContent::LoadedNexus();
    if (!authored)
        throw std::logic_error("collapse content is not loaded");

    UiKit::MakeIntroCard(panel, "Collapse of Time",
                         "Time runs backward here. Temporal Workers speed up the Entropy Nexus and the research below: "
                         "the slider shares their buff between the two.");

    auto& driver = context.LogicObject("Collapse.Production").AddComponent<CollapseOfTimeProductionManager>();
    auto& nexus = context.LogicObject("Collapse.EntropyNexus").AddComponent<EntropyNexus>();
    nexus.entropyTiers = authored->entropyTiers;
    driver.entropyNexus = &nexus;
    BuildNexus(context, panel, nexus);

    UiKit::Card research = UiKit::MakeCard(panel, "CotResearch", "Research");
    context.RegisterId("Collapse.Research", *research.root);
    UiKit::MakeNote(*research.body,
                    "Switched-on research shares the research speed evenly and levels up when its time is paid.");
    // Cards stack below the note in the order LoadedCards gives them; an empty list leaves just
    // the note.
    for (const CotResearchCardData* card : CollapseContent::LoadedCards())
        BuildResearchCard(context, *research.body, *card);
}

} // namespace Corvanta
