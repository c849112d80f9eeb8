#pragma once

#include <string>

#include "src/UnlockNexus/UnlockKeys.h"
#include "src/Utilities/ContentFields.h"

namespace UnlockNexus
{

// One achievement as the platform knows it. Only the identifier goes to the platform; the name and the description
// are what the achievements panel shows.
class AchievementData
{
public:
    std::string ID;
    bool Unlocked = false;
    UnlockKeys RequiredUnlock{};
    std::string DisplayName;
    std::string Description;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Text("ID", self.ID);
        visit.Text("DisplayName", self.DisplayName);
        visit.Text("Description", self.Description);
    }
};

} // namespace UnlockNexus
