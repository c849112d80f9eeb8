/*
 * Sets a panel's active flag and its arrow's flip together; Toggle reads the current state from
 * the panel itself, so no separate open flag is kept.
 */
#include "src/Utilities/FoldoutView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Corvanta::Utilities
{

void FoldoutView::Show(Engine::GameObject* panel, Engine::Image* arrow, bool open)
{
    if (panel)
        panel->SetActive(open);
    if (arrow)
        arrow->SetFlipVertical(!open);
}

bool FoldoutView::Toggle(Engine::GameObject* panel, Engine::Image* arrow)
{
    if (!panel)
        return false;
    const bool open = !panel->ActiveSelf();
    Show(panel, arrow, open);
    return open;
}

} // namespace Corvanta::Utilities
