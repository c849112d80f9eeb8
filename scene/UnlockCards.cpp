/*
 * Turns the loaded unlock tree, which names scene objects and upgrades by text ids, into entries
 * on an UnlockManager that refer to the objects themselves. BuildUnlockTree makes the manager and
 * its card template, hooks up the tabs, checks the tree's ids, binds both entry lists and finally
 * puts the named objects in their locked state. The ids are looked up during the call, so the
 * objects must be registered and the upgrades loaded beforehand.
 */
#include "scene/UnlockCards.h"

#include "engine/core/Application.h"
#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/UiKit.h"
#include "src/UnlockNexus/UnlockCardReferences.h"
#include "src/UnlockNexus/UnlockContent.h"
#include "src/UnlockNexus/UnlockManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"

#include <map>
#include <memory>
#include <vector>

namespace Corvanta
{

namespace
{

using Engine::GameObject;
using Tab = SceneContext::Tab;
using UnlockNexus::UnlockCardReferences;
using UnlockNexus::UnlockData;
using UnlockNexus::UnlockEntryData;
using UnlockNexus::UnlockManager;

// A card like the realms' own: the feature's name, what it does, and what opens it.
UnlockCardReferences& MakeCardTemplate(SceneContext& context)
{
    UiKit::Card card = UiKit::MakeCard(*context.canvas, "UnlockCardTemplate", "");
    auto& references = card.root->AddComponent<UnlockCardReferences>();
    // MakeCard wraps its title in bold tags, even an empty one. Clearing the text and setting bold
    // on the component lets copies receive a plain name and still show it bold.
    card.title->SetText("");
    card.title->SetBold(true);
    references.unlockName = card.title;
    references.unlockDescription = &UiKit::MakeNote(*card.body, "", "Description");
    references.unlockCondition =
        &UiKit::MakeText(*card.body, "Condition", "", UiKit::SmallSize, Engine::TextAnchor::MiddleLeft, UiKit::Orange);
    // Only copies are shown; the template itself stays hidden.
    card.root->SetActive(false);
    return references;
}

// Keeps the order of the ids and one slot for each. An id that is not found still gets its slot,
// holding the null from Find, so users must test a reference before using it.
std::vector<Engine::Ref<GameObject>> Objects(const SceneContext& context, const std::vector<std::string>& ids)
{
    std::vector<Engine::Ref<GameObject>> objects;
    for (const std::string& id : ids)
        objects.emplace_back(context.Find(id));
    return objects;
}

std::shared_ptr<UnlockData> Bind(const SceneContext& context, const UnlockEntryData& authored,
                                 const std::map<std::string, UpgradeSystem::UpgradeSo*>& upgrades)
{
    auto entry = std::make_shared<UnlockData>();
    entry->ID = authored.ID;
    entry->Unlocked = authored.Unlocked;
    entry->IsUpgrade = authored.IsUpgrade;
    entry->HasUnlockCard = authored.HasUnlockCard;
    entry->TabHighlight = authored.TabHighlight;
    // An empty id means the entry names no highlight, so the lookup is skipped and the field keeps
    // its default.
    if (!authored.TabHighlightObject.empty())
        entry->TabHighlightObject = context.Find(authored.TabHighlightObject);
    entry->DisplayName = authored.DisplayName;
    entry->Description = authored.Description;
    entry->Condition = authored.Condition;
    if (!authored.ParentForUnlock.empty())
        if (GameObject* parent = context.Find(authored.ParentForUnlock))
            entry->ParentForUnlock = &parent->GetTransform();
    entry->UnlockedObjects = Objects(context, authored.UnlockedObjects);
    entry->LockedObjects = Objects(context, authored.LockedObjects);
    // A guid that matches no loaded upgrade is passed over: from three guids with one unknown, the
    // entry gets two upgrades, still in authored order.
    for (const std::string& guid : authored.UpgradesToEnable)
        if (auto found = upgrades.find(guid); found != upgrades.end())
            entry->UpgradesToEnable.push_back(found->second);
    entry->ProcessAnyway = authored.ProcessAnyway;
    entry->NextUnlockIds = authored.NextUnlockIds;
    return entry;
}

// A realm's highlight tells the player it has opened; looking at the realm is what clears it.
void ClearHighlightsOnVisit(const SceneContext& context)
{
    for (int index = 0; index < SceneContext::TabCount; ++index)
    {
        // The cast relies on the tabs being numbered from 0 without gaps.
        const Tab tab = static_cast<Tab>(index);
        GameObject* tabObject = context.Find(SceneContext::TabId(tab));
        GameObject* highlight = context.Find(SceneContext::TabHighlightId(tab));
        Engine::Button* button = tabObject ? tabObject->GetComponent<Engine::Button>() : nullptr;
        // A tab without a button or a highlight gets no listener, and the rest are still wired.
        if (!button || !highlight)
            continue;
        // The listener outlives this loop, so it keeps a Ref and asks it for the object at every
        // press instead of holding a bare pointer.
        Engine::Ref<GameObject> shown(highlight);
        button->onClick.AddPersistentListener(
            [shown]
            {
                if (GameObject* object = shown.Get())
                    object->SetActive(false);
            });
    }
}

// The manager lays out only the entries it reaches (the roots, then the children of unlocked entries); an entry
// deeper down keeps the scene's state of its objects until its parent unlocks. That state is the locked one, so a
// realm two steps away does not show its tab in a new game.
void ShowLockedUntilLaidOut(const UnlockManager& manager)
{
    // An entry's Unlocked flag is not consulted here. Where entries share an object, the last one
    // visited decides its state, and within one entry the locked objects come second, so an object
    // in both lists ends up shown.
    for (const UnlockNexus::UnlockDictionary* dictionary : {&manager.BaseUnlocks, &manager.ChildUnlocksDict})
    {
        for (const auto& [key, entry] : *dictionary)
        {
            for (const auto& object : entry->UnlockedObjects)
                if (GameObject* target = object.Get())
                    target->SetActive(false);
            for (const auto& object : entry->LockedObjects)
                if (GameObject* target = object.Get())
                    target->SetActive(true);
        }
    }
}

} // namespace

UnlockManager& BuildUnlockTree(SceneContext& context)
{
    auto& manager = context.LogicObject("UnlockManager").AddComponent<UnlockManager>();
    manager.unlockCardTemplate = &MakeCardTemplate(context);
    ClearHighlightsOnVisit(context);

    const UnlockNexus::UnlockTreeData* tree = UnlockNexus::UnlockContent::Loaded();
    // Without a tree the caller still gets a manager with its template set and the tab listeners
    // in place, but no entries.
    if (!tree)
        return manager;
    std::vector<std::string> faults;
    // The check runs before anything is bound, and the faults are gathered in a list so that one
    // run can report them together.
    UnlockNexus::UnlockContent::CheckSceneIds(
        *tree, [&context](std::string_view id) { return context.Find(id) != nullptr; },
        UnlockNexus::UnlockContent::FileName(), faults);
    if (!faults.empty())
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        Engine::Application::RequestQuit(1);
        // The quit is only requested, so the function still has to return a manager. It holds no
        // entries at this point.
        return manager;
    }

    std::map<std::string, UpgradeSystem::UpgradeSo*> upgrades;
    // Indexing by guid once spares Bind a search through the upgrades for each guid. If two
    // upgrades share a guid, emplace keeps the first.
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        upgrades.emplace(upgrade->guid, upgrade);
    for (const UnlockEntryData& authored : tree->BaseUnlocks)
        manager.BaseUnlocks.TryAdd(authored.key, Bind(context, authored, upgrades));
    for (const UnlockEntryData& authored : tree->ChildUnlocksDict)
        manager.ChildUnlocksDict.TryAdd(authored.key, Bind(context, authored, upgrades));
    // This has to follow the binding, because it reaches the scene objects through the entries
    // just added.
    ShowLockedUntilLaidOut(manager);
    return manager;
}

} // namespace Corvanta
