/*
 * Prices a record's next level from its current one and shows or hides the card made for it. Both
 * results depend on owned, so code that changes owned calls ApplyUpgrade to bring the card up to
 * date.
 */
#include "src/RealmOfResearchNamespace/Upgrades/ForUpgrade.h"

#include "engine/core/GameObject.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/Utilities/CalcUtils.h"

namespace RealmOfResearchNamespace::Upgrades
{

double ForUpgrade::Cost() const
{
    return ::Corvanta::Utilities::CalcUtils::BuyXCost(1, upgradeBaseCost, upgradeCostExponent, owned, 1);
}

bool ForUpgrade::CanAfford(double currency) const
{
    // A record at its maximum is refused whatever the currency, before a price is worked out.
    return owned < maxLevel && currency >= Cost();
}

void ForUpgrade::SetActive()
{
    Engine::GameObject* card = instantiatedReference.Get();
    if (!card)
        return;
    const bool hiddenAsMaxed = RealmOfResearchStaticReferences::HideMaxedResearches() && owned >= maxLevel;
    card->SetActive(unlocked && !hiddenAsMaxed);
}

void ForUpgrade::ApplyUpgrade()
{
    SetActive();
}

} // namespace RealmOfResearchNamespace::Upgrades
