/*
 * Keeps a panel's open or shut state in the shared Foldouts map, keyed by guid. Start reads the
 * stored state, shows it and subscribes to the button; each press then flips the state, shows it
 * and writes it back. Both references must be assigned before Start, or the button is never wired.
 */
#include "src/Utilities/GenericFoldout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/StaticReferences.h"
#include "src/Utilities/Guid.h"

#include <cstdint>
#include <random>

namespace Corvanta::Utilities
{

using SaveData::StaticReferences;

void GenericFoldout::Start()
{
    std::map<std::string, bool>& foldouts = StaticReferences::Foldouts();
    // An entry already in the map is left alone, so a stored state wins over the component's own
    // value.
    foldouts.try_emplace(guid, _isExpanded);
    if (!foldoutButton.Get() || !foldoutPanel.Get())
    {
        Engine::Log::Error("FoldoutButton or FoldoutPanel is not assigned on " + GetGameObject().Name(), this);
        return;
    }
    // An empty guid is reported, yet setup carries on.
    if (guid.empty())
        Engine::Log::Error("GUID is not set on " + GetGameObject().Name() + ". Please generate one in the inspector.",
                           this);
    _isExpanded = foldouts[guid];
    ApplyState(_isExpanded);
    foldoutButton->onClick.AddListener(this, &GenericFoldout::ToggleFoldout);
    // Start can return early, so OnDestroy needs this to know whether there is a listener to
    // remove.
    listening = true;
}

void GenericFoldout::OnDestroy()
{
    if (Engine::Button* button = foldoutButton.Get(); button && listening)
        button->onClick.RemoveListener(this, &GenericFoldout::ToggleFoldout);
}

void GenericFoldout::ToggleFoldout()
{
    _isExpanded = !_isExpanded;
    ApplyState(_isExpanded);
    StaticReferences::Foldouts()[guid] = _isExpanded;
}

void GenericFoldout::ApplyState(bool expand)
{
    if (Engine::GameObject* panel = foldoutPanel.Get())
        panel->SetActive(expand);
    if (indicatorImage.Get())
        UpdateIndicator(expand);
}

void GenericFoldout::UpdateIndicator(bool isExpanded)
{
    if (Engine::Image* indicator = indicatorImage.Get())
        indicator->SetFlipVertical(!isExpanded);
}

std::string GenericFoldout::NewGuid()
{
    // The leading :: reaches the free function; an unqualified call would find this method and
    // recurse.
    return ::Corvanta::Utilities::NewGuid();
}

void GenericFoldout::GenerateGuid()
{
    // Only the key changes here; a state stored under the old guid is not moved.
    guid = NewGuid();
    Engine::Log::Info("Generated new GUID for " + GetGameObject().Name() + ": " + guid, this);
}

void GenericFoldout::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(foldoutButton);
    map.Remap(foldoutPanel);
    map.Remap(indicatorImage);
}

} // namespace Corvanta::Utilities
