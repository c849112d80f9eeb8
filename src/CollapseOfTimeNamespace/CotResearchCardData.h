#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "src/Utilities/ContentFields.h"

namespace CollapseOfTimeNamespace
{

// One authored research card of the realm: its identity in the save and the upgrade it levels.
class CotResearchCardData : public Engine::DataAsset
{
public:
    // Keys the card's invested time and on/off state in the save; authored once, never changed.
    std::string guid;
    // The guid of the CotUpgradeSO asset the card levels.
    std::string upgrade;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Text("guid", self.guid);
        visit.Text("upgrade", self.upgrade);
    }
};

} // namespace CollapseOfTimeNamespace
