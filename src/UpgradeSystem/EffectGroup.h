#pragma once

#include <string>
#include <vector>

#include "src/UpgradeSystem/Modification.h"

namespace UpgradeSystem
{

// The modifications an upgrade makes to every registered entity that carries one of the tags.
class EffectGroup
{
public:
    std::vector<std::string> tags;
    std::vector<Modification> modifications;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Texts("tags", self.tags);
        visit.List("modifications", self.modifications);
    }
};

} // namespace UpgradeSystem
