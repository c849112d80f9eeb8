#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ContentTests
{

// Whether some fault a content reader listed contains `part`.
inline bool HasFault(const std::vector<std::string>& faults, std::string_view part)
{
    for (const std::string& fault : faults)
        if (fault.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace ContentTests
