#pragma once

// Collects layout roots marked dirty and rebuilds them with the four passes (see LayoutInterfaces.h).

#include "engine/ui/RectTransform.h"

namespace Engine
{

class LayoutRebuilder
{
public:
    // Marks the outermost chain of layout groups above rect (or rect itself, when it controls its
    // own layout) for the next rebuild.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The four passes over root, now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every marked root, outermost first. A mark of the root being rebuilt is covered by its passes;
    // roots marked by another root's passes are rebuilt in a further round.
    static void RebuildPending();

    static bool IsRebuilding();
    static int PendingCount();
    static void ClearPending();
};

} // namespace Engine
