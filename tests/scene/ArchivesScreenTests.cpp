/*
 * Plays the archives through the pointer: packs are bought, cards flipped, the game restarted and
 * another save imported. The fixture writes a save file before the first start, and the tests then
 * compare the live save tree, the card texts and the upgrade manager's registry with each other.
 * OpenArchives has to run before a pack is bought, because the tab must first be unlocked and
 * shown. Random draws are seeded, so a purchase gives the same cards on each run.
 */
#include "scene/ArchivesScreen.h"

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/platform/Base64.h"
#include "engine/platform/IClipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/ChronicleArchivesNamespace/CardReferences.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/ChronicleArchivesNamespace/SimControllers.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/Oracle.h"
#include "src/SaveData/SaveDataSerializer.h"
#include "src/UpgradeSystem/IUpgradable.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using ChronicleArchivesNamespace::ArchiveContent;
using ChronicleArchivesNamespace::ArchiveData;
using ChronicleArchivesNamespace::CardReferences;
using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::Tab;
using Archive = ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;

// A player who has reached the archives (the Nexus's fifth tier opened them) with Chronicles in hand but no
// completed minigame run yet, from a save file written before the game starts.
class ArchivesScreenTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    void Start() override
    {
        // Only the first start writes the save. A restart within the same test runs with the flag
        // set, so it loads what the game itself saved instead of the starting state.
        if (!crafted)
        {
            SaveData tree;
            // Every other realm is open; the archives' own key waits for the unlock manager.
            for (int key = 0; key < 35; ++key)
                if (key != static_cast<int>(UnlockNexus::UnlockKeys::ChronicleArchives))
                    tree.Unlocks[static_cast<UnlockNexus::UnlockKeys>(key)] = true;
            // Tiers count from zero, so 4 is the fifth tier, the one that opens the archives.
            tree.CollapseOfTimeSaveDataData.EntropyTier = 4;
            tree.ChronicleArchivesSaveDataData.Chronicles = 600;
            // In this mode one click on a pack buys 100 cards. At 1 Chronicle each, the 600 above
            // become 500, which the tests rely on.
            tree.SavedPreferences.BuyMode = SaveData::BuyMode::Buy100;
            tree.EnginesOfExpansionSaveDataData.ResetOnPrestige.Chronotons = 5000;
            std::filesystem::create_directories(dir);
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the base Start loads the file.
            std::ofstream(dir / "Sd.json")
                << nlohmann::json{{"Data", Corvanta::SaveData::SaveDataSerializer::ToJson(tree)}};
            crafted = true;
        }
        GameSceneFixture::Start();
    }

    // Searches the descendants depth first and leaves out the root itself. A missing name throws
    // with both names in the message, so callers can use the result without a null check.
    static Engine::GameObject& Below(Engine::GameObject& root, const std::string& name)
    {
        for (int i = 0; i < root.ChildCount(); ++i)
        {
            Engine::GameObject& child = root.GetChild(i);
            if (child.Name() == name)
                return child;
            if (Engine::GameObject* found = FindBelow(child, name))
                return *found;
        }
        throw std::runtime_error("no " + name + " below " + root.Name());
    }
    // Unlike Below, this counts the root as a match and returns null on a miss, which lets the
    // search go on with the next sibling.
    static Engine::GameObject* FindBelow(Engine::GameObject& root, const std::string& name)
    {
        if (root.Name() == name)
            return &root;
        for (int i = 0; i < root.ChildCount(); ++i)
            if (Engine::GameObject* found = FindBelow(root.GetChild(i), name))
                return found;
        return nullptr;
    }
    // The button is looked up beneath its own pack, since its name does not say which pack it
    // belongs to.
    static void BuyPack(const std::string& pack) { ScrollAndClick(Below(Object("Pack " + pack), "BuyButton")); }
    static CardReferences& Card(const ArchiveData::CardEntry& entry)
    {
        return *Object(entry.name + "_Card").GetComponent<CardReferences>();
    }
    // The unlock manager opens the tab (the Nexus is past its fourth tier), then the player opens it.
    static void OpenArchives()
    {
        const std::string tab = Corvanta::SceneContext::TabId(Tab::ChronicleArchives);
        // Waits at most 120 frames and stops as soon as the tab is active, so a later call in the
        // same game does not wait again.
        for (int i = 0; i < 120 && !Object(tab).ActiveSelf(); ++i)
            Engine::UiTestPointer::Frame();
        ASSERT_TRUE(Object(tab).ActiveSelf()) << "the archives open at the Nexus's fifth tier";
        ClickTab(Tab::ChronicleArchives);
        Engine::UiTestPointer::Frame(2);
        ASSERT_EQ(StaticReferences::LayerTab(), Tab::ChronicleArchives);
    }
    static const ArchiveData& Data() { return *ArchiveContent::Loaded(); }

    // Card name to (copies held, level), from the live tree.
    static std::map<std::string, std::pair<std::int64_t, int>> Collection()
    {
        std::map<std::string, std::pair<std::int64_t, int>> out;
        for (const ArchiveData::CardEntry& entry : Data().cards)
        {
            // A lookup with find leaves the save data as it is, where operator[] would add an
            // empty record for a card never drawn. Such a card is listed with 0 copies, so the map
            // has an entry for each card name and two collections can be compared whole.
            const auto& cards = Archive::CardSaveData();
            const auto found = cards.find(entry.guid);
            out[entry.name] = {found == cards.end() ? 0 : found->second.CardCount, entry.upgrade->GetCurrentLevel()};
        }
        return out;
    }

    bool crafted = false;
};

TEST_F(ArchivesScreenTest, APackBoughtThroughThePointerLevelsCardsAndTheirUpgradesAndARestartKeepsThem)
{
    Engine::Random::Seed(20);
    OpenArchives();
    Engine::UiTestPointer::Frame(30);
    // With the clock running, the generator's zero progress below cannot be put down to stopped
    // time.
    ASSERT_NE(StaticReferences::TimeScale(), 0.0f);
    // No run of the minigame completed yet: the generator waits.
    EXPECT_EQ(Archive::Chronicles(), 600);
    EXPECT_EQ(Archive::QvrGeneratorProgress(), 0.0f);
    EXPECT_EQ(EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences::Chronotons(), 5000);
    const std::string& chronicles = Object("Archives.SimControllers")
                                        .GetComponent<ChronicleArchivesNamespace::SimControllers>()
                                        ->chronicleText->GetText();
    // The number stands between rich text tags, so including the brackets matches exactly 600 and
    // not a part of 1600 or 6000.
    EXPECT_NE(chronicles.find(">600<"), std::string::npos) << chronicles;

    BuyPack("Set One");
    EXPECT_EQ(Archive::Chronicles(), 500) << "100 cards at 1 Chronicle";
    // A copy of names and numbers, not references into the scene, so it can still be compared
    // after the restart.
    const auto bought = Collection();
    std::int64_t held = 0, levels = 0;
    for (const auto& [name, state] : bought)
    {
        held += state.first;
        levels += state.second;
    }
    EXPECT_GT(levels, 0) << "100 copies over twelve cards priced from 3 copies level some";
    EXPECT_GT(held, 0);

    // Every levelled card's upgrade reached the entities of its tags, and its card shows the level.
    UpgradeSystem::UpgradeManager& registry = *UpgradeSystem::UpgradeManager::Instance.Get();
    // Counts the modifiers found, because the nested loops would pass without checking anything if
    // no tag matched an entity.
    int reached = 0;
    for (const ArchiveData::CardEntry& entry : Data().cards)
    {
        const int level = entry.upgrade->GetCurrentLevel();
        const std::string levelText = Card(entry).cardLevel->GetText();
        // Checked before the skip below, so cards still at level 0 must show their level as well.
        EXPECT_EQ(levelText, "Level | <color=#98C560>" + std::to_string(level) + "</color>") << entry.name;
        if (level == 0)
            continue;
        // An entity that carries two tags of one group is visited twice for it. That does no harm,
        // as the total only has to be above zero.
        for (UpgradeSystem::IUpgradable* entity : registry.Entities)
            for (const UpgradeSystem::EffectGroup& group : entry.upgrade->effectGroups)
                for (const std::string& tag : group.tags)
                    if (registry.CachedTags(*entity)->contains(tag))
                        for (const UpgradeSystem::Modification& m : group.modifications)
                        {
                            UpgradeSystem::UpgradableStat* stat = entity->GetStat(m.statType);
                            // Stops here when the entity lacks the stat, because the next check
                            // dereferences it.
                            ASSERT_TRUE(stat) << entry.name;
                            EXPECT_TRUE(
                                UpgradeSystem::UpgradeManager::FindModifier(*stat, *entry.upgrade, m.modifierType))
                                << entry.name;
                            ++reached;
                        }
    }
    EXPECT_GT(reached, 0);

    // The minigame's entry folds its description out and in.
    Engine::GameObject& info = Below(Object("Sim Quorvane"), "Info");
    ScrollAndClick(Below(Object("Sim Quorvane"), "InfoExpander"));
    EXPECT_TRUE(info.ActiveSelf());
    ScrollAndClick(Below(Object("Sim Quorvane"), "InfoExpander"));
    EXPECT_FALSE(info.ActiveSelf());

    // The first card flips to its back and back again.
    CardReferences& first = Card(Data().cards.front());
    ScrollAndClick(Below(first.GetGameObject(), "FlipButton"));
    EXPECT_TRUE(first.back->ActiveSelf());
    EXPECT_FALSE(first.front->ActiveSelf());
    ScrollAndClick(Below(first.GetGameObject(), "FlipButton"));
    EXPECT_TRUE(first.front->ActiveSelf());

    Restart();
    EXPECT_EQ(StaticReferences::LayerTab(), Tab::ChronicleArchives);
    EXPECT_EQ(Archive::Chronicles(), 500);
    EXPECT_EQ(Collection(), bought);
    // Entry and card are fetched again, since the references taken above belong to the scene
    // before the restart.
    const ArchiveData::CardEntry& entry = Data().cards.front();
    const auto found = Archive::CardSaveData().find(entry.guid);
    const std::int64_t count = found == Archive::CardSaveData().end() ? 0 : found->second.CardCount;
    // Searching backwards from position 0 can only match at the very start, so this tests a
    // prefix: the text must begin with the count, and whatever follows it is left open.
    EXPECT_EQ(Card(entry).cardLevelText->GetText().rfind("<color=#98C560>" + std::to_string(count) + "</color>", 0),
              0u);
}

// Collecting pays back across the game: every card's upgrade reaches an entity the game registers.
TEST_F(ArchivesScreenTest, EveryCardsUpgradeReachesAnEntityOfTheGame)
{
    UpgradeSystem::UpgradeManager& registry = *UpgradeSystem::UpgradeManager::Instance.Get();
    // Gathers the tags of all registered entities first, so each card needs only a set lookup.
    // Nothing is bought here; the match is by tag alone, without looking at levels or stats.
    std::set<std::string> tags;
    for (UpgradeSystem::IUpgradable* entity : registry.Entities)
        tags.insert(registry.CachedTags(*entity)->begin(), registry.CachedTags(*entity)->end());
    std::set<std::string> reached;
    for (const ArchiveData::CardEntry& entry : Data().cards)
    {
        bool reaches = false;
        for (const UpgradeSystem::EffectGroup& group : entry.upgrade->effectGroups)
            for (const std::string& tag : group.tags)
                if (tags.contains(tag))
                {
                    reaches = true;
                    // A set, so a tag shared by several cards counts once towards the four
                    // distinct tags required below.
                    reached.insert(tag);
                }
        EXPECT_TRUE(reaches) << entry.name;
    }
    EXPECT_GE(reached.size(), 4u) << "the cards reach more than one realm";
}

TEST_F(ArchivesScreenTest, AnImportWhileTheArchivesAreHiddenLeavesNoCardOnTheReplacedTree)
{
    Engine::Random::Seed(7);
    OpenArchives();
    BuyPack("Set One");
    ASSERT_EQ(Archive::Chronicles(), 500);

    // The export holds 900 Chronicles and no cards; the player then buys more and imports it from the hub.
    ClickTab(Tab::Zero);
    Engine::UiTestPointer::Frame(2);
    // Kept as a reference because the last checks read the replaced tree through it, after the
    // import has put another tree in its place.
    SaveData& before = StaticReferences::LiveTree();
    // This one is a copy, so a later write to the old tree would show up as a difference from it.
    const auto boughtBefore = before.ChronicleArchivesSaveDataData.CardSaveData;
    SaveData exported;
    // The unlocks go along so that the archives tab can be opened again after the import, and the
    // buy mode below keeps a click at 100 cards.
    exported.Unlocks = before.Unlocks;
    exported.ChronicleArchivesSaveDataData.Chronicles = 900;
    exported.SavedPreferences.BuyMode = SaveData::BuyMode::Buy100;
    Engine::IClipboard::Current().SetText(
        Engine::Base64::Encode(Corvanta::SaveData::SaveDataSerializer::ToText(exported)));
    ASSERT_TRUE(Corvanta::Oracle::oracle->LoadFromClipboard());
    // The import must swap in a different tree object; if it refilled the old one, the comparison
    // at the end would prove nothing.
    ASSERT_NE(&StaticReferences::LiveTree(), &before);

    OpenArchives();
    BuyPack("Set One");
    // 900 imported less 100 for the pack; spending from the old tree's 500 would leave this at
    // 900.
    EXPECT_EQ(Archive::Chronicles(), 800);
    std::int64_t progress = 0;
    // Copies and levels are added together, so the check does not depend on which of the two the
    // drawn cards changed.
    for (const auto& [name, state] : Collection())
        progress += state.first + state.second;
    EXPECT_GT(progress, 0) << "the copies went into the imported tree";
    // The size catches records added to the old tree, and the loop catches counts changed in those
    // it already had.
    EXPECT_EQ(before.ChronicleArchivesSaveDataData.CardSaveData.size(), boughtBefore.size());
    for (const auto& [guid, record] : boughtBefore)
        EXPECT_EQ(before.ChronicleArchivesSaveDataData.CardSaveData.at(guid).CardCount, record.CardCount) << guid;
}

} // namespace
