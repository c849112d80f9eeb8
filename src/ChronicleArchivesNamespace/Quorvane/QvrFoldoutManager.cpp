#include "src/ChronicleArchivesNamespace/Quorvane/QvrFoldoutManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"

namespace ChronicleArchivesNamespace::Quorvane
{

namespace
{

void Show(const Engine::Ref<Engine::GameObject>& panel, const Engine::Ref<Engine::Image>& arrow, bool open)
{
    if (Engine::GameObject* object = panel.Get())
        object->SetActive(open);
    if (Engine::Image* image = arrow.Get())
        image->SetFlipVertical(!open);
}

// The panel's own state decides, as the player sees it; returns the new state.
bool Toggle(const Engine::Ref<Engine::GameObject>& panel, const Engine::Ref<Engine::Image>& arrow)
{
    Engine::GameObject* object = panel.Get();
    if (!object)
        return false;
    const bool open = !object->ActiveSelf();
    Show(panel, arrow, open);
    return open;
}

} // namespace

void QvrFoldoutManager::Start()
{
    if (Engine::Button* button = workerFoldoutButton.Get())
        button->onClick.AddListener(this, &QvrFoldoutManager::ToggleWorkerFoldout);
    if (Engine::Button* button = scienceFoldoutButton.Get())
        button->onClick.AddListener(this, &QvrFoldoutManager::ToggleScienceFoldout);
    Show(scienceFoldoutPanel, scienceExpandedImage, QvrStaticReferences::ScienceFoldoutPreference());
    Show(workerFoldoutPanel, workerExpandedImage, QvrStaticReferences::WorkerFoldoutPreference());
}

void QvrFoldoutManager::ToggleWorkerFoldout()
{
    if (workerFoldoutPanel.Get())
        QvrStaticReferences::SetWorkerFoldoutPreference(Toggle(workerFoldoutPanel, workerExpandedImage));
}

void QvrFoldoutManager::ToggleScienceFoldout()
{
    if (scienceFoldoutPanel.Get())
        QvrStaticReferences::SetScienceFoldoutPreference(Toggle(scienceFoldoutPanel, scienceExpandedImage));
}

} // namespace ChronicleArchivesNamespace::Quorvane
