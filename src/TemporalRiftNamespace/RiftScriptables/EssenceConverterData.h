#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/TemporalRiftNamespace/EssenceType.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace TemporalRiftNamespace::RiftScriptables
{

// One authored converter (content/rifts/converters.json), named after its stock; the scene hands it to the
// converter it builds, in the file's order.
class EssenceConverterData : public Engine::DataAsset
{
public:
    EssenceType essenceType = EssenceType::None;
    std::vector<std::string> tags;
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;
};

} // namespace TemporalRiftNamespace::RiftScriptables
