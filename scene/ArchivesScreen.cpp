/*
 * Builds the archives tab from loaded content: a generator card with the minigame's entry, one
 * purchase row per pack, and a zoomable grid of cards. It makes the widgets and hands them to the
 * selector, the generator's controller and the references component on each card. The order of the
 * builders matters: the pack rows create the selector's collections, and the card grid then fills
 * those by index.
 */
#include "scene/ArchivesScreen.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/ChronicleArchivesNamespace/CardReferences.h"
#include "src/ChronicleArchivesNamespace/SimControllers.h"
#include "src/ChronicleArchivesNamespace/SimReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/DynamicGridLayoutGroupThresholds.h"
#include "src/Utilities/InterfaceContent.h"
#include "src/Utilities/PinchableScrollRect.h"

namespace Corvanta
{

using ChronicleArchivesNamespace::ArchiveData;
using ChronicleArchivesNamespace::CardReferences;
using Engine::GameObject;
using Engine::TextAnchor;
namespace Cards = CardSelectionSystem;

namespace
{

using Colours = ::Corvanta::SaveData::TextColourStrings;

constexpr float BarHeight = 28;
constexpr float BuyButtonWidth = 220;
constexpr float PlayButtonWidth = 260;

// The controller and the minigame's entry are wired to the same widgets in places: the completions
// text, the generating text and the progress bar are each reached from both.
void BuildGenerator(SceneContext& context, GameObject& panel, ChronicleArchivesNamespace::SimControllers& controller)
{
    UiKit::Card card = UiKit::MakeCard(panel, "Generator", "Chronicle Generator");
    context.RegisterId("Archives.Generator", *card.root);
    GameObject& body = *card.body;
    controller.chronicleText = &UiKit::MakeSteadyText(body, "Chronicles", 1, UiKit::BodySize);

    // The minigame's entry: its name and completions, the play button and the fold-out with what it is.
    GameObject& entry = UiKit::MakeColumn(body, "Sim Quorvane", UiKit::LineSpacing, {16, 16, 16, 16});
    UiKit::AddBackground(entry, UiKit::Bar);
    auto& sim = entry.AddComponent<ChronicleArchivesNamespace::SimReferences>();
    GameObject& header = UiKit::MakeRow(entry, "Header", UiKit::InfoButtonSize, UiKit::Spacing);
    Engine::Text& name = UiKit::MakeText(header, "Name", "<b>Quorvane</b>", UiKit::HeadingSize);
    UiKit::Size(name.GetGameObject(), 0, -1, 1);
    Engine::Text& completions =
        UiKit::MakeSteadyText(header, "Completions", 1, UiKit::BodySize, 200, TextAnchor::MiddleRight);
    // MakeArrowButton fills this in by reference; it goes into the entry's references below.
    Engine::Image* arrow = nullptr;
    Engine::Button& expander = UiKit::MakeArrowButton(header, "InfoExpander", arrow);
    Engine::Button& play =
        UiKit::MakeButton(header, "QvrPlayButton", "Play", PlayButtonWidth, UiKit::InfoButtonSize, UiKit::SmallSize);
    // The minigame's screen, built after this one, makes it open the minigame's panel.
    context.RegisterId("Archives.PlayButton", play.GetGameObject());
    GameObject& info = UiKit::MakeColumn(entry, "Info", UiKit::LineSpacing);
    Engine::Text& lore = UiKit::MakeText(
        info, "Lore",
        "Every completed run of Quorvane drives the generator: each cycle, as long as the fastest run, pays the "
        "completions times the Chronoton Boost and burns a tenth of the Chronotons.",
        UiKit::SmallSize, TextAnchor::UpperLeft, UiKit::Muted);
    // The fold-out starts closed; the expander and this object are both handed to the entry below.
    info.SetActive(false);
    sim.playButton = &play;
    sim.infoExpander = &expander;
    sim.infoExpanderImage = arrow;
    sim.expandedInfo = &info;
    sim.simName = &name;
    // The name text fills both fields: one object serves as the name and as its animator.
    sim.simNameAnimator = &name;
    sim.owned = &completions;
    sim.lore = &lore;
    controller.QvrCompletionsText = &completions;

    controller.QvrGeneratingText = &UiKit::MakeSteadyText(body, "Generating", 1, UiKit::SmallSize);
    controller.QvrFastestCompletionText = &UiKit::MakeSteadyText(body, "FastestCompletion", 2, UiKit::SmallSize);
    controller.QvrTimeRemainingText = &UiKit::MakeSteadyText(body, "TimeRemaining", 1, UiKit::SmallSize);
    controller.QvrProgressBar = &UiKit::MakeBar(body, "Progress", BarHeight, UiKit::Green, UiKit::Bar, 8);
    sim.progressBar1 = controller.QvrProgressBar;
    sim.generating = controller.QvrGeneratingText;
}

// Adds one collection per pack, in the order of data.packs, and leaves its card list empty for
// BuildCardGrid.
void BuildPacks(SceneContext& context, GameObject& panel, const ArchiveData& data, Cards::CardSelector& selector)
{
    UiKit::Card card = UiKit::MakeCard(panel, "Packs", "Card Packs");
    for (const ArchiveData::Pack& pack : data.packs)
    {
        GameObject& row = UiKit::MakeRow(*card.body, "Pack " + pack.collectionName, UiKit::RowHeight, UiKit::Spacing,
                                         {16, 16, 12, 12});
        UiKit::AddBackground(row, UiKit::Bar);
        // Without this the row would stretch the buy button to its full height.
        row.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
        Engine::Text& title = UiKit::MakeText(row, "Name", "<b>" + pack.collectionName + "</b>", UiKit::BodySize);
        UiKit::Size(title.GetGameObject(), 220, -1);
        Engine::Text& cost = UiKit::MakeSteadyText(row, "Cost", 2, UiKit::SmallSize, -1, TextAnchor::MiddleLeft);
        Engine::Button& buy = UiKit::MakeButton(row, "BuyButton", "Buy", BuyButtonWidth, UiKit::ButtonHeight);
        // The pack's name is part of the ID, so names need to be unique for each button to have
        // its own.
        context.RegisterId("Archives.Pack." + pack.collectionName, buy.GetGameObject());

        Cards::CardCollection collection;
        collection.collectionName = pack.collectionName;
        collection.purchaseButton = &buy;
        collection.purchaseCostText = &cost;
        collection.purchaseCost = pack.purchaseCost;
        selector.cardCollections.push_back(std::move(collection));
    }
}

// One card: the front with name, description, level, count and fill; the back with where it is drawn; the flip
// button on both.
CardReferences& BuildCard(GameObject& grid, const ArchiveData::CardEntry& entry, const std::string& origin)
{
    GameObject& root = UiKit::MakeColumn(grid, entry.name + "_Card", UiKit::LineSpacing, {16, 16, 16, 16});
    UiKit::AddBackground(root, UiKit::Bar);
    auto& card = root.AddComponent<CardReferences>();
    card.guid = entry.guid;
    card.upgrade = entry.upgrade;
    card.updateTimeScale = entry.updateTimeScale;

    // The header lies outside front and back, so the name and the flip button stay put whichever
    // face shows.
    GameObject& header = UiKit::MakeRow(root, "Header", UiKit::InfoButtonSize, 8);
    header.GetComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
    // The grid gives every card the same cell, so a long name takes a smaller size instead of a taller header.
    Engine::Text& name = UiKit::MakeText(header, "Name", "", UiKit::BodySize);
    // The size may fall to 0.8 times SmallSize, below the other texts on the card.
    name.SetAutoSize(true);
    name.SetAutoSizeRange(UiKit::SmallSize * 0.8f, UiKit::BodySize);
    UiKit::Size(name.GetGameObject(), 0, UiKit::InfoButtonSize, 1);
    Engine::Button& flip = UiKit::MakeButton(header, "FlipButton", "Flip", 110, 64, UiKit::SmallSize);

    GameObject& front = UiKit::MakeColumn(root, "Front", UiKit::LineSpacing);
    Engine::Text& description = UiKit::MakeSteadyText(front, "Description", 3, UiKit::SmallSize);
    description.SetColor(UiKit::Muted);
    Engine::Text& level = UiKit::MakeSteadyText(front, "Level", 1, UiKit::SmallSize);
    Engine::Text& count = UiKit::MakeSteadyText(front, "Count", 1, UiKit::SmallSize);
    // The card's face is the bar colour: its track is darker.
    Engine::Image& fill = UiKit::MakeBar(front, "LevelBar", BarHeight, UiKit::Orange, UiKit::Background, 8);

    // The back holds only fixed text, worked out once by BuildCardGrid; level and count have no
    // copy here.
    GameObject& back = UiKit::MakeColumn(root, "Back", UiKit::LineSpacing);
    UiKit::MakeText(back, "Origin", origin, UiKit::SmallSize, TextAnchor::UpperLeft, UiKit::Muted);

    card.cardName = &name;
    card.cardDescription = &description;
    card.cardLevel = &level;
    card.cardLevelText = &count;
    card.cardLevelFill = &fill;
    // This is the background image on the root, so AddBackground has to come before this lookup.
    card.cardImage = root.GetComponent<Engine::Image>();
    card.flipButton = &flip;
    card.front = &front;
    card.back = &back;
    return card;
}

// Works in three steps: the view and its grid, then a widget for each card, then the packs' card
// lists, which point at those widgets. Card names are the key that ties packs to cards throughout.
void BuildCardGrid(SceneContext& context, GameObject& panel, const ArchiveData& data, Cards::CardSelector& selector)
{
    UiKit::Card section = UiKit::MakeCard(panel, "Cards", "Chronicle Cards");
    // The cards sit in a view of their own, which pinches and wheels to zoom; as many columns as the width holds.
    Utilities::InterfaceSettings fallback;
    const Utilities::InterfaceSettings* settings = Utilities::InterfaceContent::Loaded();
    // The fallback lives on the stack, which is enough because its values are read only within
    // this function.
    if (!settings)
        settings = &fallback;
    GameObject& view = panel.OwnerScene().CreateObject<Engine::RectTransform>("CardView", section.body);
    UiKit::Size(view, -1, settings->cardViewHeight);
    // The mask keeps cards that are scrolled or zoomed past the view's edge from showing over the
    // rest of the panel.
    view.AddComponent<Engine::RectMask2D>();
    view.AddComponent<Engine::Image>().SetColor(UiKit::CardFace);
    GameObject& grid = panel.OwnerScene().CreateObject<Engine::RectTransform>("Grid", &view);
    Engine::RectTransform& gridRect = UiKit::RectOf(grid);
    // Anchored along the view's top edge with the pivot there too, the grid is as wide as the view
    // and grows downward as rows are added.
    gridRect.SetAnchors({0, 1}, {1, 1});
    gridRect.SetPivot({0.5f, 1});
    gridRect.SetSizeDelta({0, 0});
    auto& cells = grid.AddComponent<Utilities::DynamicGridLayoutGroupThresholds>();
    cells.spacing = {settings->cardSpacing, settings->cardSpacing};
    cells.minCardWidth = settings->cardMinWidth;
    cells.maxCardWidth = settings->cardMaxWidth;
    cells.aspectRatio = settings->cardAspectRatio;
    cells.maxColumns = settings->cardMaxColumns;
    // The grid's height follows its rows, which gives the scroll view its range.
    grid.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& zoom = view.AddComponent<Utilities::PinchableScrollRect>();
    zoom.SetContent(&gridRect);
    zoom.SetMovementType(Engine::ScrollRect::MovementType::Elastic);
    context.RegisterId("Archives.CardView", view);
    context.RegisterId("Archives.CardGrid", grid);

    // Where each card is drawn, for its back.
    std::map<std::string, std::string> origins;
    // A card drawn by several packs gets one line for each, in pack order. The newline goes in
    // front of every line but the first, so a card in two packs has two lines and no blank one.
    for (const ArchiveData::Pack& pack : data.packs)
        for (const ArchiveData::PackCard& card : pack.cards)
            origins[card.card] += (origins[card.card].empty() ? "" : "\n") + std::string("<b>") + pack.collectionName +
                                  "</b> | rarity " + Colours::ColourHighlight + std::to_string(card.Rarity) +
                                  Colours::EndColour;

    std::map<std::string, CardReferences*> built;
    for (const ArchiveData::CardEntry& entry : data.cards)
    {
        // The lookup adds an empty text for a card that no pack draws, so its back stays blank.
        CardReferences& card = BuildCard(grid, entry, origins[entry.name]);
        context.RegisterId("Archives.Card." + entry.name, card.GetGameObject());
        // If two entries share a name, the later one is used for the packs.
        built[entry.name] = &card;
    }
    // Collection i must belong to pack i, which holds because BuildPacks pushed them in this
    // order, provided the selector started empty.
    for (size_t i = 0; i < data.packs.size(); ++i)
        for (const ArchiveData::PackCard& authored : data.packs[i].cards)
        {
            Cards::Card card;
            // at() throws std::out_of_range when a pack names a card that data.cards lacks. A card
            // in two packs shares one widget, with a rarity and weight of its own in each pack.
            card.cardReferences = built.at(authored.card);
            card.Rarity = authored.Rarity;
            card.Weight = authored.Weight;
            selector.cardCollections[i].Cards.push_back(card);
        }
}

} // namespace

void BuildArchivesScreen(SceneContext& context)
{
    // Without loaded content the tab is left as it is: no objects are made.
    const ArchiveData* data = ChronicleArchivesNamespace::ArchiveContent::Loaded();
    if (!data)
        return;
    GameObject& panel = context.Panel(SceneContext::Tab::ChronicleArchives);
    auto& selector = context.LogicObject("Archives.CardSelector").AddComponent<Cards::CardSelector>();
    auto& controller =
        context.LogicObject("Archives.SimControllers").AddComponent<ChronicleArchivesNamespace::SimControllers>();
    // The controller reaches the packs and their cards through the selector.
    controller.cardSelector = &selector;
    BuildGenerator(context, panel, controller);
    BuildPacks(context, panel, *data, selector);
    BuildCardGrid(context, panel, *data, selector);
}

} // namespace Corvanta
