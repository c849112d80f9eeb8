/*
 * Keeps one pass's components sorted and free of duplicates, using the bit in each component as
 * its membership mark.
 */
#include "engine/core/PassList.h"

namespace Engine
{

void PassList::Drop(Component* c)
{
    c->passes &= static_cast<unsigned char>(~bit);
}

void PassList::Enlist(Component& component)
{
    if (component.passes & bit)
    {
        return;
    }
    component.passes |= bit;
    auto at =
        std::lower_bound(items.begin(), items.end(), &component,
                         [](const Component* a, const Component* b) { return Before(a, b->priority, b->sequence); });
    items.insert(at, &component);
}

void PassList::Forget(const std::unordered_set<const Component*>& gone)
{
    // Compares pointers only, so the components in gone are not dereferenced here.
    std::erase_if(items, [&](const Component* c) { return gone.contains(c); });
}

} // namespace Engine
