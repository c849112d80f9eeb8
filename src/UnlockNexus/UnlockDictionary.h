#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "src/UnlockNexus/UnlockData.h"
#include "src/UnlockNexus/UnlockKeys.h"

namespace UnlockNexus
{

// Unlock entries by key, enumerated in the order they were added. Entries are shared: the pending list holds the
// same entries as the tree's dictionaries, so a change made through one is seen through the other.
class UnlockDictionary
{
public:
    using Entry = std::pair<UnlockKeys, std::shared_ptr<UnlockData>>;

    UnlockData* Find(UnlockKeys key) const
    {
        auto found = Locate(key);
        return found == entries.end() ? nullptr : found->second.get();
    }
    std::shared_ptr<UnlockData> Share(UnlockKeys key) const
    {
        auto found = Locate(key);
        return found == entries.end() ? nullptr : found->second;
    }
    bool ContainsKey(UnlockKeys key) const { return Locate(key) != entries.end(); }

    // False, changing nothing, when the key is already there.
    bool TryAdd(UnlockKeys key, std::shared_ptr<UnlockData> data)
    {
        if (ContainsKey(key))
            return false;
        entries.emplace_back(key, std::move(data));
        return true;
    }
    bool Remove(UnlockKeys key)
    {
        auto found = Locate(key);
        if (found == entries.end())
            return false;
        entries.erase(found);
        return true;
    }
    void Clear() { entries.clear(); }

    std::vector<UnlockKeys> Keys() const
    {
        std::vector<UnlockKeys> keys;
        keys.reserve(entries.size());
        for (const Entry& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }
    int Count() const { return static_cast<int>(entries.size()); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry>::const_iterator Locate(UnlockKeys key) const
    {
        return std::find_if(entries.begin(), entries.end(), [key](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries;
};

} // namespace UnlockNexus
