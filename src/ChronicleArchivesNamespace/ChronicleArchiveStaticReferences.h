#pragma once

#include <cstdint>

namespace ChronicleArchivesNamespace
{

// Accessors into the live tree's Chronicle Archives record; every call reaches the tree that is live at that moment.
class ChronicleArchiveStaticReferences
{
public:
    static std::int64_t QvrCompletionCount();
    static void SetQvrCompletionCount(std::int64_t value);
};

} // namespace ChronicleArchivesNamespace
