/*
 * Switches the visible layer, using the rows of LayerTabTable to find each layer's button and
 * objects. Start hooks SetTab to the buttons and then presses the saved tab's button, so restoring
 * a tab takes the same path as a click. SetTab hides and re-enables first, then shows the chosen
 * layer, stores the tab if asked, and signals the clock.
 */
#include "src/LayerSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/StoreReview.h"
#include "engine/ui/Button.h"
#include "src/LayerTabTable.h"
#include "src/OverlordEvents.h"
#include "src/StaticReferences.h"

namespace Corvanta
{

Engine::Button* LayerSwitcher::ButtonOf(Tab t) const
{
    const LayerTabTable::Row* row = LayerTabTable::Of(t);
    // Rows hold pointers to members, so one constant table serves any switcher; this->* picks this
    // instance's field.
    return row ? (this->*row->button).Get() : nullptr;
}

const LayerSwitcher::Objects* LayerSwitcher::ObjectsOf(Tab t) const
{
    const LayerTabTable::Row* row = LayerTabTable::Of(t);
    return row ? &(this->*row->objects) : nullptr;
}

void LayerSwitcher::Start()
{
    // The listeners must exist before SetSavedTab, which opens the tab only by invoking onClick.
    for (const LayerTabTable::Row& row : LayerTabTable::Rows)
        if (Engine::Button* button = (this->*row.button).Get())
            button->onClick.AddListener(this, [this, t = row.tab] { SetTab(t, true); });
    SetSavedTab(SaveData::StaticReferences::LayerTab());
}

void LayerSwitcher::SetTab(Tab t, bool save)
{
    // Hiding comes before showing, so an object that is in both toDisable and the chosen layer
    // ends up active.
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
        if (LayerTabTable::Of(t))
            SaveData::StaticReferences::SetLayerTab(t);
        else
            Engine::Log::Warning("NoTab", this);
    }

    // Raised after the tab is stored, so a handler that reads the stored tab finds the new one.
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
    for (const LayerTabTable::Row& row : LayerTabTable::Rows)
        if (Engine::Button* button = (this->*row.button).Get())
            button->SetInteractable(true);
}

void LayerSwitcher::DisableAll()
{
    for (const auto& object : toDisable)
        if (Engine::GameObject* target = object.Get())
            target->SetActive(false);
}

// With save false the layer opens, yet the next Start still restores the tab stored before.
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
