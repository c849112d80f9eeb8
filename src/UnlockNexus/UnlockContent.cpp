/*
 * Turns the unlock tree's JSON into an UnlockTreeData and gathers problems as text instead of
 * stopping at the first one. Load runs ReadTree through ContentReader, compares the result with
 * the assets already in Engine::DataAssets, and registers the tree only while the shared fault
 * list is still empty. The Check functions leave the tree unchanged and only append to the list
 * they are given, so the caller decides what a fault means. CheckSceneIds is not part of Load,
 * because it needs a predicate that can answer for scene ids.
 */
#include "src/UnlockNexus/UnlockContent.h"

#include "engine/core/DataAssets.h"
#include "engine/platform/Json.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"
#include "src/GoalController.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/ContentReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace UnlockNexus
{

namespace
{

using Corvanta::Utilities::ContentAsset;
using Corvanta::Utilities::ContentReader;
using Json = nlohmann::json;

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Appends the entries that have a usable key to `out`. A bad item is reported and the loop goes
// on, so a single read can report faults from several entries.
void ReadList(ContentReader& reader, ContentAsset& root, const char* listName, std::vector<UnlockEntryData>& out)
{
    if (!root.Require(listName))
        return;
    const Json& list = reader.Root()[listName];
    if (!list.is_array())
    {
        root.Fault(listName, "must be a list of entries");
        return;
    }
    for (size_t index = 0; index < list.size(); ++index)
    {
        const Json& item = list[index];
        // Until a key is found the entry is named by its position, counted from 0: the third item
        // of BaseUnlocks is "BaseUnlocks[2]".
        std::string name = std::string(listName) + "[" + std::to_string(index) + "]";
        if (!item.is_object())
        {
            reader.Fault(name, listName, "each entry must be an object");
            continue;
        }
        // The type is tested before get, which throws on a value that is not a string. Any
        // non-empty text serves as the name here, even one that is no known key, so the fault
        // shows what the author wrote.
        if (auto key = item.find("key"); key != item.end() && key->is_string() && !key->get<std::string>().empty())
            name = key->get<std::string>();
        ContentAsset asset(reader, &item, name);
        UnlockEntryData entry;
        asset.ReadFields(entry);
        // The key and the ID as read: a field that is missing or names no key has its own fault.
        const auto readKey = [&](const char* field)
        {
            const auto value = item.find(field);
            UnlockKeys key{};
            return value != item.end() && value->is_string() &&
                   UnlockKeyNames::TryParse(value->get_ref<const std::string&>(), key);
        };
        const bool hasKey = readKey("key");
        // Compared only when both texts parse. Otherwise a field left at its default, the key with
        // value 0, could be reported as a mismatch on top of the field's own fault.
        if (hasKey && readKey("ID") && entry.ID != entry.key)
            asset.Fault("ID", Quoted(UnlockKeyNames::Name(entry.ID)) + " is not the entry's key " +
                                  Quoted(UnlockKeyNames::Name(entry.key)));
        // An entry without a usable key is dropped, since it would otherwise be filed under
        // whatever its key field was left at.
        if (hasKey)
            out.push_back(std::move(entry));
    }
}

// The start-up walk lays out a restored child's own children at once, so a cycle among child entries would never
// end. Each cycle is reported once, at the entry where the walk comes back.
void CheckChildCycles(const UnlockTreeData& tree, const std::string& file, std::vector<std::string>& faults)
{
    // Holds pointers into ChildUnlocksDict, which stay valid because the tree is const here. For a
    // key filed twice, emplace keeps the first entry.
    std::map<UnlockKeys, const UnlockEntryData*> children;
    for (const UnlockEntryData& entry : tree.ChildUnlocksDict)
        children.emplace(entry.key, &entry);

    // Unvisited has to stay first: marks[key] creates a missing mark with value 0, and that must
    // mean not yet walked.
    enum class Mark
    {
        Unvisited,
        OnPath,
        Done,
    };
    std::map<UnlockKeys, Mark> marks;
    std::vector<UnlockKeys> path;
    // A std::function rather than a plain lambda, because the body calls itself by name through
    // the captured reference.
    std::function<void(const UnlockEntryData&)> visit = [&](const UnlockEntryData& entry)
    {
        marks[entry.key] = Mark::OnPath;
        path.push_back(entry.key);
        for (UnlockKeys next : entry.NextUnlockIds)
        {
            // A key without a child entry has no onward links in this map, so it cannot close a
            // cycle among child entries.
            const auto child = children.find(next);
            if (child == children.end())
                continue;
            const Mark mark = marks[next];
            // An entry still on the path is an ancestor of this one, so the steps from it to here
            // form the cycle. With the path Tutorial1, Tutorial2, Tutorial3 and Tutorial3 naming
            // Tutorial2, Tutorial1 is skipped and the text becomes "Tutorial2 -> Tutorial3 ->
            // Tutorial2".
            if (mark == Mark::OnPath)
            {
                std::string cycle;
                bool inCycle = false;
                for (UnlockKeys step : path)
                {
                    inCycle = inCycle || step == next;
                    if (inCycle)
                        cycle += UnlockKeyNames::Name(step) + " -> ";
                }
                cycle += UnlockKeyNames::Name(next);
                faults.push_back(file + ": asset " + Quoted(UnlockKeyNames::Name(entry.key)) +
                                 ", field 'NextUnlockIds': the child entries form a cycle (" + cycle + ")");
            }
            else if (mark == Mark::Unvisited)
            {
                visit(*child->second);
            }
        }
        path.pop_back();
        // Done entries are not walked again, so two parents may share a child without it counting
        // as a cycle.
        marks[entry.key] = Mark::Done;
    };
    // Starts from each entry not yet reached, because the child entries may form several
    // unconnected groups.
    for (const UnlockEntryData& entry : tree.ChildUnlocksDict)
        if (marks[entry.key] == Mark::Unvisited)
            visit(entry);
}

// The tree from a reader that has loaded its file or text. The tree's own faults, found only once the reader has
// none, are appended to `faults`, so they follow the reader's as ContentReader::ReadText appends them.
std::unique_ptr<UnlockTreeData> ReadTree(ContentReader& reader, std::vector<std::string>& faults)
{
    const std::string& file = reader.File();
    auto tree = std::make_unique<UnlockTreeData>();
    tree->SetName("UnlockManager");
    ContentAsset root = reader.RootAsset("UnlockManager");
    if (root.Object())
    {
        root.AllowFields({"BaseUnlocks", "ChildUnlocksDict"});
        ReadList(reader, root, "BaseUnlocks", tree->BaseUnlocks);
        ReadList(reader, root, "ChildUnlocksDict", tree->ChildUnlocksDict);
    }
    // The checks below rely on complete lists, so they run only when every entry was read without
    // a fault.
    if (!reader.Ok())
        return nullptr;
    // The caller's list may already hold faults, so only growth from this point counts against the
    // tree.
    const size_t before = faults.size();

    // One set spans both lists, so a key filed once as a base entry and once as a child entry is
    // also a fault. A key filed three times gives two faults.
    std::set<UnlockKeys> filed;
    for (const auto* list : {&tree->BaseUnlocks, &tree->ChildUnlocksDict})
        for (const UnlockEntryData& entry : *list)
            if (!filed.insert(entry.key).second)
                faults.push_back(file + ": asset " + Quoted(UnlockKeyNames::Name(entry.key)) +
                                 ", field 'key': filed more than once in the tree");
    CheckChildCycles(*tree, file, faults);
    if (faults.size() != before)
        return nullptr;
    return tree;
}

} // namespace

std::unique_ptr<UnlockTreeData> UnlockContent::Read(std::string_view text, const std::string& file,
                                                    std::vector<std::string>& faults)
{
    // The same list is passed twice: first for the reader's own faults, then forwarded to ReadTree
    // for those of the tree.
    return ContentReader::ReadText(text, file, faults, ReadTree, faults);
}

std::vector<UnlockContent::KeyReference> UnlockContent::KeyReferences()
{
    std::vector<KeyReference> references;
    for (const auto* row :
         Engine::DataAssets::FindAll<FoundationOfProgressNameSpace::BuildingScriptables::BuildingRowData>())
        references.push_back({row->buildingUnlockKey, "content/foundation/buildings.json: asset " +
                                                          Quoted(row->Name()) + ", field 'buildingUnlockKey'"});
    // Each automatic-buying entry of the Foundation's reset manager shows once its tier's key is unlocked; the
    // Nebula Generator's has no key of its own.
    constexpr std::string_view AutoBuy = "autoBuy";
    for (const auto* entry :
         Engine::DataAssets::FindAll<FoundationOfProgressNameSpace::Prestige::ResurgenceUnlockData>())
    {
        UnlockKeys key{};
        const std::string& name = entry->Name();
        // The prefix test comes first because substr throws when the name is shorter than the
        // prefix. An asset named "autoBuyNovaSpire" leaves "NovaSpire", which parses to that key;
        // a remainder that names no key is skipped without a fault.
        if (name.starts_with(AutoBuy) && UnlockKeyNames::TryParse(std::string_view(name).substr(AutoBuy.size()), key))
            references.push_back({key, "content/foundation/resurgence.json: asset " + Quoted(name)});
    }
    int index = 1;
    for (const Corvanta::GoalController::Goal& goal : Corvanta::GoalController::DefaultGoals())
        references.push_back({goal.key, "goal " + std::to_string(index++) + " " + Quoted(goal.description)});
    return references;
}

// Reports per reference, not per key: a missing key named by two rows gives two faults, each with
// its own source.
void UnlockContent::CheckKeyReferences(const UnlockTreeData& tree, const std::vector<KeyReference>& references,
                                       const std::string& file, std::vector<std::string>& faults)
{
    for (const KeyReference& reference : references)
        if (!tree.Find(reference.key))
            faults.push_back(file + ": asset 'UnlockManager', field 'BaseUnlocks': no entry for key " +
                             Quoted(UnlockKeyNames::Name(reference.key)) + ", which " + reference.namedBy + " names");
}

void UnlockContent::CheckUpgrades(const UnlockTreeData& tree, const std::string& file, std::vector<std::string>& faults)
{
    // Collected once up front so each lookup is a set search. Upgrade assets must be registered by
    // now, or every guid the tree names is reported.
    std::set<std::string> guids;
    for (const UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        guids.insert(upgrade->guid);
    for (const auto* list : {&tree.BaseUnlocks, &tree.ChildUnlocksDict})
        for (const UnlockEntryData& entry : *list)
            for (const std::string& guid : entry.UpgradesToEnable)
                if (!guids.contains(guid))
                    faults.push_back(file + ": asset " + Quoted(UnlockKeyNames::Name(entry.key)) +
                                     ", field 'UpgradesToEnable': no upgrade asset has the guid " + Quoted(guid));
}

void UnlockContent::CheckSceneIds(const UnlockTreeData& tree, const std::function<bool(std::string_view)>& known,
                                  const std::string& file, std::vector<std::string>& faults)
{
    for (const auto* list : {&tree.BaseUnlocks, &tree.ChildUnlocksDict})
    {
        for (const UnlockEntryData& entry : *list)
        {
            const auto check = [&](const char* field, const std::string& id)
            {
                // An empty id means none and passes without asking `known`.
                if (!id.empty() && !known(id))
                    faults.push_back(file + ": asset " + Quoted(UnlockKeyNames::Name(entry.key)) + ", field " +
                                     Quoted(field) + ": " + Quoted(id) + " is not a scene id");
            };
            check("TabHighlightObject", entry.TabHighlightObject);
            check("ParentForUnlock", entry.ParentForUnlock);
            for (const std::string& id : entry.UnlockedObjects)
                check("UnlockedObjects", id);
            for (const std::string& id : entry.LockedObjects)
                check("LockedObjects", id);
        }
    }
}

bool UnlockContent::Load(const std::filesystem::path& contentDirectory)
{
    const std::string file = FileName();
    std::vector<std::string> faults;
    std::unique_ptr<UnlockTreeData> tree =
        ContentReader::ReadFile(contentDirectory, UnlocksFile, faults, ReadTree, faults);
    // The cross-checks dereference the tree, so they are skipped when reading failed.
    if (tree)
    {
        CheckKeyReferences(*tree, KeyReferences(), file, faults);
        CheckUpgrades(*tree, file, faults);
    }
    if (!faults.empty())
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    // Ownership moves to DataAssets here, so `tree` must not be used afterwards.
    Engine::DataAssets::Add(std::move(tree));
    return true;
}

UnlockTreeData* UnlockContent::Loaded()
{
    return Corvanta::Utilities::LoadedAsset<UnlockTreeData>();
}

} // namespace UnlockNexus
