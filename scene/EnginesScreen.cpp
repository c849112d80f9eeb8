/*
 * Builds the Engines of Expansion tab: five engines and their driver on logic objects, and a
 * foldout on the panel with one card for each engine. BuildEnginesScreen creates the components,
 * applies their authored data and wires them together before any card exists. It then builds the
 * cards and stores pointers to their texts, bars and buttons in the engines' fields. The Time Core
 * and the Chronoton Drill share one card layout, the three charge engines another. The Resonance
 * Chamber's card also gets a pendulum laid over its bar, hidden at the start.
 */
#include "scene/EnginesScreen.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/TreeShown.h"
#include "scene/UiKit.h"
#include "src/EnginesOfExpansionNamespace/EngineWiring.h"
#include "src/EnginesOfExpansionNamespace/Engines/ChronotonDrill.h"
#include "src/EnginesOfExpansionNamespace/Engines/EnergyAmplifier.h"
#include "src/EnginesOfExpansionNamespace/Engines/ResonanceChamber.h"
#include "src/EnginesOfExpansionNamespace/Engines/TemporalAccelerator.h"
#include "src/EnginesOfExpansionNamespace/Engines/TimeCore.h"
#include "src/EnginesOfExpansionNamespace/EnginesContent.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionProductionManager.h"
#include "src/EnginesOfExpansionNamespace/UI/EngineFoldout.h"
#include "src/Utilities/GenericFoldout.h"

namespace Corvanta
{

using Engine::GameObject;
using Engine::TextAnchor;
using namespace EnginesOfExpansionNamespace;
using namespace EnginesOfExpansionNamespace::Engines;

namespace
{

constexpr float ButtonWidth = 300;
constexpr float BarHeight = 36;
constexpr float PendulumHeight = 72;
// The key of the engines list's open state in the save: fixed, so players keep their choice across versions.
constexpr const char* EnginesFoldoutGuid = "6cd48f7d-4cb7-4edd-b903-5e8d6591745e";

// Turns the loader's null for an unknown name into an exception, so callers can use the reference
// without a check. The name has to match the asset's exactly, as in "TimeCore" without a space.
EngineData& Authored(std::string_view engine)
{
    if (EngineData* data = EnginesContent::Loaded(engine))
        return *data;
    // Content is checked when it loads, so a missing asset here is a programming fault.
    throw std::logic_error("engines content has no asset " + std::string(engine));
}

// Callers add their content to body and use root to register the whole card. MakePanel sets both
// to the same object, so content sits directly in the card's column, below the header.
struct Panel
{
    GameObject* root = nullptr;
    GameObject* body = nullptr;
};

// One engine's card: its name, with a text at the right of the name line.
Panel MakePanel(GameObject& parent, const std::string& engine, const std::string& title, Engine::Text** headerText)
{
    Panel panel;
    panel.root =
        &UiKit::MakeColumn(parent, engine, UiKit::LineSpacing, {UiKit::Padding, UiKit::Padding, 16, UiKit::Padding});
    UiKit::AddBackground(*panel.root, UiKit::CardFace);
    GameObject& header = UiKit::MakeRow(*panel.root, engine + ".Header", 60, UiKit::Spacing);
    Engine::Text& name = UiKit::MakeText(header, engine + ".Name", "<b>" + title + "</b>", UiKit::HeadingSize);
    // The name takes the row's spare width, which keeps the header text, if there is one, at the
    // right end.
    UiKit::Size(name.GetGameObject(), 0, -1, 1);
    if (headerText)
        *headerText =
            &UiKit::MakeSteadyText(header, engine + ".HeaderText", 1, UiKit::BodySize, 440, TextAnchor::MiddleRight);
    panel.body = panel.root;
    return panel;
}

// The two levelled engines share one layout: level, bar, production line, and the cost beside the buy button.
GameObject& BuildLevelledPanel(GameObject& parent, const std::string& engine, const std::string& title,
                               LevelledEngine& target, Engine::Text** extraLine)
{
    // MakePanel writes the header text through a pointer to a pointer, so a local receives it
    // first and is then stored in the engine's field.
    Engine::Text* count = nullptr;
    Panel panel = MakePanel(parent, engine, title, &count);
    target.countText = count;
    // Comes before the bar because children stack in the order they are made: the line lands
    // between header and bar. The Drill uses it for its Chronoton stock; the Time Core passes null
    // and gets no such line.
    if (extraLine)
        *extraLine = &UiKit::MakeSteadyText(*panel.body, engine + ".Stock", 1, UiKit::SmallSize);
    target.progressBar = &UiKit::MakeBar(*panel.body, engine + ".Bar", BarHeight, UiKit::Green);
    target.progressText = &UiKit::MakeSteadyText(*panel.body, engine + ".Progress", 1, UiKit::SmallSize);
    GameObject& line = UiKit::MakeRow(*panel.body, engine + ".Purchase", UiKit::ButtonHeight, UiKit::Spacing);
    // Relies on MakeRow having put a HorizontalLayoutGroup on the row, as the result is used
    // directly.
    line.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildAlignment(TextAnchor::MiddleLeft);
    target.costText = &UiKit::MakeSteadyText(line, engine + ".Cost", 2, UiKit::SmallSize, -1, TextAnchor::MiddleLeft);
    Engine::Button& buy =
        UiKit::MakeButton(line, engine + ".BuyButton", "Buy (1)", ButtonWidth, UiKit::ButtonHeight, UiKit::SmallSize);
    // The engine gets the button and its label separately, so it can change the starting "Buy (1)"
    // without searching for the text.
    target.purchaseButton = &buy;
    target.purchaseButtonText = &UiKit::LabelOf(buy);
    return *panel.root;
}

// Carries the finished controls back to the caller, which copies them into the engine's own
// fields. It is needed because BuildChargePanel, unlike BuildLevelledPanel, is not given the
// engine. The optional second button is not in here; it comes back through the out parameters.
struct ChargeParts
{
    Panel panel;
    Engine::Text* chargeText = nullptr;
    Engine::Image* bar = nullptr;
    Engine::Text* description = nullptr;
    GameObject* buttons = nullptr;
    Engine::Button* action = nullptr;
    Engine::Text* actionText = nullptr;
};

// A charge engine: the charge line, its bar, the description and cost, and the row of its buttons (the main button
// last, so an engine with a second button puts it first).
ChargeParts BuildChargePanel(GameObject& parent, const std::string& engine, const std::string& title, bool secondButton,
                             Engine::Button** second, Engine::Text** secondText, float barHeight = BarHeight)
{
    ChargeParts parts;
    parts.panel = MakePanel(parent, engine, title, nullptr);
    parts.chargeText = &UiKit::MakeSteadyText(*parts.panel.body, engine + ".Charge", 1, UiKit::BodySize);
    // The name matters here: BuildEnginesScreen finds the Chamber's bar again as
    // "ResonanceChamber.Bar" to lay the pendulum over it, so the ".Bar" suffix has to stay the
    // same in both places.
    parts.bar = &UiKit::MakeBar(*parts.panel.body, engine + ".Bar", barHeight, UiKit::Green);
    parts.description = &UiKit::MakeSteadyText(*parts.panel.body, engine + ".Description", 3, UiKit::SmallSize);
    parts.buttons = &UiKit::MakeRow(*parts.panel.body, engine + ".Buttons", UiKit::ButtonHeight, UiKit::Spacing);
    // The two out parameters are written in this branch alone. A caller passing true has to give
    // valid addresses for both; one passing false may give null, as the Chamber does, and gets
    // nothing back.
    if (secondButton)
    {
        Engine::Button& button =
            UiKit::MakeButton(*parts.buttons, engine + ".SecondButton", "", -1, UiKit::ButtonHeight, UiKit::SmallSize);
        UiKit::Size(button.GetGameObject(), 0, -1, 1);
        *second = &button;
        *secondText = &UiKit::LabelOf(button);
    }
    Engine::Button& action =
        UiKit::MakeButton(*parts.buttons, engine + ".ActionButton", "Buy", -1, UiKit::ButtonHeight, UiKit::SmallSize);
    // Each button has the same flexible weight: with two they share the row evenly, and a single
    // one fills it.
    UiKit::Size(action.GetGameObject(), 0, -1, 1);
    parts.action = &action;
    parts.actionText = &UiKit::LabelOf(action);
    return parts;
}

// The pendulum over the charge bar's track: its bands drawn (2 at the ends, 3 beside the centre, 5 in the centre) and
// a marker the Chamber moves. The player cannot drag it: only the stop button decides.
Engine::Slider& BuildPendulum(GameObject& track)
{
    // A local copy of the default theme, so the changed row height and handle colour apply to this
    // slider and leave others as they are.
    Engine::UiTheme theme = Engine::UiFactory::DefaultTheme();
    // Works out to 72 / 0.6 = 120. This is not the slider's final height, as its rect is stretched
    // over the track further down.
    theme.rowHeight = PendulumHeight / 0.6f;
    theme.handle = UiKit::TextColour;
    Engine::Slider& slider = Engine::UiFactory::CreateSlider(track, "ResonanceChamber.Pendulum", theme);
    GameObject& object = slider.GetGameObject();
    UiKit::RectOf(object).FillParent();
    // Stops the player's input while code can still set the value. The hit area is also taken out
    // of raycasts, so the pendulum's face does not catch clicks.
    slider.SetInteractable(false);
    if (Engine::Image* hitArea = object.GetComponent<Engine::Image>())
        hitArea->SetRaycastTarget(false);
    // The handle alone shows the position, so the slider's fill is switched off.
    if (GameObject* fillArea = object.FindChild("Fill Area"))
        fillArea->SetActive(false);

    // Inside this block, track is the slider's own background and hides the parameter of the same
    // name. The bands become its children, so their anchors are fractions of the background and
    // not of the charge bar.
    if (GameObject* track = object.FindChild("Background"))
    {
        // Keeps the background to the middle 70% of the slider's height, leaving 15% free above
        // and below.
        UiKit::RectOf(*track).SetAnchors({0, 0.15f}, {1, 0.85f});
        struct Band
        {
            const char* name;
            float from, to;
            Engine::Color colour;
        };
        // Each band starts where the one before ends, so the five cover 0 to 1 without a gap and
        // mirror each other around 0.5. On a track 1000 wide, Band5 spans 400 to 600. The edges
        // are just drawn and are not handed to the Chamber: changing them here moves the colours,
        // not the scoring.
        const Band bands[] = {
            {"Band2Low", 0.0f, 0.1f, UiKit::Red},  {"Band3Low", 0.1f, 0.4f, UiKit::Orange},
            {"Band5", 0.4f, 0.6f, UiKit::Green},   {"Band3High", 0.6f, 0.9f, UiKit::Orange},
            {"Band2High", 0.9f, 1.0f, UiKit::Red},
        };
        // The anchors place each band by fraction, so the bands follow the track when its width
        // changes.
        for (const Band& band : bands)
        {
            Engine::Image& image = Engine::UiFactory::CreateImage(*track, band.name, band.colour);
            UiKit::RectOf(image.GetGameObject()).SetAnchors({band.from, 0}, {band.to, 1});
            image.SetRaycastTarget(false);
        }
    }
    return slider;
}

} // namespace

// Needs the engines content loaded beforehand; Authored throws if one of the five assets is
// absent. The order counts: components first, then their data, then the wiring, then the cards.
void BuildEnginesScreen(SceneContext& context)
{
    GameObject& panel = context.Panel(SceneContext::Tab::EnginesOfExpansion);
    const TreeShown shown;

    UiKit::MakeIntroCard(panel, "Engines of Expansion",
                         "The Time Core turns Resurgence Energy into more of it, cycle by cycle; the Chronoton Drill "
                         "yields Chronotons, which feed the charge engines.");

    // The engines on the logic root: enabled before the first frame and never disabled by a tab switch, so the
    // upgrades applied when the registry starts stay on their stats.
    auto& driver = context.LogicObject("Engines.Production").AddComponent<EnginesOfExpansionProductionManager>();
    auto& core = context.LogicObject("Engines.TimeCore").AddComponent<TimeCore>();
    auto& drill = context.LogicObject("Engines.ChronotonDrill").AddComponent<ChronotonDrill>();
    auto& amplifier = context.LogicObject("Engines.EnergyAmplifier").AddComponent<EnergyAmplifier>();
    auto& accelerator = context.LogicObject("Engines.TemporalAccelerator").AddComponent<TemporalAccelerator>();
    auto& chamber = context.LogicObject("Engines.ResonanceChamber").AddComponent<ResonanceChamber>();
    EnginesContent::Apply(Authored("TimeCore"), core);
    EnginesContent::Apply(Authored("ChronotonDrill"), drill);
    EnginesContent::Apply(Authored("EnergyAmplifier"), amplifier);
    EnginesContent::Apply(Authored("TemporalAccelerator"), accelerator);
    EnginesContent::Apply(Authored("ResonanceChamber"), chamber);
    // Takes all six components, so it comes after the last of them is made. The cards do not exist
    // yet, so the engines' text, bar and button fields are still unset at this point.
    WireEngines(driver, core, drill, amplifier, accelerator, chamber);

    UiKit::Foldout foldout = UiKit::MakeFoldout(panel, "Engines.List", "Engines");
    context.RegisterId("Engines.List", *foldout.root);
    UiKit::AddFoldoutBehaviour<UI::EngineFoldout>(foldout);
    // The engines' own fold-out component keeps nothing, so the open state is kept with the save under its key.
    auto& remembered = foldout.root->AddComponent<Utilities::GenericFoldout>();
    // This second component on the foldout's root is given the same header button, content and
    // arrow that MakeFoldout made, so the remembered state applies to the list the player sees.
    remembered.guid = EnginesFoldoutGuid;
    remembered.foldoutButton = foldout.header;
    remembered.foldoutPanel = foldout.content;
    remembered.indicatorImage = foldout.arrow;
    // The cards are added to this column in turn, so the order of the blocks below is the order on
    // screen.
    GameObject& list = *foldout.content;

    context.RegisterId("Engines.TimeCore", BuildLevelledPanel(list, "TimeCore", "Time Core", core, nullptr));
    Engine::Text* stock = nullptr;
    context.RegisterId("Engines.ChronotonDrill",
                       BuildLevelledPanel(list, "ChronotonDrill", "Chronoton Drill", drill, &stock));
    // The extra line comes back through a local, because the shared layout knows just the
    // LevelledEngine part and this field is set on the Drill itself.
    drill.chronotonCountText = stock;

    // Filled by BuildChargePanel because the call passes true for the second button; here that
    // button is the Amplifier's auto switch.
    Engine::Button* autoButton = nullptr;
    Engine::Text* autoText = nullptr;
    ChargeParts amplifierParts =
        BuildChargePanel(list, "EnergyAmplifier", "Energy Amplifier", true, &autoButton, &autoText);
    amplifier.chargeText = amplifierParts.chargeText;
    amplifier.progressBar = amplifierParts.bar;
    amplifier.costAndDescriptionText = amplifierParts.description;
    amplifier.autoButton = autoButton;
    amplifier.autoText = autoText;
    amplifier.buyAndActivateButton = amplifierParts.action;
    amplifier.buyAndActivateButtonText = amplifierParts.actionText;
    // Goes through shown.Register, as do the other two charge engines, while the Time Core and the
    // Drill are registered on the context directly.
    shown.Register(context, "Engines.EnergyAmplifier", *amplifierParts.panel.root);

    // Same layout as the Amplifier, but the second button goes to the Accelerator's target fields.
    Engine::Button* targetButton = nullptr;
    Engine::Text* targetText = nullptr;
    ChargeParts acceleratorParts =
        BuildChargePanel(list, "TemporalAccelerator", "Temporal Accelerator", true, &targetButton, &targetText);
    accelerator.chargeText = acceleratorParts.chargeText;
    accelerator.progressBar = acceleratorParts.bar;
    accelerator.costAndDescriptionText = acceleratorParts.description;
    accelerator.targetButton = targetButton;
    accelerator.targetText = targetText;
    accelerator.buyAndActivateButton = acceleratorParts.action;
    accelerator.buyAndActivateButtonText = acceleratorParts.actionText;
    shown.Register(context, "Engines.TemporalAccelerator", *acceleratorParts.panel.root);

    // No second button, so both out parameters are null. The bar is 72 high instead of the usual
    // 36, to make room for the pendulum that covers it.
    ChargeParts chamberParts =
        BuildChargePanel(list, "ResonanceChamber", "Resonance Chamber", false, nullptr, nullptr, PendulumHeight);
    chamber.chargeText = chamberParts.chargeText;
    chamber.progressBar = chamberParts.bar;
    chamber.costAndDescriptionText = chamberParts.description;
    chamber.buyAndActivateButton = chamberParts.action;
    chamber.buyAndActivateButtonText = chamberParts.actionText;
    // The pendulum covers the bar's track while it swings; the Chamber hides the bar's fill meanwhile.
    Engine::Slider& pendulum = BuildPendulum(*chamberParts.panel.body->FindChild("ResonanceChamber.Bar"));
    // The slider's own object also serves as the mini-game panel, so showing or hiding that panel
    // shows or hides the whole pendulum with its bands.
    chamber.pendulumSlider = &pendulum;
    chamber.miniGamePanel = &pendulum.GetGameObject();
    // Starts hidden, with the plain charge bar in view. The Chamber sits on the logic root, so it
    // keeps running and can switch the pendulum on through miniGamePanel.
    pendulum.GetGameObject().SetActive(false);
    shown.Register(context, "Engines.ResonanceChamber", *chamberParts.panel.root);
}

} // namespace Corvanta
