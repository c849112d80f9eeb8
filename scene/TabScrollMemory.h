#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
class ScrollRect;
} // namespace Engine

namespace Corvanta
{

// On the layer view's scroll view, whose content holds every tab's panel: each tab keeps the scroll position it was
// left at while the game runs, so the controls a player saw on a tab are where they were when the tab opens again.
// A tab opened for the first time starts at its top.
class TabScrollMemory : public Engine::Cloneable<TabScrollMemory>
{
public:
    Engine::Ref<Engine::ScrollRect> scroll;
    std::vector<Engine::Ref<Engine::GameObject>> panels;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // Tabs are switched by clicks, by the saved tab at start and by the realms themselves: the view looks each frame
    // which panel is shown.
    void LateUpdate() override;

private:
    int ShownPanel() const;

    std::vector<float> offsets; // distance scrolled from the top, per panel
    int shown = -1;
    float offset = 0;
};

} // namespace Corvanta
