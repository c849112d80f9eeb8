#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RealmOfResearchNamespace
{

class FopConsumptionManager;
class Researcher;

// Advances the Realm of Research once per frame while its tab is shown and the clock moves: drains the Foundation's
// five currencies, then has the five tiers produce top tier first, then redraws the rows. On any other tab and in the
// Void Lull it does nothing at all, not even a redraw.
class RealmOfResearchProductionManager : public Engine::Component
{
public:
    Engine::Ref<Researcher> VoidScribe;
    Engine::Ref<Researcher> FractureLoom;
    Engine::Ref<Researcher> DarkArchitect;
    Engine::Ref<Researcher> CollapseEngine;
    Engine::Ref<Researcher> SingularityVault;
    Engine::Ref<::RealmOfResearchNamespace::FopConsumptionManager> FopConsumptionManager;

protected:
    void Update() override;
};

} // namespace RealmOfResearchNamespace
