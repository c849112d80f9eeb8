/*
 * Switches panels and buildings on or off from saved progress, either once or on a repeating
 * timer.
 */
#include "src/FoundationOfProgressNameSpace/Prestige/BuildingActivator.h"

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"

namespace FoundationOfProgressNameSpace::Prestige
{

using Refs = FoundationOfProductionStaticReferences;

namespace
{

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void BuildingActivator::Start()
{
    // Ascended is tested only here; nothing in this class stops a timer once it has started.
    if (Refs::Ascended())
        ActivateBuildings();
    else
        InvokeRepeating(
            "ActivateBuildings", [this] { ActivateBuildings(); }, 0.0f, Interval);
}

void BuildingActivator::ActivateBuildings()
{
    Show(ascendancyPanel, Refs::Ascended() || Refs::AdditionalBuildings());
    // The cradle count must exceed ten million, not just reach it. Prestiged keeps the panel shown
    // after a Resurgence has reset the cradles.
    Show(prestigePanel, Refs::Prestiged() || Refs::StarCradles() > PrestigePanelCradles);
    const bool additional = Refs::AdditionalBuildings();
    Show(singularityLoom, additional);
    Show(eternityBeacon, additional);
    Show(infinityCrucible, additional);
}

} // namespace FoundationOfProgressNameSpace::Prestige
