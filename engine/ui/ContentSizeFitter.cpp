/*
 * Resizes the object's own rect, one axis per layout call, to the minimum or preferred size that
 * LayoutUtility reports for it. Changing a fit mode resizes nothing itself: it only marks the rect
 * for a rebuild, which is left to the layout calls.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    if (horizontalFit != value)
    {
        horizontalFit = value;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    if (verticalFit != value)
    {
        verticalFit = value;
        SetDirty();
    }
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    Fit(0);
}

void ContentSizeFitter::SetLayoutVertical()
{
    Fit(1);
}

// Index 0 means horizontal, any other value vertical.
void ContentSizeFitter::Fit(int axisIndex)
{
    RectTransform* rect = GetRectTransform();
    FitMode mode = axisIndex == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps whatever size it was given elsewhere.
    if (!rect || mode == FitMode::Unconstrained)
    {
        return;
    }
    auto axis = axisIndex == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetDirty()
{
    if (RectTransform* rect = GetRectTransform(); rect && IsActive())
    {
        // Setters get here only on a real change, so repeating a value costs no rebuild.
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

} // namespace Engine
