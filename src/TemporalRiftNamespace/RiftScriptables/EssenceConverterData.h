#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/TemporalRiftNamespace/EssenceType.h"
#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"
#include "src/Utilities/ContentFields.h"

namespace TemporalRiftNamespace::RiftScriptables
{

// One authored converter (content/rifts/converters.json), named after its stock; the scene hands it to the
// converter it builds, in the file's order.
class EssenceConverterData : public Engine::DataAsset
{
public:
    EssenceType essenceType = EssenceType::None;
    std::vector<std::string> tags;
    // Read by the loader with the stats each record must hold.
    std::map<UpgradeSystem::StatType, UpgradeSystem::UpgradableStat> UpgradableStats;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Texts("tags", self.tags, "must not be empty");
    }
};

} // namespace TemporalRiftNamespace::RiftScriptables
