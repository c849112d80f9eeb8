#pragma once

#include "engine/render/ClipStack.h"
#include "engine/ui/DrawList.h"

#include <vector>

namespace Engine
{

// A rounded rectangle as horizontal pixel spans: exact coverage with clean edges, no seams or
// double-blended pixels where pieces meet, and rows of equal width merged into one rect.
class RoundedRectSpans
{
public:
    using Rect = ClipStack::Rect;

    static void Build(const ScreenRect& rect, float radius, std::vector<Rect>& out);
};

} // namespace Engine
