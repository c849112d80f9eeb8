/*
 * Ties two buttons to two panels and carries each panel's open state into the minigame record.
 * Start puts the saved states on screen; after that a click flips the panel itself and stores the
 * state that the flip returns, so the record follows the panel.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrFoldoutManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"
#include "src/Utilities/FoldoutView.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using Corvanta::Utilities::FoldoutView;

void QvrFoldoutManager::Start()
{
    if (Engine::Button* button = workerFoldoutButton.Get())
        button->onClick.AddListener(this, &QvrFoldoutManager::ToggleWorkerFoldout);
    if (Engine::Button* button = scienceFoldoutButton.Get())
        button->onClick.AddListener(this, &QvrFoldoutManager::ToggleScienceFoldout);
    FoldoutView::Show(scienceFoldoutPanel.Get(), scienceExpandedImage.Get(),
                      QvrStaticReferences::ScienceFoldoutPreference());
    FoldoutView::Show(workerFoldoutPanel.Get(), workerExpandedImage.Get(),
                      QvrStaticReferences::WorkerFoldoutPreference());
}

void QvrFoldoutManager::ToggleWorkerFoldout()
{
    // Without a panel there is no new state to learn, so the stored preference stays as it was.
    if (workerFoldoutPanel.Get())
        QvrStaticReferences::SetWorkerFoldoutPreference(
            FoldoutView::Toggle(workerFoldoutPanel.Get(), workerExpandedImage.Get()));
}

void QvrFoldoutManager::ToggleScienceFoldout()
{
    if (scienceFoldoutPanel.Get())
        QvrStaticReferences::SetScienceFoldoutPreference(
            FoldoutView::Toggle(scienceFoldoutPanel.Get(), scienceExpandedImage.Get()));
}

} // namespace ChronicleArchivesNamespace::Quorvane
