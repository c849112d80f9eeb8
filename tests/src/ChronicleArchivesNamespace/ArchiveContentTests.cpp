/*
 * Tests the reading of archive cards and packs from JSON, first with small hand-written texts and
 * then with the authored content. Cards refer to upgrades by guid and packs refer to cards by
 * name, so upgrades have to exist before cards are read, and cards before packs. The readers
 * collect their complaints in a list, and the tests look there for a message that names the asset
 * and the field. The last test loads the real files and checks that every card has an upgrade and
 * appears in a pack.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DataAssets.h"
#include "engine/core/Paths.h"
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/TimeManagement/TimelineContent.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"
#include "tests/src/Utilities/ContentFaults.h"

namespace
{

using ChronicleArchivesNamespace::ArchiveContent;
using ChronicleArchivesNamespace::ArchiveData;

// Supplies three upgrades for cards to name; Crumb, at a base cost of 0.5, exists to be refused
// for costing less than one copy.
class ArchiveContentTests : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::DataAssets::Clear();
        auto upgrade = [](const char* name, const char* guid, double baseCost)
        {
            auto asset = std::make_unique<UpgradeSystem::UpgradeSo>();
            asset->SetName(name);
            asset->guid = guid;
            asset->baseCost = baseCost;
            Engine::DataAssets::Add(std::move(asset));
        };
        upgrade("Ledger", "u-ledger", 3);
        upgrade("Compass", "u-compass", 5);
        upgrade("Crumb", "u-crumb", 0.5);
    }
    void TearDown() override { Engine::DataAssets::Clear(); }

    // Cards are read first because the packs look their names up in the same data. Both readers
    // add to one list, so a broken card text can bring pack faults along with its own.
    static std::vector<std::string> Faults(const std::string& cards, const std::string& packs)
    {
        ArchiveData data;
        std::vector<std::string> faults;
        ArchiveContent::ReadCards(cards, "content/archives/cards.json", data, faults);
        ArchiveContent::ReadPacks(packs, "content/archives/packs.json", data, faults);
        return faults;
    }
};

// The valid baseline from which the broken cases depart.
const std::string GoodCards = R"({"cards": [
    {"name": "Ledger", "guid": "c-1", "upgrade": "u-ledger"},
    {"name": "Compass", "guid": "c-2", "upgrade": "u-compass", "updateTimeScale": true}]})";
// Compass at rarity 200 is outside 0-99 but is still accepted, since Ledger alone makes the pack
// drawable.
const std::string GoodPacks = R"({"packs": [{"name": "Set One", "purchaseCost": 2,
    "cards": [{"card": "Ledger", "Rarity": 1, "Weight": 3}, {"card": "Compass", "Rarity": 200, "Weight": 1}]}]})";

using ContentTests::HasFault;

TEST_F(ArchiveContentTests, BrokenCardsAndPacksAreRefusedNamingFileAssetAndField)
{
    // Shows that the baseline has no faults, so a fault in a case below comes from what that case
    // changes.
    EXPECT_TRUE(Faults(GoodCards, GoodPacks).empty());
    struct Case
    {
        const char* what;
        std::string cards, packs;
        // Only part of a message is given: most rows leave out the file path, and one leaves out
        // the asset name too.
        std::string fault;
    };
    // Pastes cost and cards in as raw JSON, so an empty cards string yields an empty array and
    // "-3" a negative number.
    const auto pack = [](const std::string& cost, const std::string& cards)
    { return R"({"packs": [{"name": "Set One", "purchaseCost": )" + cost + R"(, "cards": [)" + cards + "]}]}"; };
    const std::string ledger = R"({"card": "Ledger", "Rarity": 1, "Weight": 3})";
    // In the first case each card fails one half of the rule: Ledger has weight 3 but rarity 100,
    // Compass has rarity 5 but weight 0. Positions in messages count from 0, so 'cards[1]' is the
    // second card of its pack.
    const Case cases[] = {
        {"a pack of no drawable card", GoodCards,
         pack("2", R"({"card": "Ledger", "Rarity": 100, "Weight": 3}, {"card": "Compass", "Rarity": 5, "Weight": 0})"),
         "content/archives/packs.json: asset 'Set One', field 'cards': no card of rarity 0-99 weighs above 0"},
        {"an empty pack", GoodCards, pack("2", ""), "asset 'Set One', field 'cards': no card of rarity 0-99"},
        {"a pack card naming no card", GoodCards, pack("2", ledger + R"(, {"card": "Nope", "Rarity": 1, "Weight": 1})"),
         "asset 'Set One', field 'cards[1].card': names no card"},
        {"a cost of 0", GoodCards, pack("0", ledger), "asset 'Set One', field 'purchaseCost': must be above 0"},
        {"a negative cost", GoodCards, pack("-3", ledger), "field 'purchaseCost': must be above 0"},
        {"a card without a guid", R"({"cards": [{"name": "Ledger", "upgrade": "u-ledger"}]})", pack("1", ledger),
         "content/archives/cards.json: asset 'Ledger', field 'guid': missing"},
        {"a card without an upgrade", R"({"cards": [{"name": "Ledger", "guid": "c-1"}]})", pack("1", ledger),
         "asset 'Ledger', field 'upgrade': missing"},
        {"a card of an unknown upgrade", R"({"cards": [{"name": "Ledger", "guid": "c-1", "upgrade": "u-x"}]})",
         pack("1", ledger), "asset 'Ledger', field 'upgrade': no upgrade asset has the guid 'u-x'"},
        {"two cards of one guid",
         R"({"cards": [{"name": "Ledger", "guid": "c-1", "upgrade": "u-ledger"},
                       {"name": "Compass", "guid": "c-1", "upgrade": "u-compass"}]})",
         pack("1", ledger), "asset 'Compass', field 'guid': duplicate of the guid of card 'Ledger'"},
        {"two cards of one upgrade",
         R"({"cards": [{"name": "Ledger", "guid": "c-1", "upgrade": "u-ledger"},
                       {"name": "Compass", "guid": "c-2", "upgrade": "u-ledger"}]})",
         pack("1", ledger), "asset 'Compass', field 'upgrade': card 'Ledger' levels the same upgrade"},
        {"a card upgrade below one copy", R"({"cards": [{"name": "Ledger", "guid": "c-1", "upgrade": "u-crumb"}]})",
         pack("1", ledger), "asset 'Ledger', field 'upgrade': upgrade 'Crumb' costs below 1 copy"},
    };
    for (const Case& c : cases)
    {
        const std::vector<std::string> faults = Faults(c.cards, c.packs);
        EXPECT_TRUE(HasFault(faults, c.fault)) << c.what << ": " << (faults.empty() ? "no fault" : faults.front());
    }
}

TEST_F(ArchiveContentTests, TheAuthoredCardsEachLevelAnUpgradeOfTheirOwnDrawnFromAPack)
{
    // Removes the upgrades added by SetUp, so the cards can resolve only against the authored
    // ones.
    Engine::DataAssets::Clear();
    const auto content = Engine::Paths::ContentDirectory();
    // The order matters: cards resolve their upgrade guids against assets that are already loaded.
    // ASSERT ends the test on a failed load, before Loaded() is dereferenced.
    ASSERT_TRUE(TimeManagement::TimelineContent::Load(content));
    ASSERT_TRUE(UpgradeSystem::UpgradeSoLoader::Load(content));
    ASSERT_TRUE(ArchiveContent::Load(content));
    const ArchiveData& data = *ArchiveContent::Loaded();
    EXPECT_GE(data.cards.size(), 34u) << "the card achievement asks for 34";

    // Gathers the card names of every pack, so a card drawn from several packs counts once and one
    // drawn from none stands out.
    std::set<std::string> inPacks;
    for (const ArchiveData::Pack& pack : data.packs)
        for (const ArchiveData::PackCard& card : pack.cards)
            inPacks.insert(card.card);
    for (const ArchiveData::CardEntry& card : data.cards)
    {
        // Has to stop the test here, because the guid is read through this pointer two checks
        // later.
        ASSERT_TRUE(card.upgrade) << card.name;
        EXPECT_TRUE(inPacks.contains(card.name)) << card.name << " is drawn from no pack";
        EXPECT_TRUE(ArchiveContent::LevelledByCard(card.upgrade->guid));
    }
}

} // namespace
