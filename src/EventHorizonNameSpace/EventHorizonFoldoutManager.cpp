/*
 * Connects each fold-out button to a toggle and keeps the matching preference in step with its
 * panel. Start applies the saved states, and each later click flips the panel and writes the new
 * state back. Both panels share Show and Toggle, which get the panel, the arrow and the flag as
 * arguments.
 */
#include "src/EventHorizonNameSpace/EventHorizonFoldoutManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/StaticReferences.h"
#include "src/Utilities/FoldoutView.h"

namespace EventHorizonNameSpace
{

using Corvanta::SaveData::StaticReferences;

void EventHorizonFoldoutManager::Start()
{
    if (Engine::Button* button = statsFoldoutButton.Get())
        button->onClick.AddListener(this, &EventHorizonFoldoutManager::ToggleStatsFoldout);
    // Applied even when the button is missing, so the panel still opens or closes as saved.
    Show(statsFoldoutPanel, statsExpandedImage, StaticReferences::SavedPreferences().StatsFoldout);
    if (Engine::Button* button = settingsFoldoutButton.Get())
        button->onClick.AddListener(this, &EventHorizonFoldoutManager::ToggleSettingsFoldout);
    Show(settingsFoldoutPanel, settingsExpandedImage, StaticReferences::SavedPreferences().SettingsFoldout);
}

void EventHorizonFoldoutManager::Show(const Engine::Ref<Engine::GameObject>& panel,
                                      const Engine::Ref<Engine::Image>& arrow, bool open)
{
    Corvanta::Utilities::FoldoutView::Show(panel.Get(), arrow.Get(), open);
}

// Returns the new state for the caller to store. The open argument only counts when there is no
// panel; an active panel is closed and yields false, even if the preference said closed.
bool EventHorizonFoldoutManager::Toggle(const Engine::Ref<Engine::GameObject>& panel,
                                        const Engine::Ref<Engine::Image>& arrow, bool open)
{
    // The panel's own state decides, as the player sees it.
    if (Engine::GameObject* object = panel.Get())
        open = object->ActiveSelf();
    Show(panel, arrow, !open);
    return !open;
}

void EventHorizonFoldoutManager::ToggleStatsFoldout()
{
    // A reference into the preferences, so the assignment below updates the saved flag itself.
    bool& open = StaticReferences::SavedPreferences().StatsFoldout;
    open = Toggle(statsFoldoutPanel, statsExpandedImage, open);
}

void EventHorizonFoldoutManager::ToggleSettingsFoldout()
{
    bool& open = StaticReferences::SavedPreferences().SettingsFoldout;
    open = Toggle(settingsFoldoutPanel, settingsExpandedImage, open);
}

} // namespace EventHorizonNameSpace
