#pragma once

#include "src/RealmOfResearchNamespace/Upgrades/EffectType.h"
#include "src/RealmOfResearchNamespace/Upgrades/OtherEffects.h"
#include "src/SaveData/BuildingType.h"

namespace RealmOfResearchNamespace::Upgrades
{

// One effect of a research upgrade record.
class UpgradeData
{
public:
    // The effect is not on a building.
    bool OtherUpgrade = false;
    bool AffectsAllBuildings = false;
    ::Corvanta::SaveData::BuildingType BuildingType = ::Corvanta::SaveData::BuildingType::StarCradle;
    ::RealmOfResearchNamespace::Upgrades::EffectType EffectType =
        ::RealmOfResearchNamespace::Upgrades::EffectType::Multiply;
    OtherEffects OtherEffect = OtherEffects::MaxForwardTime;
    double EffectAmount = 0.0;

    // The building field means nothing then; authoring hides it.
    bool HideBuildingType() const { return OtherUpgrade || AffectsAllBuildings; }
};

} // namespace RealmOfResearchNamespace::Upgrades
