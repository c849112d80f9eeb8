#pragma once

// Sizes its own rect to what its layout elements ask for (the text it holds, the group it carries).

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine
{

class ContentSizeFitter : public Cloneable<ContentSizeFitter, UIBehaviour>, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace Engine
