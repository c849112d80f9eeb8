/*
 * Maps the options of a dropdown to research sub-panels and keeps one open at a time.
 * SetUpgradeOptions builds the option texts and the matching panel list, and
 * OnDropdownValueChanged uses that list to open the chosen panel and save its index.
 */
#include "src/RealmOfResearchNamespace/UI/ResearchDropdown.h"

#include "engine/core/GameObject.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"

namespace RealmOfResearchNamespace::UI
{

using Refs = RealmOfResearchStaticReferences;

void ResearchDropdown::Start()
{
    // Listening starts before the saved index is set, so that selecting it also opens its
    // sub-panel.
    if (Engine::Dropdown* widget = dropdown.Get())
        widget->onValueChanged.AddListener(this, &ResearchDropdown::OnDropdownValueChanged);
    StartCoroutine(InitialDropdownSetting());
}

Engine::Routine ResearchDropdown::InitialDropdownSetting()
{
    // The wait lets options built during the first frame be in place before one is selected.
    co_await Engine::WaitForEndOfFrame{};
    // The widget ignores an index equal to its own, so a fresh game runs no change handler here.
    if (Engine::Dropdown* widget = dropdown.Get())
        widget->SetValue(Refs::UpgradeDropdownIndex());
}

void ResearchDropdown::SetUpgradeOptions()
{
    Engine::Dropdown* widget = dropdown.Get();
    if (widget)
        widget->ClearOptions();
    _availableResearchObjects.clear();
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < enabledGetterObjects.size(); ++i)
    {
        Engine::GameObject* getter = enabledGetterObjects[i].Get();
        if (!getter || !getter->ActiveSelf())
            continue;
        texts.push_back(getter->Name());
        // Pushed together with the text to keep both lists aligned: with getters 0 and 2 active
        // out of three, option 1 opens sub-panel 2. A missing panel still takes an empty entry.
        _availableResearchObjects.push_back(i < researchObjects.size() ? researchObjects[i]
                                                                       : Engine::Ref<Engine::GameObject>());
    }
    if (widget)
        widget->AddOptions(texts);
}

void ResearchDropdown::OnDropdownValueChanged(int index)
{
    // Goes through the full list, so a panel that is no longer offered closes too.
    for (const Engine::Ref<Engine::GameObject>& panel : researchObjects)
    {
        if (Engine::GameObject* object = panel.Get())
            object->SetActive(false);
    }
    if (index >= 0 && index < static_cast<int>(_availableResearchObjects.size()))
    {
        if (Engine::GameObject* object = _availableResearchObjects[static_cast<std::size_t>(index)].Get())
            object->SetActive(true);
    }
    // Saved also when out of range: the next start asks for it again.
    Refs::SetUpgradeDropdownIndex(index);
}

} // namespace RealmOfResearchNamespace::UI
