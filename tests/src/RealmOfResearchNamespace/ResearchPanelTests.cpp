/*
 * Drives the research tab's components in small scenes built in code and checks what the player
 * would see: active flags, label texts, arrow direction and dropdown options. Upgrade levels, the
 * setting for hiding maxed research, the foldout preference and the dropdown index live in saved
 * state, which tests set beforehand and read back after an action. References between components
 * are wired inside the Load callback, before the first step or frame. Some tests click through the
 * event system, while others call a component or press a button directly.
 */
#include <memory>
#include <string>
#include <vector>

#include "ResearchFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTestPointer.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchEvents.h"
#include "src/RealmOfResearchNamespace/UI/CategorySetter.h"
#include "src/RealmOfResearchNamespace/UI/MaxedResearchHider.h"
#include "src/RealmOfResearchNamespace/UI/ResearchBuildingFoldout.h"
#include "src/RealmOfResearchNamespace/UI/ResearchDropdown.h"
#include "src/RealmOfResearchNamespace/UI/ResetDropdownOptions.h"
#include "src/RealmOfResearchNamespace/UI/UpgradeEnabledSetter.h"
#include "src/UpgradeSystem/RorUpgradeSO.h"
#include "src/UpgradeSystem/UpgradeReferences.h"

namespace ResearchTests
{

using namespace RealmOfResearchNamespace::UI;
using Engine::UiFactory;
using Engine::UiTestPointer;
using UpgradeSystem::UpgradeReferences;

// Searches depth first, starting with root itself, and returns the first match or null. It reaches
// dropdown items without the test having to know how deep the widget nests them.
Engine::GameObject* FindDeep(Engine::GameObject& root, const std::string& name)
{
    if (root.Name() == name)
        return &root;
    for (int i = 0; i < root.ChildCount(); ++i)
        if (Engine::GameObject* found = FindDeep(root.GetChild(i), name))
            return found;
    return nullptr;
}

class ResearchPanelTests : public ResearchTest
{
protected:
    void SetUp() override
    {
        ResearchTest::SetUp();
        // A fixed size before any canvas exists keeps the rectangles used for simulated clicks
        // independent of what an earlier test set.
        Engine::Screen::SetSize(1080, 1920);
    }

    // An upgrade of at most three levels, at the level given.
    UpgradeSystem::UpgradeSo& Upgrade(const std::string& guid, int level)
    {
        auto upgrade = std::make_unique<UpgradeSystem::RorUpgradeSO>();
        upgrade->guid = guid;
        upgrade->upgradeName = guid;
        upgrade->maxPurchases = 3;
        // The level is stored in the save tree under the guid, not in the asset. Nothing here caps
        // it, so a test can give level 5 to an upgrade whose maximum is 3.
        StaticReferences::UpgradeLevels()[guid] = level;
        upgrades.push_back(std::move(upgrade));
        return *upgrades.back();
    }

    // Creates a card below the parent. The upgrade may be null, which gives a card without an
    // asset, named "Card " with nothing after it.
    static UpgradeReferences& Card(Engine::GameObject& parent, UpgradeSystem::UpgradeSo* upgrade)
    {
        auto& card =
            parent.OwnerScene()
                .CreateObject<Engine::RectTransform>("Card " + (upgrade ? upgrade->guid : std::string()), &parent)
                .AddComponent<UpgradeReferences>();
        card.upgrade = upgrade;
        return card;
    }

    // Owns the upgrades, as the cards hold plain pointers to them.
    std::vector<std::unique_ptr<UpgradeSystem::UpgradeSo>> upgrades;
};

TEST_F(ResearchPanelTests, ACategoryHidesOnlyWhenEveryCardIsMaxedWhileMaxedUpgradesAreHidden)
{
    CategorySetter* setter = nullptr;
    Engine::GameObject *full = nullptr, *partial = nullptr, *empty = nullptr, *noAsset = nullptr, *unlisted = nullptr;
    Load(
        [&](Engine::Scene& scene)
        {
            Engine::GameObject& root = scene.CreateObject<Engine::RectTransform>("Upgrades");
            setter = &scene.CreateObject("Categories").AddComponent<CategorySetter>();
            // Takes expander and list by reference, so the assignments inside fill the setter's
            // own numbered fields. The returned object lets the test look at the category later.
            const auto category = [&](const char* name, Engine::Ref<Engine::GameObject>& expander,
                                      CategorySetter::CardList& list, std::vector<UpgradeSystem::UpgradeSo*> cards)
            {
                Engine::GameObject& object = scene.CreateObject<Engine::RectTransform>(name, &root);
                expander = &object;
                // Creates the list even when there are no cards. This separates Empty, which has a
                // list without entries, from Unlisted, which has no list at all.
                list.emplace();
                for (UpgradeSystem::UpgradeSo* upgrade : cards)
                    list->emplace_back(&Card(object, upgrade));
                return &object;
            };
            // Levels 3, 3 and 5 with a maximum of 3 all count as maxed, so a level above the
            // maximum hides the category too.
            full = category("Full", setter->expander1, setter->expander1References,
                            {&Upgrade("a", 3), &Upgrade("b", 3), &Upgrade("c", 5)});
            // One card at level 2 of 3 is enough to keep the category visible.
            partial = category("Partial", setter->expander2, setter->expander2References,
                               {&Upgrade("d", 3), &Upgrade("e", 2), &Upgrade("f", 3)});
            // With no cards there is none left that is not maxed, so an empty list hides its
            // category.
            empty = category("Empty", setter->expander3, setter->expander3References, {});
            // A card without an upgrade does not count as maxed, so this category stays although
            // its other card is at 3 of 3.
            noAsset = category("NoAsset", setter->expander4, setter->expander4References, {&Upgrade("g", 3), nullptr});
            // An expander without a list is left alone.
            unlisted = &scene.CreateObject<Engine::RectTransform>("Unlisted", &root);
            setter->expander5 = unlisted;
        });
    Steps(1);
    setter->UpdateExpanders();
    EXPECT_FALSE(full->ActiveSelf());
    EXPECT_TRUE(partial->ActiveSelf());
    EXPECT_FALSE(empty->ActiveSelf());
    EXPECT_TRUE(noAsset->ActiveSelf());
    EXPECT_TRUE(unlisted->ActiveSelf());

    // With hiding switched off, the update must also bring back the categories it turned off
    // before.
    RorRefs::SetHideMaxedResearches(false);
    setter->UpdateExpanders();
    for (Engine::GameObject* expander : {full, partial, empty, noAsset, unlisted})
        EXPECT_TRUE(expander->ActiveSelf()) << expander->Name();
}

TEST_F(ResearchPanelTests, ASecondCategorySetterRemovesItsOwnObject)
{
    Engine::Scene& scene = Load(
        [](Engine::Scene& scene)
        {
            scene.CreateObject("First").AddComponent<CategorySetter>();
            scene.CreateObject("Second").AddComponent<CategorySetter>();
        });
    // After this step the first setter is the shared instance, and the second has taken its whole
    // object out of the scene.
    Steps(1);
    ASSERT_TRUE(CategorySetter::instance);
    EXPECT_EQ(CategorySetter::instance->GetGameObject().Name(), "First");
    EXPECT_EQ(scene.Find("Second"), nullptr);
}

// The player presses the maxed-upgrades button twice; a maxed card hides and shows again, and a card behind a
// locked wrapper is never revealed.
TEST_F(ResearchPanelTests, PressingTheMaxedButtonTwiceFlipsTheCardsAndRevealsNoLockedCard)
{
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;
    UpgradeReferences *maxed = nullptr, *open = nullptr, *locked = nullptr;
    UpgradeEnabledSetter* setter = nullptr;
    Engine::GameObject* wrapper = nullptr;
    Load(
        [&](Engine::Scene& scene)
        {
            Engine::GameObject& canvas = UiFactory::CreateCanvas(scene);
            UiFactory::CreateEventSystem(scene);
            button = &UiFactory::CreateButton(canvas, "MaxedButton", "");
            label = UiFactory::LabelOf(button->GetGameObject());
            auto& hider = scene.CreateObject("Hider").AddComponent<MaxedResearchHider>();
            hider.hiderButton = button;
            hider.hiderButtonText = label;
            setter = &scene.CreateObject("EnabledSetter").AddComponent<UpgradeEnabledSetter>();
            Engine::GameObject& cards = scene.CreateObject<Engine::RectTransform>("Cards", &canvas);
            // The three cards cover the cases: level 3 of 3 is maxed, 1 of 3 is open, and the
            // third sits below a wrapper that stands for a lock.
            maxed = &Card(cards, &Upgrade("maxed", 3));
            open = &Card(cards, &Upgrade("open", 1));
            wrapper = &scene.CreateObject<Engine::RectTransform>("Lock.Research", &cards);
            locked = &Card(*wrapper, &Upgrade("locked", 0));
            // An inactive parent keeps the card out of the active hierarchy whatever the card's
            // own flag says.
            wrapper->SetActive(false);
        });
    // The first frame lets the components start. The label, created empty, then has its text and
    // the maxed card is already hidden, because a fresh save hides maxed research.
    UiTestPointer::Frame();
    EXPECT_EQ(label->GetText(), "Maxed Upgrades | Hidden");
    EXPECT_FALSE(maxed->GetGameObject().ActiveSelf());

    const auto& rect = UiFactory::RectOf(button->GetGameObject());
    UiTestPointer::Click(rect);
    EXPECT_FALSE(RorRefs::HideMaxedResearches());
    EXPECT_EQ(label->GetText(), "Maxed Upgrades | Shown");
    // ActiveInHierarchy takes the parents into account, unlike ActiveSelf, so it tells whether a
    // card can really be seen.
    EXPECT_TRUE(maxed->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(open->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(locked->GetGameObject().ActiveInHierarchy());
    // The count includes the card below the inactive wrapper, so the setter collects cards from
    // inactive branches as well.
    EXPECT_EQ(setter->_upgrades.size(), 3u);

    UiTestPointer::Click(rect);
    EXPECT_TRUE(RorRefs::HideMaxedResearches());
    EXPECT_EQ(label->GetText(), "Maxed Upgrades | Hidden");
    EXPECT_FALSE(maxed->GetGameObject().ActiveSelf());
    EXPECT_TRUE(open->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(locked->GetGameObject().ActiveInHierarchy());
    // Checked on the wrapper itself, because revealing the locked card would require this flag to
    // change.
    EXPECT_FALSE(wrapper->ActiveSelf());
}

TEST_F(ResearchPanelTests, TheFoldoutFollowsTheSavedChoiceAndSavesEachToggle)
{
    for (bool saved : {true, false})
    {
        SCOPED_TRACE(saved);
        // Saved before loading, because the foldout takes its first state from it. The save tree
        // is shared by both passes and the press below changes the preference, so each pass sets
        // its own.
        RorRefs::SetResearchBuildingFoldoutPreference(saved);
        ResearchBuildingFoldout* foldout = nullptr;
        Engine::GameObject* panel = nullptr;
        Engine::Image* arrow = nullptr;
        Load(
            [&](Engine::Scene& scene)
            {
                Engine::GameObject& canvas = UiFactory::CreateCanvas(scene);
                foldout = &scene.CreateObject("Foldout").AddComponent<ResearchBuildingFoldout>();
                foldout->FoldoutButton = &UiFactory::CreateButton(canvas, "Header", "Research Buildings");
                panel = &scene.CreateObject<Engine::RectTransform>("Buildings", &canvas);
                arrow = &UiFactory::CreateImage(canvas, "Arrow", Engine::Color::FromRgba8(255, 255, 255));
                foldout->FoldoutPanel = panel;
                foldout->expandedImage = arrow;
            });
        Steps(1);
        EXPECT_EQ(panel->ActiveSelf(), saved);
        // The arrow is flipped while the panel is closed. With saved as true the panel starts open
        // and unflipped, and after the press it is closed, flipped and saved as false.
        EXPECT_EQ(arrow->FlipVertical(), !saved);

        // Press triggers the button directly, so this scene needs neither an event system nor a
        // click position.
        foldout->FoldoutButton->Press();
        EXPECT_EQ(panel->ActiveSelf(), !saved);
        EXPECT_EQ(RorRefs::ResearchBuildingFoldoutPreference(), !saved);
        EXPECT_EQ(arrow->FlipVertical(), saved);
    }
}

// Adds a dropdown with three sub-panels to the panel fixture. LoadDropdown appends to the vectors
// below, so call it once per test and before using the pointers.
class ResearchDropdownTests : public ResearchPanelTests
{
protected:
    // Three sub-panels, all shown as the scene built them; their getters active, inactive, active.
    void LoadDropdown()
    {
        Load(
            [&](Engine::Scene& scene)
            {
                Engine::GameObject& canvas = UiFactory::CreateCanvas(scene);
                UiFactory::CreateEventSystem(scene);
                dropdown = &UiFactory::CreateDropdown(canvas, "Dropdown", {});
                Engine::GameObject& upgradesPanel = scene.CreateObject<Engine::RectTransform>("Upgrades", &canvas);
                research = &scene.CreateObject("ResearchDropdown").AddComponent<ResearchDropdown>();
                research->dropdown = dropdown;
                Engine::GameObject& getters = scene.CreateObject("Getters");
                // Panel and getter are added in the same pass, so equal positions in the two lists
                // belong together. The getter's name becomes the option text.
                for (const char* name : {"Alpha", "Beta", "Gamma"})
                {
                    Engine::GameObject& panel =
                        scene.CreateObject<Engine::RectTransform>(std::string(name) + " Panel", &upgradesPanel);
                    panels.push_back(&panel);
                    research->researchObjects.emplace_back(&panel);
                    Engine::GameObject& getter = scene.CreateObject(name, &getters);
                    research->enabledGetterObjects.emplace_back(&getter);
                    getterObjects.push_back(&getter);
                }
                // With Beta inactive the options are Alpha and Gamma, so option 1 stands for the
                // third sub-panel. This makes a mix-up of option index and panel index visible.
                getterObjects[1]->SetActive(false);
                // The resetter sits on the panel that holds the sub-panels, so hiding and showing
                // that panel is what makes it act.
                resetter = &upgradesPanel.AddComponent<ResetDropdownOptions>();
                resetter->researchDropdown = research;
            });
    }

    std::vector<std::string> OptionTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& option : dropdown->Options())
            texts.push_back(option.text);
        return texts;
    }

    // Reads each panel's own flag in the order Alpha, Beta, Gamma, without regard to its parents.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (Engine::GameObject* panel : panels)
            shown.push_back(panel->ActiveSelf());
        return shown;
    }

    // Set by LoadDropdown and owned by the scene, so they are null before it runs.
    Engine::Dropdown* dropdown = nullptr;
    ResearchDropdown* research = nullptr;
    ResetDropdownOptions* resetter = nullptr;
    std::vector<Engine::GameObject*> panels;
    std::vector<Engine::GameObject*> getterObjects;
};

TEST_F(ResearchDropdownTests, OnlyActiveGettersAreOfferedAndChoosingOneShowsItsSubPanelAndSavesTheIndex)
{
    LoadDropdown();
    // One frame starts the components, and the second leaves time for the saved index to be
    // selected once the options exist.
    UiTestPointer::Frame(2);
    EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"Alpha", "Gamma"}));
    // A fresh game asks for index 0, which the widget already shows: no handler ran.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));

    UiTestPointer::Click(UiFactory::RectOf(dropdown->GetGameObject()));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The open list names its items by index and text. The index counts offered options, so Gamma
    // is item 1 and not item 2.
    Engine::GameObject* item = FindDeep(*dropdown->ListObject(), "Item 1: Gamma");
    ASSERT_NE(item, nullptr);
    UiTestPointer::Click(UiFactory::RectOf(*item));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // The saved number is the option index 1, not Gamma's position 2 among the sub-panels.
    EXPECT_EQ(RorRefs::UpgradeDropdownIndex(), 1);
}

TEST_F(ResearchDropdownTests, TheSavedChoiceIsSelectedAfterTheFirstFrame)
{
    // Index 1 differs from the 0 the widget starts with, so selecting it runs the handler and
    // switches the panels, which a saved 0 would not do.
    RorRefs::SetUpgradeDropdownIndex(1);
    LoadDropdown();
    UiTestPointer::Frame(2);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(ResearchDropdownTests, AnIndexBeyondTheOffersHidesEverySubPanelAndIsStillSaved)
{
    LoadDropdown();
    UiTestPointer::Frame(2);
    // Called directly because the widget offers just options 0 and 1. Index 5 matches no offer, so
    // no sub-panel is shown, yet the number is stored unchanged.
    research->OnDropdownValueChanged(5);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(RorRefs::UpgradeDropdownIndex(), 5);
}

TEST_F(ResearchDropdownTests, ShowingThePanelAgainOffersNewlyOpenedSubPanels)
{
    LoadDropdown();
    UiTestPointer::Frame(2);
    getterObjects[1]->SetActive(true);
    // Activating the getter alone does not refresh the widget, which still lists two options until
    // the panel is shown again.
    EXPECT_EQ(OptionTexts().size(), 2u);
    resetter->GetGameObject().SetActive(false);
    resetter->GetGameObject().SetActive(true);
    // Beta now takes index 1 and Gamma moves to 2, since indices follow the list of active
    // getters.
    EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    // Rebuilding the options switches nothing.
    EXPECT_EQ(dropdown->Value(), 0);
}

} // namespace ResearchTests
