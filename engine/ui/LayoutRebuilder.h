#pragma once

// Collects layout roots marked dirty and rebuilds them with the four passes (see LayoutInterfaces.h).

#include "engine/ui/RectTransform.h"

namespace Engine
{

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
};

} // namespace Engine
