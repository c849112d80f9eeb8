/*
 * Builds the minigame's panel beside the layer panels and connects it to a bot manager, a tinker
 * component and a production driver. The loaded content sets those three up first; then the
 * header, the bots card, five building rows and the upgrade cards are built, and their widgets and
 * controllers are handed over. The play button on the archives screen hides that tab's views and
 * shows this panel, and the close button leaves through the tab switcher. The archives screen must
 * be built before this one, since its play button is looked up by id.
 */
#include "scene/MinigameScreen.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "scene/UpgradeCard.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBotManager.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrBuildingController.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrContent.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrFacilityReferences.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrFoldoutManager.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrProductionManager.h"
#include "src/ChronicleArchivesNamespace/Quorvane/Tinker.h"
#include "src/LayerSwitcher.h"
#include "src/LayerTabTable.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace Corvanta
{

using Engine::GameObject;
using Engine::TextAnchor;
using namespace ChronicleArchivesNamespace::Quorvane;
using QvrScriptables::QvrBuildingData;
using QvrScriptables::QvrMinigameData;

namespace
{

constexpr float BarHeight = 36;

// One building's row: its name, owned count and info expander, the production and cost lines beside the buy
// button, and the closed info panel with its lore.
QvrFacilityReferences& BuildRow(SceneContext& context, GameObject& list, const QvrBuildingData& data)
{
    GameObject& root = UiKit::MakeColumn(list, "Row " + data.Name(), UiKit::LineSpacing,
                                         {UiKit::Padding, UiKit::Padding, 16, UiKit::Padding});
    UiKit::AddBackground(root, UiKit::Bar);
    // Ids and object names use Name() while the heading shows BuildingName, so the shown wording
    // can change without breaking a lookup.
    context.RegisterId("Minigame.Row." + data.Name(), root);
    auto& row = root.AddComponent<QvrFacilityReferences>();

    GameObject& header = UiKit::MakeRow(root, "Header", UiKit::InfoButtonSize, UiKit::Spacing);
    Engine::Text& name = UiKit::MakeText(header, "Name", data.BuildingName, UiKit::HeadingSize);
    UiKit::Size(name.GetGameObject(), 0, -1, 1);
    row.owned = &UiKit::MakeSteadyText(header, "Owned", 1, UiKit::BodySize, UiKit::OwnedWidth, TextAnchor::MiddleRight);
    // MakeArrowButton fills this pointer in through its reference parameter, so it is copied to
    // the row only after the call.
    Engine::Image* arrow = nullptr;
    row.infoExpander = &UiKit::MakeArrowButton(header, "InfoExpander", arrow);
    row.infoExpanderImage = arrow;

    GameObject& body = UiKit::MakeRow(root, "Body", -1, UiKit::Spacing);
    // The text column and the buy button keep their own heights; forced expansion would stretch
    // the shorter of the two to the height of the row.
    body.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject& lines = UiKit::MakeColumn(body, "Lines", UiKit::LineSpacing);
    UiKit::Size(lines, 0, -1, 1);
    row.production = &UiKit::MakeSteadyText(lines, "Production", 1, UiKit::SmallSize);
    row.cost = &UiKit::MakeSteadyText(lines, "Cost", 1, UiKit::SmallSize);
    Engine::Button& buy =
        UiKit::MakeButton(body, "BuyButton", "Buy (1)", UiKit::BuyButtonWidth, UiKit::ButtonHeight, UiKit::SmallSize);
    row.buyButton = &buy;
    row.buyButtonText = &UiKit::LabelOf(buy);

    GameObject& info = UiKit::MakeColumn(root, "ExpandedInfo", 12, {0, 0, 12, 0});
    row.lore = &UiKit::MakeNote(info, data.lore, "Lore");
    info.SetActive(false);
    row.expandedInfo = &info;
    row.Name = &name;
    row.NameAnimator = &name;
    return row;
}

// Looks up a building's asset by role and returns the loaded object itself, not a copy. The
// controllers are given its address, so the content has to stay loaded as long as they use it.
QvrBuildingData& Authored(std::string_view role)
{
    if (QvrBuildingData* data = QvrContent::LoadedBuilding(role))
        return *data;
    // Content is checked when it loads, so a missing asset here is a programming fault.
    throw std::logic_error("minigame content has no building " + std::string(role));
}

// The top of the panel: the title and the way back to the archives.
void BuildHeader(SceneContext& context, GameObject& panel)
{
    GameObject& header = UiKit::MakeRow(panel, "Header", UiKit::ButtonHeight, UiKit::Spacing);
    Engine::Text& title = UiKit::MakeText(header, "Title", "<b>Quorvane</b>", UiKit::TitleSize);
    UiKit::Size(title.GetGameObject(), 0, -1, 1);
    Engine::Button& close = UiKit::MakeButton(header, "QvrCloseButton", "Archives", 280);
    context.RegisterId("Minigame.Close", close.GetGameObject());
    // The listener captures the switcher's pointer and not the context, because the context is a
    // local of BuildGameScene and is gone by the time of a click.
    LayerSwitcher* switcher = context.layerSwitcher;
    close.onClick.AddPersistentListener([switcher] { switcher->SetTab(SceneContext::Tab::ChronicleArchives, false); });
}

void BuildBots(SceneContext& context, GameObject& panel, QvrBotManager& bots, Tinker& tinker)
{
    UiKit::Card card = UiKit::MakeCard(panel, "Bots", "Bots");
    context.RegisterId("Minigame.Bots", *card.root);
    GameObject& info = UiKit::MakeRow(*card.body, "Info", -1, UiKit::Spacing);
    bots.leftInfoString = &UiKit::MakeSteadyText(info, "Left", 2, UiKit::SmallSize);
    bots.rightInfoString = &UiKit::MakeSteadyText(info, "Right", 2, UiKit::SmallSize);

    bots.infinityProgressBar = &UiKit::MakeBar(*card.body, "InfinityBar", BarHeight, UiKit::Green, UiKit::Bar, 12);
    bots.infinityProgressText = &UiKit::MakeSteadyText(*card.body, "InfinityProgress", 1, UiKit::SmallSize);
    bots.meaningOfLifeText = &UiKit::MakeSteadyText(*card.body, "MeaningOfLife", 1, UiKit::BodySize);

    GameObject& tinkerRow = UiKit::MakeRow(*card.body, "Tinker", UiKit::ButtonHeight, UiKit::Spacing);
    Engine::Button& button = UiKit::MakeButton(tinkerRow, "TinkerButton", "Tinker", 260);
    context.RegisterId("Minigame.Tinker", button.GetGameObject());
    GameObject& progress = UiKit::MakeColumn(tinkerRow, "Progress", 4);
    UiKit::Size(progress, 0, -1, 1);
    tinker.tinkerButton = &button;
    tinker.progressBar = &UiKit::MakeBar(progress, "TinkerBar", BarHeight, UiKit::Orange, UiKit::Bar, 12);
    tinker.progressText = &UiKit::MakeSteadyText(progress, "TinkerText", 1, UiKit::SmallSize);

    // "Workers 50%" on the left and "50% Scientists" on the right, over the slider between them.
    GameObject& shares = UiKit::MakeRow(*card.body, "Shares", 48, UiKit::Spacing);
    // The two words are fixed labels; the manager gets only the texts between them, so it can
    // rewrite the shares without touching the wording.
    Engine::Text& workersLabel =
        UiKit::MakeText(shares, "WorkersLabel", "Workers", UiKit::SmallSize, TextAnchor::MiddleLeft, UiKit::Muted);
    UiKit::Size(workersLabel.GetGameObject(), 130, -1);
    bots.workerDistributionString = &UiKit::MakeSteadyText(shares, "WorkerShare", 1, UiKit::SmallSize);
    bots.scienceDistributionString =
        &UiKit::MakeSteadyText(shares, "ScienceShare", 1, UiKit::SmallSize, -1, TextAnchor::UpperRight);
    Engine::Text& scientistsLabel = UiKit::MakeText(shares, "ScientistsLabel", "Scientists", UiKit::SmallSize,
                                                    TextAnchor::MiddleRight, UiKit::Muted);
    UiKit::Size(scientistsLabel.GetGameObject(), 160, -1);
    Engine::Slider& slider = Engine::UiFactory::CreateSlider(*card.body, "BotDistribution");
    UiKit::Size(slider.GetGameObject(), -1, 54);
    context.RegisterId("Minigame.Distribution", slider.GetGameObject());
    bots.distributionSlider = &slider;
}

} // namespace

void BuildMinigameScreen(SceneContext& context)
{
    // Checked before any object is made, so a failure here leaves no half-built panel behind.
    const QvrMinigameData* values = QvrContent::LoadedMinigame();
    if (!values)
        throw std::logic_error("minigame content is not loaded");

    // Beside the layer panels, so the tab switch hides it with them; the play button opens it.
    GameObject& archives = context.Panel(SceneContext::Tab::ChronicleArchives);
    // The archives panel's parent is the scroll view's content, so this column scrolls in the same
    // view as the realm panels.
    GameObject& panel = UiKit::MakeColumn(*archives.Parent(), "QvrTab", UiKit::Spacing);
    context.RegisterId("Minigame.Panel", panel);
    // Entered in toDisable directly and not through AddLayerView, which would also list the panel
    // among a tab's own objects and so have it shown whenever that tab opens.
    context.layerSwitcher->toDisable.push_back(&panel);
    panel.SetActive(false);

    auto& bots = context.LogicObject("Minigame.BotManager").AddComponent<QvrBotManager>();
    bots.tags = values->botManagerTags;
    bots.UpgradableStats = values->botManagerStats;
    bots.secretReveals = values->secretReveals;
    auto& tinker = context.LogicObject("Minigame.Tinker").AddComponent<Tinker>();
    tinker._duration = values->tinkerDuration;
    // Created last of the three because it points at the other two.
    auto& driver = context.LogicObject("Minigame.Production").AddComponent<QvrProductionManager>();
    driver.tags = values->productionManagerTags;
    driver.UpgradableStats = values->productionManagerStats;
    driver.layerSwitcher = context.layerSwitcher;
    driver.BotManager = &bots;
    driver.Tinker = &tinker;
    driver.QvrTab = &panel;

    BuildHeader(context, panel);
    BuildBots(context, panel, bots, tinker);

    auto& foldouts = context.LogicObject("Minigame.Foldouts").AddComponent<QvrFoldoutManager>();
    UiKit::Foldout workers = UiKit::MakeFoldout(panel, "Workers", "Workers");
    context.RegisterId("Minigame.Workers", *workers.root);
    foldouts.workerFoldoutButton = workers.header;
    foldouts.workerFoldoutPanel = workers.content;
    foldouts.workerExpandedImage = workers.arrow;
    bots.workerInfoString = &UiKit::MakeSteadyText(*workers.content, "WorkerInfo", 1, UiKit::SmallSize);
    // Entry i belongs to QvrContent::BuildingRoles[i], so both lists must keep the same order: i =
    // 3 loads the fourth role and stores its controller in driver.DataCenter. Swapping two entries
    // here would still compile and would put the buildings in each other's fields. The roles need
    // at least as many entries as this array.
    const std::array<Engine::Ref<QvrBuildingController>*, 5> fields = {
        &driver.AssemblyLine, &driver.AiManager, &driver.Server, &driver.DataCenter, &driver.Planet};
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        QvrBuildingData& data = Authored(QvrContent::BuildingRoles[i]);
        auto& building = context.LogicObject("Minigame." + data.Name()).AddComponent<QvrBuildingController>();
        building.buildingData = &data;
        building.producesBots = data.producesBots;
        building.facilityReferences = &BuildRow(context, *workers.content, data);
        *fields[i] = &building;
    }

    UiKit::Foldout science = UiKit::MakeFoldout(panel, "Scientists", "Scientists");
    context.RegisterId("Minigame.Scientists", *science.root);
    foldouts.scienceFoldoutButton = science.header;
    foldouts.scienceFoldoutPanel = science.content;
    foldouts.scienceExpandedImage = science.arrow;
    bots.scienceInfoString = &UiKit::MakeSteadyText(*science.content, "ScienceInfo", 1, UiKit::SmallSize);
    for (const std::string& guid : values->QvrUpgrades)
    {
        // The driver and the card are given the same upgrade pointer, so both work on one object.
        UpgradeSystem::UpgradeSo* upgrade = &UpgradeCard::Sold(guid);
        driver.QvrUpgrades.push_back(upgrade);
        UpgradeCard::Options options;
        // An infinity takes a maxed upgrade back to 0, so its card keeps refreshing and is never hidden.
        options.continueInvoke = true;
        options.dontHideMaxed = true;
        UpgradeSystem::UpgradeReferences& card = UpgradeCard::Build(*science.content, upgrade, options);
        context.RegisterId(UpgradeCard::CardId(guid), card.GetGameObject());
        // Cards are added in the order of QvrUpgrades, not of the automatic list: with upgrades A,
        // B, C and an automatic list of C, A, the driver gets the card of A and then that of C. An
        // automatic entry that matches no upgrade adds nothing, and one listed twice adds its card
        // twice.
        for (const std::string& automatic : values->autoPurchasedUpgrades)
            if (automatic == guid)
                driver.autoPurchasedUpgrades.emplace_back(&card);
    }

    // The archives' play button opens the panel over the archive tab's own views.
    GameObject* play = &context.Require("Archives.PlayButton");
    // Copied into locals for the same reason as in BuildHeader: the click comes after the context
    // is gone.
    LayerSwitcher* switcher = context.layerSwitcher;
    GameObject* minigame = &panel;
    play->GetComponent<Engine::Button>()->onClick.AddPersistentListener(
        [switcher, minigame]
        {
            // The list is read at the click, so archive views added after this function ran are
            // hidden too. The plain arrow binds tighter than ->*, so the row's member pointer is
            // fetched first and then applied to the switcher. Of can return null for a tab without
            // a row, but adding the archives panel in BuildFrame would already have thrown in that
            // case.
            for (const auto& view : switcher->*LayerTabTable::Of(SceneContext::Tab::ChronicleArchives)->objects)
                if (GameObject* object = view.Get())
                    object->SetActive(false);
            // No tab is switched here: the archives stay the current tab, and the next switch
            // hides the panel through toDisable.
            minigame->SetActive(true);
        });
}

} // namespace Corvanta
