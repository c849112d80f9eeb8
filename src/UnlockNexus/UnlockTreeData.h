#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "src/UnlockNexus/UnlockEntryData.h"

namespace UnlockNexus
{

// The authored unlock tree: the roots and the entries reached only as children, each in authored order.
class UnlockTreeData : public Engine::DataAsset
{
public:
    std::vector<UnlockEntryData> BaseUnlocks;
    std::vector<UnlockEntryData> ChildUnlocksDict;

    // The entry filed under `key` in either list, or nullptr.
    const UnlockEntryData* Find(UnlockKeys key) const
    {
        for (const auto* list : {&BaseUnlocks, &ChildUnlocksDict})
            for (const UnlockEntryData& entry : *list)
                if (entry.key == key)
                    return &entry;
        return nullptr;
    }
};

} // namespace UnlockNexus
