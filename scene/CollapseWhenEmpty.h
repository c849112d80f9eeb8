#pragma once

#include "engine/core/Component.h"

namespace Corvanta
{

// On a padded column with a face of its own (a foldout's content): while none of its children shows anything, the
// column draws nothing and takes no room in its parent's layout, so a category whose cards are all hidden leaves no
// empty strip. It shows again as soon as one child does.
class CollapseWhenEmpty : public Engine::Cloneable<CollapseWhenEmpty>
{
public:
    bool Collapsed() const { return collapsed; }

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    bool collapsed = false;
};

} // namespace Corvanta
