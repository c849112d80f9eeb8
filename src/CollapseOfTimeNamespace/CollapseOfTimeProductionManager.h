#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UpgradeSystem
{
class CotUpgradeReferences;
}

namespace CollapseOfTimeNamespace
{

class EntropyNexus;

// The realm's per-frame driver. Every frame, on every tab, it counts the research cards switched on; while the
// Collapse of Time is shown and the clock moves it shares the research speed evenly among them and fills the Nexus,
// and on that tab it redraws the Nexus, also in the Void Lull. One instance: a second copy destroys its own object.
class CollapseOfTimeProductionManager : public Engine::Component
{
public:
    static Engine::Ref<CollapseOfTimeProductionManager> Instance;

    Engine::Ref<EntropyNexus> entropyNexus;

    // A card is listed once, in the order it was switched on: adding a listed card moves it to the end.
    void AddCotUpgradeReference(UpgradeSystem::CotUpgradeReferences& card);
    void RemoveCotUpgradeReference(UpgradeSystem::CotUpgradeReferences& card);
    const std::vector<UpgradeSystem::CotUpgradeReferences*>& ActiveCards() const
    {
        return _cotUpgradeReferencesListToProcess;
    }

    // Every card that exists, switched on or not, so a replaced tree reaches the cards whose panel is hidden too.
    void RegisterCard(UpgradeSystem::CotUpgradeReferences& card);
    // A destroyed card leaves both lists.
    void UnregisterCard(UpgradeSystem::CotUpgradeReferences& card);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CardsTakeRecords();
    void CountActive();

    std::vector<UpgradeSystem::CotUpgradeReferences*> _cotUpgradeReferencesListToProcess;
    std::vector<UpgradeSystem::CotUpgradeReferences*> knownCards;
};

} // namespace CollapseOfTimeNamespace
