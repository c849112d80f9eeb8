/*
 * Builds a card with a hidden list of achievements and keeps the percentages in it current. The
 * show button does not open the list itself: it asks the manager, and the list opens when the game
 * services raise their view request. While enabled, the panel also listens for answered reports
 * and then rereads the held progress into the row texts, matched by achievement ID.
 */
#include "scene/AchievementsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"
#include "src/GameServices/AchievementContent.h"
#include "src/GameServices/GameServicesManager.h"

#include <cmath>
#include <map>

namespace Corvanta
{

using Engine::GameObject;

AchievementsPanel& AchievementsPanel::BuildInto(SceneContext& context, GameObject& parent)
{
    auto& manager = context.LogicObject("GameServicesManager").AddComponent<Game_Services::GameServicesManager>();
    // Without loaded content the manager keeps the achievements it was created with, and the rows
    // below follow those.
    if (Game_Services::AchievementsData* authored = Game_Services::AchievementContent::Loaded())
        manager.Achievements = authored->Achievements;

    UiKit::Card card = UiKit::MakeCard(parent, "Achievements", "Achievements");
    context.RegisterId("Hub.Achievements", *card.root);
    Engine::Button& show = UiKit::MakeButton(*card.body, "ShowAchievements", "Show achievements", -1);
    context.RegisterId("Hub.ShowAchievements", show.GetGameObject());
    // The click handler holds a Ref and checks it on each click, so it does nothing once the
    // manager is gone.
    Engine::Ref<Game_Services::GameServicesManager> reporter(&manager);
    show.onClick.AddPersistentListener(
        [reporter]
        {
            if (Game_Services::GameServicesManager* target = reporter.Get())
                target->ShowAchievementsUI();
        });

    GameObject& list = UiKit::MakeColumn(*card.body, "AchievementsView", UiKit::Spacing);
    context.RegisterId("Hub.AchievementsView", list);
    // The component sits on the card's root and not on the list, so hiding the list leaves its
    // subscriptions in place.
    auto& panel = card.root->AddComponent<AchievementsPanel>();
    panel.view = &list;
    for (const auto& [key, data] : manager.Achievements)
    {
        const std::string name = Game_Services::AchievementKeyName(key);
        GameObject& row = UiKit::MakeRow(list, "Achievement " + name, UiKit::RowHeight);
        GameObject& texts = UiKit::MakeColumn(row, "Texts", 4);
        UiKit::Size(texts, 0, -1, 1);
        UiKit::MakeText(texts, "Name", "<b>" + data.DisplayName + "</b>", UiKit::BodySize);
        UiKit::MakeNote(texts, data.Description, "Description");
        Engine::Text& progress =
            UiKit::MakeText(row, "Progress", PercentText(0), UiKit::BodySize, Engine::TextAnchor::MiddleRight);
        UiKit::Size(progress.GetGameObject(), 160, -1);
        // Refresh finds the row's text through this ID; until then the row shows 0%.
        panel.entries.push_back({data.ID, &progress});
    }
    Engine::Button& close = UiKit::MakeButton(list, "CloseAchievements", "Close", -1);
    Engine::Ref<AchievementsPanel> shown(&panel);
    close.onClick.AddPersistentListener(
        [shown]
        {
            if (AchievementsPanel* target = shown.Get())
                target->Close();
        });
    list.SetActive(false);
    return panel;
}

void AchievementsPanel::OnEnable()
{
    Engine::GameServices::AchievementsViewRequested.Subscribe(this, &AchievementsPanel::Open);
    Game_Services::GameServicesManager::ReportAnswered.Subscribe(this, &AchievementsPanel::Refresh);
    // Catches up on progress that changed while the panel was not subscribed.
    Refresh();
}

void AchievementsPanel::OnDisable()
{
    Engine::GameServices::AchievementsViewRequested.Unsubscribe(this, &AchievementsPanel::Open);
    Game_Services::GameServicesManager::ReportAnswered.Unsubscribe(this, &AchievementsPanel::Refresh);
}

void AchievementsPanel::Open()
{
    // The numbers are brought up to date before the list shows.
    Refresh();
    if (GameObject* list = view.Get())
        list->SetActive(true);
}

void AchievementsPanel::Close()
{
    if (GameObject* list = view.Get())
        list->SetActive(false);
}

void AchievementsPanel::Refresh()
{
    // Keyed by ID for the lookup below; if an ID comes twice, the last percentage wins.
    std::map<std::string, double> held;
    for (const Engine::AchievementProgress& achievement : Engine::GameServices::Achievements())
        held[achievement.Id] = achievement.Percent;
    for (const Entry& entry : entries)
    {
        Engine::Text* text = entry.progress.Get();
        if (!text)
            continue;
        const auto found = held.find(entry.id);
        text->SetText(PercentText(found == held.end() ? 0.0 : found->second));
    }
}

std::string AchievementsPanel::PercentText(double percent)
{
    // 99.9 gives 99%, since floor runs before the conversion to int.
    return std::to_string(static_cast<int>(std::floor(percent))) + "%";
}

} // namespace Corvanta
