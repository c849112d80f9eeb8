#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "src/UpgradeSystem/StatType.h"
#include "src/UpgradeSystem/UpgradableStat.h"

namespace Corvanta::Utilities
{
class ContentAsset;
}

namespace UpgradeSystem
{

// Reads an authored map of stat names to stats, such as
//     "UpgradableStats": { "MaxTime": { "baseValue": 3600 }, "TimeScale": { "baseValue": 1 } }
// holding each stat of a component's table once and no other, each with a base value no lower than its rule allows.
class StatMapContent
{
public:
    struct Rule
    {
        std::string_view name;
        StatType type;
        double minimum = 0.0;
        // The base value must be above the minimum, not only at it.
        bool strictly = false;
        // The fault for a base value the rule refuses.
        const char* refused = "";
    };

    // The stats carry their colour flag ("flipMultiplicativeColor") beside "baseValue" and "Floored", or not.
    enum class Fields
    {
        WithColourFlag,
        WithoutColourFlag,
    };

    // The map `field` of `asset` into `out`; `unknown` is the fault for a name the table lacks.
    static void Read(Corvanta::Utilities::ContentAsset& asset, std::string_view field, std::span<const Rule> rules,
                     const std::string& unknown, Fields fields, std::map<StatType, UpgradableStat>& out);
};

} // namespace UpgradeSystem
