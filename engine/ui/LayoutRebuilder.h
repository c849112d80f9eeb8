#pragma once

// Collects layout roots marked dirty and rebuilds them with the four passes (see LayoutInterfaces.h).

#include "engine/ui/RectTransform.h"

namespace Engine
{

class Component;

// An element whose sizes changed where no change of size can show (below a scrolled view, see
// ScrollRect::LiesBelowView): it leaves the comparison with what its group last read until it may come into sight.
class ILayoutWaiter
{
public:
    virtual ~ILayoutWaiter() = default;
    // True when the element no longer waits (it settled its sizes, or it is hidden and lays out when shown).
    virtual bool SettleIfInSight() = 0;
    // The list forgets the element without settling it.
    virtual void StopWaiting() = 0;
};

class LayoutRebuilder
{
public:
    // Marks the nearest level of layout that a change of rect affects (rect itself when it controls
    // its own layout, else the group it sits in) for the next rebuild. A rebuild goes on to the
    // group above only when the sizes that level reports to it changed.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The four passes over root, now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every marked root, outermost first. A mark of the root being rebuilt is covered by its passes;
    // roots marked by another root's passes are rebuilt in a further round.
    static void RebuildPending();

    static bool IsRebuilding();
    // The passes from root, going up a level while root's reported sizes change.
    static void Rebuild(RectTransform& root);
    static int PendingCount();
    static void ClearPending();

    // Asked again before a rebuild once anything above rect moved or the hierarchy changed, so it settles in the
    // frame it may come into sight, before drawing or hit-testing. owner holds waiter and rect; a destroyed owner
    // drops out.
    static void WaitOutOfSight(Component& owner, ILayoutWaiter& waiter, const RectTransform& rect);
    static int WaitingCount();
};

} // namespace Engine
