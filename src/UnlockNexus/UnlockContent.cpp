#include "src/UnlockNexus/UnlockContent.h"

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "src/FoundationOfProgressNameSpace/BuildingScriptables/BuildingRowData.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockData.h"
#include "src/GoalController.h"
#include "src/UnlockNexus/UnlockKeyNames.h"
#include "src/UpgradeSystem/UpgradeSo.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace UnlockNexus
{

namespace
{

using Json = nlohmann::json;

bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Reads one authored entry's fields, appending a fault for each one that is wrong.
class EntryReader
{
public:
    EntryReader(const Json& object, std::string file, std::string asset, std::vector<std::string>& faults)
        : object(object), file(std::move(file)), asset(std::move(asset)), faults(faults)
    {
    }

    void Fault(const std::string& field, const std::string& what) const
    {
        faults.push_back(file + ": asset " + Quoted(asset) + ", field " + Quoted(field) + ": " + what);
    }

    void OnlyFields(std::initializer_list<std::string_view> names) const
    {
        for (auto it = object.begin(); it != object.end(); ++it)
        {
            bool known = false;
            for (std::string_view name : names)
                known = known || it.key() == name;
            if (!known)
                Fault(it.key(), "unknown field");
        }
    }

    void Flag(const char* field, bool& out) const
    {
        const auto found = object.find(field);
        if (found == object.end())
            return;
        if (!found->is_boolean())
            Fault(field, "must be true or false");
        else
            out = found->get<bool>();
    }

    void Text(const char* field, std::string& out) const
    {
        const auto found = object.find(field);
        if (found == object.end())
            return;
        if (!found->is_string())
            Fault(field, "must be a text");
        else
            out = found->get<std::string>();
    }

    void Texts(const char* field, std::vector<std::string>& out) const
    {
        const auto found = object.find(field);
        if (found == object.end())
            return;
        if (!found->is_array())
        {
            Fault(field, "must be a list of texts");
            return;
        }
        for (const Json& item : *found)
        {
            if (!item.is_string() || item.get<std::string>().empty())
                Fault(field, "must be a list of texts, none empty");
            else
                out.push_back(item.get<std::string>());
        }
    }

    // False when the field is absent or not a key (faulted when `required`).
    bool Key(const char* field, UnlockKeys& out, bool required) const
    {
        const auto found = object.find(field);
        if (found == object.end())
        {
            if (required)
                Fault(field, "missing");
            return false;
        }
        return ParseKey(field, *found, out);
    }

    void Keys(const char* field, std::vector<UnlockKeys>& out) const
    {
        const auto found = object.find(field);
        if (found == object.end())
            return;
        if (!found->is_array())
        {
            Fault(field, "must be a list of unlock keys");
            return;
        }
        for (const Json& item : *found)
        {
            UnlockKeys key{};
            if (ParseKey(field, item, key))
                out.push_back(key);
        }
    }

private:
    bool ParseKey(const char* field, const Json& value, UnlockKeys& out) const
    {
        if (!value.is_string())
        {
            Fault(field, "must name an unlock key");
            return false;
        }
        if (!UnlockKeyNames::TryParse(value.get<std::string>(), out))
        {
            Fault(field, Quoted(value.get<std::string>()) + " is not an unlock key");
            return false;
        }
        return true;
    }

    const Json& object;
    std::string file;
    std::string asset;
    std::vector<std::string>& faults;
};

void ReadList(const Json& root, const char* listName, const std::string& file, std::vector<UnlockEntryData>& out,
              std::vector<std::string>& faults)
{
    const auto list = root.find(listName);
    if (list == root.end() || !list->is_array())
    {
        faults.push_back(file + ": asset " + Quoted(listName) + ", field " + Quoted(listName) + ": " +
                         (list == root.end() ? "missing" : "must be a list of entries"));
        return;
    }
    int index = 0;
    for (const Json& item : *list)
    {
        std::string asset = std::string(listName) + "[" + std::to_string(index++) + "]";
        if (!item.is_object())
        {
            faults.push_back(file + ": asset " + Quoted(asset) + ", field " + Quoted(listName) +
                             ": each entry must be an object");
            continue;
        }
        if (auto key = item.find("key"); key != item.end() && key->is_string() && !key->get<std::string>().empty())
            asset = key->get<std::string>();
        const EntryReader reader(item, file, asset, faults);
        reader.OnlyFields({"key", "ID", "Unlocked", "IsUpgrade", "HasUnlockCard", "TabHighlight", "TabHighlightObject",
                           "DisplayName", "Description", "Condition", "ParentForUnlock", "UnlockedObjects",
                           "LockedObjects", "UpgradesToEnable", "ProcessAnyway", "NextUnlockIds"});
        UnlockEntryData entry;
        const bool hasKey = reader.Key("key", entry.key, true);
        const bool hasId = reader.Key("ID", entry.ID, true);
        if (hasKey && hasId && entry.ID != entry.key)
            reader.Fault("ID", Quoted(UnlockKeyNames::Name(entry.ID)) + " is not the entry's key " +
                                   Quoted(UnlockKeyNames::Name(entry.key)));
        reader.Flag("Unlocked", entry.Unlocked);
        reader.Flag("IsUpgrade", entry.IsUpgrade);
        reader.Flag("HasUnlockCard", entry.HasUnlockCard);
        reader.Flag("TabHighlight", entry.TabHighlight);
        reader.Text("TabHighlightObject", entry.TabHighlightObject);
        reader.Text("DisplayName", entry.DisplayName);
        reader.Text("Description", entry.Description);
        reader.Text("Condition", entry.Condition);
        reader.Text("ParentForUnlock", entry.ParentForUnlock);
        reader.Texts("UnlockedObjects", entry.UnlockedObjects);
        reader.Texts("LockedObjects", entry.LockedObjects);
        reader.Texts("UpgradesToEnable", entry.UpgradesToEnable);
        reader.Flag("ProcessAnyway", entry.ProcessAnyway);
        reader.Keys("NextUnlockIds", entry.NextUnlockIds);
        if (hasKey)
            out.push_back(std::move(entry));
    }
}

// The start-up walk lays out a restored child's own children at once, so a cycle among child entries would never
// end. Each cycle is reported once, at the entry where the walk comes back.
void CheckChildCycles(const UnlockTreeData& tree, const std::string& file, std::vector<std::string>& faults)
{
    std::map<UnlockKeys, const UnlockEntryData*> children;
    for (const UnlockEntryData& entry : tree.ChildUnlocksDict)
        children.emplace(entry.key, &entry);

    enum class Mark
    {
        Unvisited,
        OnPath,
        Done,
    };
    std::map<UnlockKeys, Mark> marks;
    std::vector<UnlockKeys> path;
    std::function<void(const UnlockEntryData&)> visit = [&](const UnlockEntryData& entry)
    {
        marks[entry.key] = Mark::OnPath;
        path.push_back(entry.key);
        for (UnlockKeys next : entry.NextUnlockIds)
        {
            const auto child = children.find(next);
            if (child == children.end())
                continue;
            const Mark mark = marks[next];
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
        marks[entry.key] = Mark::Done;
    };
    for (const UnlockEntryData& entry : tree.ChildUnlocksDict)
        if (marks[entry.key] == Mark::Unvisited)
            visit(entry);
}

} // namespace

std::unique_ptr<UnlockTreeData> UnlockContent::Read(std::string_view text, const std::string& file,
                                                    std::vector<std::string>& faults)
{
    Json root;
    std::string error;
    if (!Engine::Json::TryParse(text, root, &error))
    {
        faults.push_back(file + ": not valid JSON: " + error);
        return nullptr;
    }
    if (!root.is_object())
    {
        faults.push_back(file + ": the file must hold one object");
        return nullptr;
    }
    const size_t before = faults.size();
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "BaseUnlocks" && it.key() != "ChildUnlocksDict")
            faults.push_back(file + ": asset 'UnlockManager', field " + Quoted(it.key()) + ": unknown field");

    auto tree = std::make_unique<UnlockTreeData>();
    tree->SetName("UnlockManager");
    ReadList(root, "BaseUnlocks", file, tree->BaseUnlocks, faults);
    ReadList(root, "ChildUnlocksDict", file, tree->ChildUnlocksDict, faults);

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
        if (name.starts_with(AutoBuy) && UnlockKeyNames::TryParse(std::string_view(name).substr(AutoBuy.size()), key))
            references.push_back({key, "content/foundation/resurgence.json: asset " + Quoted(name)});
    }
    int index = 1;
    for (const Corvanta::GoalController::Goal& goal : Corvanta::GoalController::DefaultGoals())
        references.push_back({goal.key, "goal " + std::to_string(index++) + " " + Quoted(goal.description)});
    return references;
}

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
    std::unique_ptr<UnlockTreeData> tree;
    std::string text;
    if (!ReadFile(contentDirectory / UnlocksFile, text))
        faults.push_back(file + ": cannot be read");
    else
        tree = Read(text, file, faults);
    if (tree)
    {
        CheckKeyReferences(*tree, KeyReferences(), file, faults);
        CheckUpgrades(*tree, file, faults);
    }
    if (!faults.empty())
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
    Engine::DataAssets::Add(std::move(tree));
    return true;
}

UnlockTreeData* UnlockContent::Loaded()
{
    const std::vector<UnlockTreeData*> trees = Engine::DataAssets::FindAll<UnlockTreeData>();
    return trees.empty() ? nullptr : trees.front();
}

} // namespace UnlockNexus
