/*
 * Turns an authored object of named stats into entries of a StatType-keyed map. Each entry is
 * matched to a rule by index, read, tested against that rule's minimum, then stored under the
 * rule's type with its caches marked for recomputation.
 */
#include "src/UpgradeSystem/StatMapContent.h"

#include <vector>

#include "src/Utilities/ContentReader.h"

namespace UpgradeSystem
{

using Corvanta::Utilities::ContentAsset;

namespace
{

// A stat authored without its colour flag: the flag is then an unknown field.
struct UncolouredStat
{
    UpgradableStat stat;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Flag("Floored", self.stat.Floored);
        visit.Number("baseValue", self.stat.baseValue);
    }
};

} // namespace

void StatMapContent::Read(ContentAsset& asset, std::string_view field, std::span<const Rule> rules,
                          const std::string& unknown, Fields fields, std::map<StatType, UpgradableStat>& out)
{
    // Filled in rule order, so the index handed to the callback picks both the name and its rule.
    std::vector<std::string_view> names;
    names.reserve(rules.size());
    for (const Rule& rule : rules)
        names.push_back(rule.name);
    asset.NamedObjects(field, names, unknown, "must map stat names to stats",
                       [&](size_t index, ContentAsset& entry)
                       {
                           const Rule& rule = rules[index];
                           UpgradableStat stat;
                           if (fields == Fields::WithColourFlag)
                               entry.ReadFields(stat);
                           else
                           {
                               // The colour flag is never visited on this path and keeps its
                               // default, false.
                               UncolouredStat read;
                               entry.ReadFields(read);
                               stat = read.stat;
                           }
                           // The comparisons are negated so that NaN is refused too. With minimum
                           // 0, a strict rule refuses 0 and accepts 0.5, while a plain rule
                           // accepts both.
                           if (entry.HasNumber("baseValue") &&
                               (rule.strictly ? !(stat.baseValue > rule.minimum) : !(stat.baseValue >= rule.minimum)))
                               entry.Fault("baseValue", rule.refused);
                           stat.CacheStat();
                           out[rule.type] = stat;
                       });
}

} // namespace UpgradeSystem
