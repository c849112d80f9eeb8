#pragma once

#include <cstdint>

namespace CollapseOfTimeNamespace
{

// Accessors into the live tree's Collapse of Time record; every call reaches the tree that is live at that moment.
class CollapseOfTimeStaticReferences
{
public:
    // The Entropy Nexus tier, counted from 0; stored unchecked.
    static std::int32_t EntropyTierSaveData();
    static void SetEntropyTierSaveData(std::int32_t value);
};

} // namespace CollapseOfTimeNamespace
