/*
 * Wires the Foundation realm together in one pass: managers and tiers go on objects under the
 * logic root, widgets go under the tab's panel, and the components receive pointers to the widgets
 * they drive. Names, lore, unlock keys and costs come from data assets looked up by name, while
 * tables of member pointers decide which manager field a tier or shop entry fills. The managers
 * are created before the rows and reset cards because those builders write into their fields.
 * Creation order also sets the order on screen, so moving a call moves its panel.
 */
#include "scene/FoundationScreen.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingData.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProgressProductionManager.h"
#include "src/FoundationOfProgressNameSpace/FoundationTierClasses.h"
#include "src/FoundationOfProgressNameSpace/Prestige/AutoPrestigeSlider.h"
#include "src/FoundationOfProgressNameSpace/Prestige/BuildingActivator.h"
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/FoundationOfProgressNameSpace/UI/AutomatedBuildingHider.h"
#include "src/FoundationOfProgressNameSpace/UI/BuildingFoldout.h"
#include "src/FoundationOfProgressNameSpace/UI/FoundationAutobuyerToggle.h"

namespace Corvanta
{

using Engine::GameObject;
using Engine::TextAnchor;
using namespace FoundationOfProgressNameSpace;
using BuildingScriptables::BuildingData;
using BuildingScriptables::BuildingRowData;
using Prestige::ResurgenceUnlockData;
using Prestige::ResurgenceUnlockReferences;

namespace
{

// The type is part of the lookup: BuildRow asks for a BuildingData and a BuildingRowData under the
// same tier name. Callers can use the reference without a null check, since a miss throws and
// stops the building of the screen.
template <class T> T& Authored(const std::string& name)
{
    if (T* asset = Engine::DataAssets::Find<T>(name))
        return *asset;
    // Content is checked when it loads, so a missing asset here is a programming fault.
    throw std::logic_error("Foundation content has no asset " + name);
}

// One tier's row: name and owned count with the info expander, the production and cost lines beside the buy button,
// and the fold-out info panel with the statistics, the breakdowns and the lore.
BuildingReferences& BuildRow(SceneContext& context, GameObject& list, const std::string& tier)
{
    // Both assets are fetched before any object is created, so a missing one throws without
    // leaving a half-built row in the list.
    const BuildingData& data = Authored<BuildingData>(tier);
    const BuildingRowData& authored = Authored<BuildingRowData>(tier);

    GameObject& root = UiKit::MakeColumn(list, "Row " + tier, UiKit::LineSpacing,
                                         {UiKit::Padding, UiKit::Padding, 16, UiKit::Padding});
    UiKit::AddBackground(root, UiKit::CardFace);
    context.RegisterId("Foundation.Row." + tier, root);
    auto& row = root.AddComponent<BuildingReferences>();

    GameObject& header = UiKit::MakeRow(root, "Header", UiKit::InfoButtonSize, UiKit::Spacing);
    Engine::Text& name = UiKit::MakeText(header, "Name", "<b>" + data.buildingName + "</b>", UiKit::HeadingSize);
    UiKit::Size(name.GetGameObject(), 0, -1, 1);
    Engine::Text& owned =
        UiKit::MakeSteadyText(header, "Owned", 1, UiKit::BodySize, UiKit::OwnedWidth, TextAnchor::MiddleRight);
    Engine::Image* arrow = nullptr;
    Engine::Button& expander = UiKit::MakeArrowButton(header, "InfoExpander", arrow);

    GameObject& body = UiKit::MakeRow(root, "Body", -1, UiKit::Spacing);
    // Lets the buy button keep its own height beside a taller column of text lines.
    body.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject& lines = UiKit::MakeColumn(body, "Lines", UiKit::LineSpacing);
    UiKit::Size(lines, 0, -1, 1);
    // Two lines: the production line and the creation line, or the two "N/A" lines.
    row.production = &UiKit::MakeSteadyText(lines, "Production", 2, UiKit::SmallSize);
    // A tier that creates nothing gets no cost line and no button; its cost, buyButton and
    // buyButtonText are not assigned here, so code using a row has to allow for that.
    if (data.creates)
    {
        row.cost = &UiKit::MakeSteadyText(lines, "Cost", 1, UiKit::SmallSize);
        Engine::Button& buy = UiKit::MakeButton(body, "BuyButton", "Buy (1)", UiKit::BuyButtonWidth,
                                                UiKit::ButtonHeight, UiKit::SmallSize);
        row.buyButton = &buy;
        row.buyButtonText = &UiKit::LabelOf(buy);
    }

    GameObject& info = UiKit::MakeColumn(root, "ExpandedInfo", 12, {0, 0, 12, 0});
    // The run's and the lifetime totals, with two more lines after the first Ascendancy.
    row.additionalInfo = &UiKit::MakeSteadyText(info, "AdditionalInfo", data.creates ? 8 : 5, UiKit::SmallSize);
    row.upgradesMathBaseProduction = &UiKit::MakeText(info, "UpgradesMath", "", UiKit::SmallSize);
    row.lore = &UiKit::MakeNote(info, authored.lore, "Lore");
    // Hidden once its texts exist; the row keeps the panel, the expander and its arrow so that the
    // fold-out can be opened later.
    info.SetActive(false);

    // Both name fields point at the same text object, so a change made through one is visible
    // through the other.
    row.buildingName = &name;
    row.buildingNameAnimator = &name;
    row.owned = &owned;
    row.infoExpander = &expander;
    row.infoExpanderImage = arrow;
    row.expandedInfo = &info;
    return row;
}

template <class Tier>
void AddBuilding(SceneContext& context, GameObject& list, FoundationOfProgressProductionManager& production)
{
    const std::string tier(Tier::Row.name);
    Tier& building = context.LogicObject("Foundation." + tier).AddComponent<Tier>();
    building.buildingData = &Authored<BuildingData>(tier);
    building.buildingUnlockKey = Authored<BuildingRowData>(tier).buildingUnlockKey;
    building.buildingReferences = &BuildRow(context, list, tier);
    // Writes through the member pointer, so each tier's table row needs its own slot: two tiers
    // sharing one would leave only the later building reachable from the manager.
    production.*Tier::Row.slot = &building;
}

// The rows in table order, bottom tier first.
template <std::size_t... Index>
void AddBuildings(SceneContext& context, GameObject& list, FoundationOfProgressProductionManager& production,
                  std::index_sequence<Index...>)
{
    (AddBuilding<std::tuple_element_t<Index, FoundationTierClasses>>(context, list, production), ...);
}

// Puts two independent switches in one card. Each behaviour component holds its button and that
// button's label; the autobuyer's component sits on the row around its button, the hider's on the
// button itself.
void BuildControls(SceneContext& context, GameObject& panel)
{
    UiKit::Card card = UiKit::MakeCard(panel, "Controls", "Foundation of Progress");
    context.RegisterId("Foundation.Controls", *card.root);

    GameObject& autoBuy = UiKit::MakeRow(*card.body, "AutoBuy", UiKit::ButtonHeight, UiKit::Spacing);
    Engine::Text& caption = UiKit::MakeText(autoBuy, "Caption", "Automatic buying", UiKit::BodySize);
    UiKit::Size(caption.GetGameObject(), 0, -1, 1);
    Engine::Button& autoBuyButton = UiKit::MakeButton(autoBuy, "Switch", "Active", 300, UiKit::ButtonHeight);
    auto& toggle = autoBuy.AddComponent<FoundationAutobuyerToggle>();
    toggle.autobuyerButton = &autoBuyButton;
    toggle.autobuyerButtonText = &UiKit::LabelOf(autoBuyButton);

    Engine::Button& hide =
        UiKit::MakeButton(*card.body, "HideAutomated", "Automated Buildings | Shown", -1, UiKit::ButtonHeight);
    auto& hider = hide.GetGameObject().AddComponent<UI::AutomatedBuildingHider>();
    hider.hiderButton = &hide;
    hider.hiderButtonText = &UiKit::LabelOf(hide);
}

// Lays out a caption, a threshold text and a line with slider and switch, then hands the controls
// to one component on the root. The threshold text starts empty and is reached through
// autoPrestigeValueText. BuildResets does not use the returned component.
Prestige::AutoPrestigeSlider& BuildAutoPrestige(SceneContext& context, GameObject& parent)
{
    GameObject& root = UiKit::MakeColumn(parent, "AutoPrestige", 8);
    context.RegisterId("Foundation.AutoPrestige", root);
    UiKit::MakeText(root, "Caption", "<b>Automatic Resurgence</b>", UiKit::BodySize);
    Engine::Text& value = UiKit::MakeText(root, "Threshold", "", UiKit::SmallSize);
    GameObject& line = UiKit::MakeRow(root, "Controls", UiKit::ButtonHeight, UiKit::Spacing);
    Engine::Slider& slider = Engine::UiFactory::CreateSlider(line, "Slider");
    UiKit::Size(slider.GetGameObject(), 0, 54, 1);
    Engine::Button& toggle = UiKit::MakeButton(line, "Switch", "Off", 180, UiKit::ButtonHeight);

    auto& component = root.AddComponent<Prestige::AutoPrestigeSlider>();
    component.autoPrestigeSlider = &slider;
    component.autoPrestigeValueText = &value;
    component.autoPrestigeToggle = &toggle;
    component.autoPrestigeToggleText = &UiKit::LabelOf(toggle);
    return component;
}

// Makes one shop line from the ResurgenceUnlockData asset called entryName and returns its
// component, which the caller stores in the manager. An unknown name throws from Authored before
// anything is added to the list.
ResurgenceUnlockReferences& BuildEntry(GameObject& list, const std::string& entryName)
{
    const ResurgenceUnlockData& authored = Authored<ResurgenceUnlockData>(entryName);
    GameObject& root = UiKit::MakeRow(list, "Entry " + entryName, -1, UiKit::Spacing, {16, 16, 12, 12});
    UiKit::AddBackground(root, UiKit::Bar);
    root.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    Engine::Text& text = UiKit::MakeText(root, "Text", authored.upgradeText, UiKit::SmallSize);
    UiKit::Size(text.GetGameObject(), 0, -1, 1);
    Engine::Button& button =
        UiKit::MakeButton(root, "Unlock", "", UiKit::BuyButtonWidth, UiKit::ButtonHeight, UiKit::SmallSize);

    auto& entry = root.AddComponent<ResurgenceUnlockReferences>();
    entry.upgradeText = &text;
    entry.unlockButton = &button;
    entry.unlockButtonText = &UiKit::LabelOf(button);
    entry.cost = authored.cost;
    return entry;
}

// Fills in the widget pointers of the manager and the panel pointers of the activator, so both
// must exist already. In each card the part handed to the activator is a column of its own: hiding
// the shop or the Continuum details leaves the info text and the reset button in place.
void BuildResets(SceneContext& context, GameObject& panel, Prestige::PrestigeManager& manager,
                 Prestige::BuildingActivator& activator)
{
    UiKit::Card resurgence = UiKit::MakeCard(panel, "Resurgence", "Resurgence");
    context.RegisterId("Foundation.ResurgencePanel", *resurgence.root);
    UiKit::MakeNote(*resurgence.body,
                    "Start the run over from one Star Cradle for Resurgence Energy. Each unit of unspent energy "
                    "raises all Foundation production and creation by 1%.");
    manager.resurgenceInfoText = &UiKit::MakeSteadyText(*resurgence.body, "Info", 3, UiKit::SmallSize);
    manager.resurgenceMultiplierText = &UiKit::MakeSteadyText(*resurgence.body, "Multiplier", 1, UiKit::SmallSize);
    manager.resurgenceButton = &UiKit::MakeButton(*resurgence.body, "ResurgenceButton", "Resurgence", -1);
    BuildAutoPrestige(context, *resurgence.body);

    GameObject& shop = UiKit::MakeColumn(*resurgence.body, "Shop", 8);
    context.RegisterId("Foundation.ResurgenceShop", shop);
    UiKit::MakeText(shop, "Caption", "<b>Resurgence Energy</b>", UiKit::BodySize);
    // The row's name serves as asset name and as part of the object name, and row.entry picks the
    // manager field. A new table row therefore needs a ResurgenceUnlockData asset of the same
    // name, or building the screen throws.
    for (const Prestige::ResurgenceEntryRow& row : Prestige::ResurgenceEntries)
        manager.*row.entry = &BuildEntry(shop, std::string(row.name));
    // The entries appear after the first Resurgence (or once a run is well past the first unit).
    activator.prestigePanel = &shop;

    UiKit::Card ascendancy = UiKit::MakeCard(panel, "Ascendancy", "Ascendancy");
    context.RegisterId("Foundation.AscendancyPanel", *ascendancy.root);
    UiKit::MakeNote(*ascendancy.body,
                    "Trade the Temporal Shards held for Continuum Shards. Resurgence Energy and the run start over; "
                    "Continuum Shards raise production for good and speed up the Realm of Research.");
    manager.ascendancyInfoText = &UiKit::MakeSteadyText(*ascendancy.body, "Info", 3, UiKit::SmallSize);
    manager.ascendancyButton = &UiKit::MakeButton(*ascendancy.body, "AscendancyButton", "Ascend", -1);
    GameObject& details = UiKit::MakeColumn(*ascendancy.body, "ContinuumDetails", 8);
    context.RegisterId("Foundation.ContinuumDetails", details);
    manager.ascendancyExponentText = &UiKit::MakeSteadyText(details, "ContinuumMultiplier", 1, UiKit::SmallSize);
    manager.realmOfResearchText = &UiKit::MakeSteadyText(details, "RealmOfResearchMultiplier", 1, UiKit::SmallSize);
    // The Continuum values mean something only after the first Ascendancy. The activator gets nothing else: it
    // re-applies its flags every 0.1 s, and the one it has for the top buildings never becomes true.
    activator.ascendancyPanel = &details;
}

} // namespace

void BuildFoundationScreen(SceneContext& context)
{
    GameObject& panel = context.Panel(SceneContext::Tab::FoundationOfProduction);
    BuildControls(context, panel);

    // The reset manager's object comes first, so among equal priorities it starts before the buildings draw.
    auto& manager = context.LogicObject("Foundation.PrestigeManager").AddComponent<Prestige::PrestigeManager>();
    // BuildResets gives this component its two panels at the end, so they are not yet assigned
    // while the buildings are made.
    auto& activator = context.LogicObject("Foundation.BuildingActivator").AddComponent<Prestige::BuildingActivator>();
    auto& production =
        context.LogicObject("Foundation.Production").AddComponent<FoundationOfProgressProductionManager>();

    UiKit::Foldout buildings = UiKit::MakeFoldout(panel, "Buildings", "Buildings");
    context.RegisterId("Foundation.Buildings", *buildings.root);
    UiKit::AddFoldoutBehaviour<UI::BuildingFoldout>(buildings);

    GameObject& list = *buildings.content;
    // Count picks how many entries of FoundationTierClasses are built, from index 0 up. Were it
    // larger than the tuple, tuple_element_t would fail to compile; were it smaller, the last
    // tiers would be skipped without any message.
    AddBuildings(context, list, production, std::make_index_sequence<FoundationTierTable::Count>());

    // Comes last so that the reset cards stand below the buildings fold-out in the panel.
    BuildResets(context, panel, manager, activator);
}

} // namespace Corvanta
