#include "src/LayerSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/StoreReview.h"
#include "engine/ui/Button.h"
#include "src/OverlordEvents.h"
#include "src/StaticReferences.h"

namespace Corvanta
{

namespace
{

constexpr LayerSwitcher::Tab AllTabs[] = {
    LayerSwitcher::Tab::Zero,
    LayerSwitcher::Tab::RealmOfResearch,
    LayerSwitcher::Tab::FoundationOfProduction,
    LayerSwitcher::Tab::CollapseOfTime,
    LayerSwitcher::Tab::EnginesOfExpansion,
    LayerSwitcher::Tab::TemporalRifts,
    LayerSwitcher::Tab::ChronicleArchives,
};

bool IsTab(LayerSwitcher::Tab t)
{
    return static_cast<int>(t) >= 0 && static_cast<int>(t) <= 6;
}

} // namespace

Engine::Button* LayerSwitcher::ButtonOf(Tab t) const
{
    switch (t)
    {
    case Tab::Zero:
        return zero.Get();
    case Tab::FoundationOfProduction:
        return one.Get();
    case Tab::EnginesOfExpansion:
        return five.Get();
    case Tab::ChronicleArchives:
        return twenty.Get();
    case Tab::RealmOfResearch:
        return minusOne.Get();
    case Tab::CollapseOfTime:
        return minusFive.Get();
    case Tab::TemporalRifts:
        return minusTwenty.Get();
    }
    return nullptr;
}

const LayerSwitcher::Objects* LayerSwitcher::ObjectsOf(Tab t) const
{
    switch (t)
    {
    case Tab::Zero:
        return &zeroObjects;
    case Tab::FoundationOfProduction:
        return &oneObjects;
    case Tab::EnginesOfExpansion:
        return &fiveObjects;
    case Tab::ChronicleArchives:
        return &twentyObjects;
    case Tab::RealmOfResearch:
        return &minusOneObjects;
    case Tab::CollapseOfTime:
        return &minusFiveObjects;
    case Tab::TemporalRifts:
        return &minusTwentyObjects;
    }
    return nullptr;
}

void LayerSwitcher::Start()
{
    for (Tab t : AllTabs)
        if (Engine::Button* button = ButtonOf(t))
            button->onClick.AddListener(this, [this, t] { SetTab(t, true); });
    SetSavedTab(SaveData::StaticReferences::LayerTab());
}

void LayerSwitcher::SetTab(Tab t, bool save)
{
    DisableAll();
    EnableAllButtons();

    if (const Objects* objects = ObjectsOf(t))
    {
        for (const auto& object : *objects)
            if (Engine::GameObject* target = object.Get())
                target->SetActive(true);
        // Opening Collapse of Time is when the game may ask for a store review.
        if (t == Tab::CollapseOfTime && Engine::StoreReview::CanRequestReview())
            Engine::StoreReview::RequestReview(false);
        if (Engine::Button* button = ButtonOf(t))
            button->SetInteractable(false);
    }
    else
    {
        Engine::Log::Warning("NoTab", this);
    }

    if (save)
    {
        if (IsTab(t))
            SaveData::StaticReferences::SetLayerTab(t);
        else
            Engine::Log::Warning("NoTab", this);
    }

    OverlordEvents::OnUpdateTimescale();
}

void LayerSwitcher::SetSavedTab(Tab t)
{
    if (Engine::Button* button = ButtonOf(t))
        button->onClick.Invoke();
    else
        Engine::Log::Warning("NoTab", this);
}

void LayerSwitcher::EnableAllButtons()
{
    for (Tab t : AllTabs)
        if (Engine::Button* button = ButtonOf(t))
            button->SetInteractable(true);
}

void LayerSwitcher::DisableAll()
{
    for (const auto& object : toDisable)
        if (Engine::GameObject* target = object.Get())
            target->SetActive(false);
}

void LayerSwitcher::SetLayerZero()
{
    SetTab(Tab::Zero, false);
}

void LayerSwitcher::SetLayerOne()
{
    SetTab(Tab::FoundationOfProduction, false);
}

void LayerSwitcher::SetLayerFive()
{
    SetTab(Tab::EnginesOfExpansion, false);
}

void LayerSwitcher::SetLayerTwenty()
{
    SetTab(Tab::ChronicleArchives, false);
}

void LayerSwitcher::SetLayerMinusOne()
{
    SetTab(Tab::RealmOfResearch, false);
}

void LayerSwitcher::SetLayerMinusFive()
{
    SetTab(Tab::CollapseOfTime, false);
}

void LayerSwitcher::SetLayerMinusTwenty()
{
    SetTab(Tab::TemporalRifts, false);
}

} // namespace Corvanta
