/*
 * Shows one of two object lists while hiding the other, and keeps the choice in the preference
 * store under guid. Start hooks the buttons to SetState and replays the stored value; SetState
 * writes the new value first and then switches the lists through Open or Close.
 */
#include "src/Utilities/CategoryStateSaver.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "src/Utilities/GenericFoldout.h"

namespace Corvanta::Utilities
{

namespace
{

// References that resolve to null are skipped, so a list may hold empty entries.
void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active)
{
    for (const Engine::Ref<Engine::GameObject>& object : objects)
        if (Engine::GameObject* target = object.Get())
            target->SetActive(active);
}

} // namespace

void CategoryStateSaver::Start()
{
    if (Engine::Button* button = openButton.Get())
        button->onClick.AddListener(this, [this] { SetState(1); });
    if (Engine::Button* button = closeButton.Get())
        button->onClick.AddListener(this, [this] { SetState(0); });
    if (guid.empty())
    {
        Engine::Log::Info("GUID not set" + GetTransform().ToString(), this);
        return;
    }
    const int state = Engine::KeyValueStore::GetInt(guid, 0);
    // A value other than 0 or 1 leaves the objects as they are.
    if (state == 1)
        Open();
    else if (state == 0)
        Close();
}

void CategoryStateSaver::Open()
{
    // For an object in both lists the second call wins: it ends inactive here and active after
    // Close.
    SetAll(openObjects, true);
    SetAll(closeObjects, false);
}

void CategoryStateSaver::Close()
{
    SetAll(openObjects, false);
    SetAll(closeObjects, true);
}

void CategoryStateSaver::SetState(int state)
{
    Engine::KeyValueStore::SetInt(guid, state);
    if (state == 1)
        Open();
    else if (state == 0)
        Close();
}

void CategoryStateSaver::SetGUID()
{
    guid = GenericFoldout::NewGuid();
}

void CategoryStateSaver::RemapReferences(const Engine::CloneMap& map)
{
    for (auto& object : openObjects)
        map.Remap(object);
    for (auto& object : closeObjects)
        map.Remap(object);
    map.Remap(openButton);
    map.Remap(closeButton);
}

} // namespace Corvanta::Utilities
