/*
 * Assembles the research tab in one pass: widgets go under the tab's panel, while most of the
 * components that drive them sit on the logic root and hold references to those widgets.
 * Researchers come first, each tied to its authored asset, its row and its slot in the production
 * manager. The upgrade card follows: the authored layout decides its sub-panels, categories and
 * cards, and the same loops fill the lists of the dropdown and the category setter. The last step
 * scans the scene for buildings, so it picks up only those that already exist when this screen is
 * built.
 */
#include "scene/ResearchScreen.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/TreeShown.h"
#include "scene/UiKit.h"
#include "scene/UpgradeCard.h"
#include "src/FoundationOfProgressNameSpace/Building.h"
#include "src/FoundationOfProgressNameSpace/BuildingReferences.h"
#include "src/FoundationOfProgressNameSpace/CelestialFoundry.h"
#include "src/FoundationOfProgressNameSpace/EternityBeacon.h"
#include "src/FoundationOfProgressNameSpace/GalacticNexus.h"
#include "src/FoundationOfProgressNameSpace/InfinityCrucible.h"
#include "src/FoundationOfProgressNameSpace/NebulaGenerator.h"
#include "src/FoundationOfProgressNameSpace/NovaSpire.h"
#include "src/FoundationOfProgressNameSpace/SingularityLoom.h"
#include "src/FoundationOfProgressNameSpace/StarCradle.h"
#include "src/RealmOfResearchNamespace/FopConsumptionManager.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchProductionManager.h"
#include "src/RealmOfResearchNamespace/ResearchContent.h"
#include "src/RealmOfResearchNamespace/ResearchTierClasses.h"
#include "src/RealmOfResearchNamespace/UI/CategorySetter.h"
#include "src/RealmOfResearchNamespace/UI/MaxedResearchHider.h"
#include "src/RealmOfResearchNamespace/UI/ResearchBuildingFoldout.h"
#include "src/RealmOfResearchNamespace/UI/ResearchDropdown.h"
#include "src/RealmOfResearchNamespace/UI/ResetDropdownOptions.h"
#include "src/RealmOfResearchNamespace/UI/UpgradeEnabledSetter.h"
#include "src/RealmOfResearchNamespace/Upgrades/ForUpgrade.h"
#include "src/RealmOfResearchNamespace/Upgrades/ForUpgradeManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/GenericFoldout.h"

namespace Corvanta
{

using Engine::GameObject;
using Engine::TextAnchor;
using FoundationOfProgressNameSpace::BuildingReferences;
using namespace RealmOfResearchNamespace;
using ResearchScriptables::ResearchData;
using ResearchScriptables::ResearchPanelData;

namespace
{

constexpr float MaxedButtonWidth = 420;

// Turns a lookup that may give null into a reference, so callers can keep the asset's address
// without a check. AddResearcher stores that address, so the loaded content must outlive the
// researchers.
ResearchData& Authored(std::string_view tier)
{
    if (ResearchData* data = ResearchContent::LoadedResearcher(tier))
        return *data;
    // Content is checked when it loads, so a missing asset here is a programming fault.
    throw std::logic_error("research content has no asset " + std::string(tier));
}

// Its face and the tint of its arrow, for the header of a fold-out on the research tab.
void DarkenContent(const UiKit::Foldout& foldout)
{
    // A fold-out whose content has no Image keeps its look; the tint is skipped rather than
    // treated as an error.
    if (Engine::Image* face = foldout.content->GetComponent<Engine::Image>())
        face->SetColor(UiKit::Bar);
}

// One tier's row: the name and the owned count, then the rate and the consumption text beside the buy button and
// its cost line. The producing tier is never bought: its row has no button and no cost.
BuildingReferences& BuildRow(GameObject& list, const ResearchData& data)
{
    GameObject& root = UiKit::MakeColumn(list, "Row " + data.Name(), UiKit::LineSpacing,
                                         {UiKit::Padding, UiKit::Padding, 16, UiKit::Padding});
    UiKit::AddBackground(root, UiKit::CardFace);
    // The references component sits on the row's root, so its GetGameObject() is the whole row.
    // AddResearcher relies on this when it registers the row to be shown or hidden as one piece.
    auto& row = root.AddComponent<BuildingReferences>();

    GameObject& header = UiKit::MakeRow(root, "Header", 60, UiKit::Spacing);
    Engine::Text& name = UiKit::MakeText(header, "Name", data.researcherName, UiKit::HeadingSize);
    // The name takes the width that is left over, while the owned count keeps a fixed width, so
    // the counts line up from row to row.
    UiKit::Size(name.GetGameObject(), 0, -1, 1);
    Engine::Text& owned = UiKit::MakeText(header, "Owned", "", UiKit::BodySize, TextAnchor::MiddleRight);
    UiKit::Size(owned.GetGameObject(), UiKit::OwnedWidth, -1);

    GameObject& body = UiKit::MakeRow(root, "Body", -1, UiKit::Spacing);
    // With forced expansion the button would be stretched to the height of the text lines beside
    // it. MakeRow has to supply the layout group, since the pointer is used directly.
    body.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject& lines = UiKit::MakeColumn(body, "Lines", UiKit::LineSpacing);
    UiKit::Size(lines, 0, -1, 1);
    row.production = &UiKit::MakeText(lines, "Production", "", UiKit::SmallSize);
    row.extraInfoUnderCost = &UiKit::MakeText(lines, "Consumption", "", UiKit::SmallSize);
    row.extraInfoUnderCostActive = true;
    // When creates is unset, cost, buyButton and buyButtonText keep the values the component was
    // constructed with, so code that reads a row must allow for rows without them.
    if (data.creates)
    {
        row.cost = &UiKit::MakeText(lines, "Cost", "", UiKit::SmallSize);
        Engine::Button& buy = UiKit::MakeButton(body, "BuyButton", "Buy (-1)", UiKit::BuyButtonWidth,
                                                UiKit::ButtonHeight, UiKit::SmallSize);
        row.buyButton = &buy;
        row.buyButtonText = &UiKit::LabelOf(buy);
    }
    // The name and its animator are the same text object, so a change made through one reference
    // shows through the other.
    row.buildingName = &name;
    row.buildingNameAnimator = &name;
    row.owned = &owned;
    return row;
}

// Tier is a class whose static Row supplies the asset name, the researcher type and a pointer to
// the production manager's member for that tier. One function can so wire each tier with its exact
// type. Row.name must match a loaded asset, otherwise Authored throws and the build stops.
template <class Tier>
void AddResearcher(SceneContext& context, const TreeShown& shown, GameObject& list, FopConsumptionManager& drain,
                   RealmOfResearchProductionManager& production)
{
    const std::string_view tier = Tier::Row.name;
    ResearchData& data = Authored(tier);
    // The tier's name is the stem of both ids: a tier named "X" gets the logic object "Research.X"
    // and the row id "Research.Row.X". Renaming a tier therefore changes its ids as well.
    Tier& researcher = context.LogicObject("Research." + std::string(tier)).AddComponent<Tier>();
    researcher.buildingData = &data;
    researcher.researcherType = Tier::Row.type;
    researcher.fopConsumptionManager = &drain;
    BuildingReferences& row = BuildRow(list, data);
    researcher.buildingReferences = &row;
    shown.Register(context, "Research.Row." + std::string(tier), row.GetGameObject());
    // The member access Tier::Row.slot is evaluated before the .* operator, so this assigns to
    // whichever manager member the tier's row points at.
    production.*Tier::Row.slot = &researcher;
}

// The rows in table order, bottom tier first.
template <std::size_t... Index>
void AddResearchers(SceneContext& context, const TreeShown& shown, GameObject& list, FopConsumptionManager& drain,
                    RealmOfResearchProductionManager& production, std::index_sequence<Index...>)
{
    (AddResearcher<std::tuple_element_t<Index, ResearchTierClasses>>(context, shown, list, drain, production), ...);
}

// The two managers are created before the rows, because each researcher stores a pointer to the
// drain and enters itself in the production manager while it is being added.
void BuildResearchers(SceneContext& context, const TreeShown& shown, GameObject& panel)
{
    auto& drain = context.LogicObject("Research.Consumption").AddComponent<FopConsumptionManager>();
    auto& production = context.LogicObject("Research.Production").AddComponent<RealmOfResearchProductionManager>();
    production.FopConsumptionManager = &drain;

    UiKit::Foldout foldout = UiKit::MakeFoldout(panel, "ResearchBuildings", "Research Buildings");
    DarkenContent(foldout);
    context.RegisterId("Research.Buildings", *foldout.root);
    UiKit::AddFoldoutBehaviour<UI::ResearchBuildingFoldout>(foldout);

    GameObject& list = *foldout.content;
    // The sequence 0 to Count - 1 is expanded by a comma fold, which runs strictly left to right,
    // so rows are created in index order. Count has to agree with the tuple of tier classes: a
    // larger one does not compile, a smaller one leaves the last tiers out.
    AddResearchers(context, shown, list, drain, production, std::make_index_sequence<ResearchTierTable::Count>());
}

// One category: a fold-out of cards, some behind wrappers the unlock tree shows. Returns the category's card list.
UI::CategorySetter::CardList BuildCategory(SceneContext& context, const TreeShown& shown, GameObject& subPanel,
                                           const ResearchPanelData::Category& authored, UI::CategorySetter& setter,
                                           Engine::Ref<GameObject>& expander)
{
    UiKit::Foldout foldout = UiKit::MakeFoldout(subPanel, "Category " + authored.name, authored.name);
    DarkenContent(foldout);
    context.RegisterId(authored.id, *foldout.root);
    // This writes through to the category setter's own expander member, which the caller picked by
    // index.
    expander = foldout.root;

    // The player's open categories come back with the save; a category never opened starts folded.
    auto& remembered = foldout.root->AddComponent<Utilities::GenericFoldout>();
    // The guid is authored separately from the name and the scene id, so renaming a category
    // leaves the identity of its fold-out unchanged.
    remembered.guid = authored.foldoutGuid;
    remembered.foldoutButton = foldout.header;
    remembered.foldoutPanel = foldout.content;
    remembered.indicatorImage = foldout.arrow;
    // Opening or closing a category is one of the controls that re-evaluate which categories are maxed out.
    GameObject* content = foldout.content;
    // The listener holds the setter by reference, so the setter has to live as long as this header
    // can be clicked.
    foldout.header->onClick.AddPersistentListener([&setter] { setter.UpdateExpanders(); });

    UI::CategorySetter::CardList cards;
    // The list is an optional, and this makes it present but empty. A category without cards thus
    // differs from an unused slot, and the emplace_back calls below have a list to work on.
    cards.emplace();
    // One wrapper per lock id within this category, created when the first card needs it. Cards
    // with the locks A, B, A end up as wrapper A holding two cards, followed by wrapper B, so a
    // later card can move up to join its group. Cards without a lock go straight into the content.
    std::map<std::string, GameObject*> locks;
    for (const ResearchPanelData::Card& authoredCard : authored.cards)
    {
        GameObject* parent = content;
        if (!authoredCard.lock.empty())
        {
            // A reference to the map's slot: operator[] inserts a null pointer for a new id, and
            // assigning through the reference stores the wrapper for the next card with the same
            // lock.
            GameObject*& lock = locks[authoredCard.lock];
            if (!lock)
            {
                lock = &UiKit::MakeColumn(*content, "Lock " + authoredCard.lock, UiKit::Spacing);
                shown.Register(context, authoredCard.lock, *lock);
            }
            parent = lock;
        }
        UpgradeSystem::UpgradeSo* upgrade = &UpgradeCard::Sold(authoredCard.guid);
        UpgradeCard::Options options;
        options.updateTimeScale = UpgradeCard::ChangesTimeScale(*upgrade);
        UpgradeSystem::UpgradeReferences& card = UpgradeCard::Build(*parent, upgrade, options);
        context.RegisterId(UpgradeCard::CardId(upgrade->guid), card.GetGameObject());
        // Locked and unlocked cards share this one list, in authored order, whatever parent they
        // were placed under.
        cards->emplace_back(&card);
    }
    return cards;
}

// Builds the controls first, then the logic components, then the sub-panels, because the loops
// below append to the dropdown component and hand the setter to each category's listener.
void BuildUpgrades(SceneContext& context, const TreeShown& shown, GameObject& panel)
{
    // Checked before any widget is made, so missing content does not leave a half-built card on
    // the panel.
    const ResearchPanelData* layout = ResearchContent::LoadedPanel();
    if (!layout)
        throw std::logic_error("research content is not loaded");

    UiKit::Card card = UiKit::MakeCard(panel, "ResearchUpgrades", "Research Upgrades");
    context.RegisterId("Research.Upgrades", *card.root);

    GameObject& controls = UiKit::MakeRow(*card.body, "Controls", UiKit::ButtonHeight, UiKit::Spacing);
    // Starts without options; their texts come from the getters created below, one for each
    // sub-panel.
    Engine::Dropdown& widget = Engine::UiFactory::CreateDropdown(controls, "Dropdown", {});
    UiKit::Size(widget.GetGameObject(), 0, UiKit::ButtonHeight, 1);
    if (Engine::Text* caption = widget.CaptionText())
        caption->SetFontSize(UiKit::BodySize);
    context.RegisterId("Research.Dropdown", widget.GetGameObject());
    // The label starts empty, and the hider receives both the button and its label.
    Engine::Button& maxed =
        UiKit::MakeButton(controls, "MaxedButton", "", MaxedButtonWidth, UiKit::ButtonHeight, UiKit::SmallSize);
    context.RegisterId("Research.MaxedButton", maxed.GetGameObject());
    auto& hider = card.root->AddComponent<UI::MaxedResearchHider>();
    hider.hiderButton = &maxed;
    hider.hiderButtonText = &UiKit::LabelOf(maxed);

    // On the logic root: its start-up routine must outlive the tab switch that hides the panel in the first frame.
    auto& dropdown = context.LogicObject("Research.Dropdown").AddComponent<UI::ResearchDropdown>();
    dropdown.dropdown = &widget;
    // The getters are never drawn: only their own flags count, and their names are the options' texts.
    GameObject& getters = context.scene.CreateObject<Engine::RectTransform>("Getters", card.root);
    getters.SetActive(false);

    auto& setter = context.LogicObject("Research.Categories").AddComponent<UI::CategorySetter>();
    // Maps a running index to the setter's numbered members: index 0 is expander1 with
    // expander1References, index 8 is expander9 with expander9References. Both arrays must keep
    // the same order, or a category's fold-out would be paired with another category's cards.
    const std::array<Engine::Ref<GameObject>*, ResearchPanelData::MaxCategories> expanders = {
        &setter.expander1, &setter.expander2, &setter.expander3, &setter.expander4, &setter.expander5,
        &setter.expander6, &setter.expander7, &setter.expander8, &setter.expander9};
    const std::array<UI::CategorySetter::CardList*, ResearchPanelData::MaxCategories> lists = {
        &setter.expander1References, &setter.expander2References, &setter.expander3References,
        &setter.expander4References, &setter.expander5References, &setter.expander6References,
        &setter.expander7References, &setter.expander8References, &setter.expander9References};
    // Runs on across sub-panels and is not reset for each. If the first sub-panel has two
    // categories, the second one's first category has index 2 and lands in expander3. The content
    // must therefore stay within MaxCategories in total; slots beyond the last category keep their
    // initial state.
    std::size_t category = 0;
    bool first = true;
    for (const ResearchPanelData::SubPanel& authored : layout->subPanels)
    {
        GameObject& subPanel = UiKit::MakeColumn(*card.body, "SubPanel " + authored.name, UiKit::Spacing);
        context.RegisterId(authored.id, subPanel);
        GameObject& getter = context.scene.CreateObject(authored.name, &getters);
        // The unlock tree switches the getter, not the sub-panel itself. Whether a sub-panel may
        // be offered and whether it is the one on view are thus two separate flags.
        shown.Register(context, ResearchPanelData::GetterId(authored), getter);
        // These two lists are parallel: the same index must mean the same sub-panel and its
        // getter, so entries are always added to both together.
        dropdown.researchObjects.emplace_back(&subPanel);
        dropdown.enabledGetterObjects.emplace_back(&getter);
        for (const ResearchPanelData::Category& authoredCategory : authored.categories)
        {
            *lists[category] = BuildCategory(context, shown, subPanel, authoredCategory, setter, *expanders[category]);
            ++category;
        }
        // The dropdown starts on its first option, so the first sub-panel is the one shown.
        subPanel.SetActive(first);
        first = false;
    }
    // Each time the tab opens the options follow the sub-panels opened since.
    card.root->AddComponent<UI::ResetDropdownOptions>().researchDropdown = &dropdown;
    // The chosen option's index is not needed, since UpdateExpanders takes no argument.
    widget.onValueChanged.AddPersistentListener([&setter](int) { setter.UpdateExpanders(); });

    context.LogicObject("Research.UpgradeVisibility").AddComponent<UI::UpgradeEnabledSetter>();
}

// The second model of research upgrades: its manager and card template are in place, though no control calls it.
void BuildUpgradeRecords(SceneContext& context, GameObject& panel)
{
    auto& records = context.LogicObject("Research.ForUpgrades").AddComponent<Upgrades::ForUpgradeManager>();
    // Takes in each loaded ForUpgrade asset, without a filter and in the order FindAll yields
    // them.
    for (Upgrades::ForUpgrade* record : Engine::DataAssets::FindAll<Upgrades::ForUpgrade>())
        records.allUpgrades.push_back(record);
    // The holder is inactive, so the template beneath it is not drawn. It is also the parent given
    // for further cards, which would stay hidden as long as the holder does.
    GameObject& holder = UiKit::MakeColumn(panel, "UpgradeRecords", UiKit::Spacing);
    holder.SetActive(false);
    // Built with a null upgrade: the template is a card bound to nothing.
    records.cardTemplate = &UpgradeCard::Build(holder, nullptr).GetGameObject();
    records.upgradeParent = &holder.GetTransform();
    using namespace FoundationOfProgressNameSpace;
    // The argument true includes buildings on inactive objects, so one that is still hidden gets
    // its slot too.
    for (Building* building : context.scene.FindObjectsOfType<Building>(true))
    {
        // The slot number is fixed by class, not by the order of the search: a NovaSpire goes to
        // slot 3 wherever it is found. Other Building classes keep -1 and are passed over. If two
        // buildings of one class exist, the one found last stays.
        int index = -1;
        if (dynamic_cast<StarCradle*>(building))
            index = 0;
        else if (dynamic_cast<NebulaGenerator*>(building))
            index = 1;
        else if (dynamic_cast<CelestialFoundry*>(building))
            index = 2;
        else if (dynamic_cast<NovaSpire*>(building))
            index = 3;
        else if (dynamic_cast<GalacticNexus*>(building))
            index = 4;
        else if (dynamic_cast<SingularityLoom*>(building))
            index = 5;
        else if (dynamic_cast<EternityBeacon*>(building))
            index = 6;
        else if (dynamic_cast<InfinityCrucible*>(building))
            index = 7;
        // Without this test, -1 would become the largest std::size_t and index far outside
        // allBuildings.
        if (index >= 0)
            records.allBuildings[static_cast<std::size_t>(index)] = building;
    }
}

} // namespace

// The order of the calls is also the order in which the sections become children of the panel:
// introduction, researchers, upgrades, then the hidden records.
void BuildResearchScreen(SceneContext& context)
{
    GameObject& panel = context.Panel(SceneContext::Tab::RealmOfResearch);
    const TreeShown shown;

    UiKit::MakeIntroCard(panel, "Realm of Research",
                         "Time runs backward here. Researchers feed on the Foundation's stocks: each drains one of its "
                         "currencies while the clock moves, and grows stronger the more there is to drain.");

    BuildResearchers(context, shown, panel);
    BuildUpgrades(context, shown, panel);
    BuildUpgradeRecords(context, panel);
}

} // namespace Corvanta
