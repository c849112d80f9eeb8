#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "src/LayerSwitcher.h"

namespace Corvanta
{

// The seven layers in number-line order (the tab bar's, backward realms on the left), one row each: the stored
// tab, the realm's name in scene ids, its place on the number line (its sign sends the clock forward or back; the
// hub's 0 stops it), the button's caption, and the LayerSwitcher fields that hold its button and its objects.
class LayerTabTable
{
public:
    using Tab = LayerSwitcher::Tab;

    struct Row
    {
        Tab tab;
        std::string_view realm;
        std::string_view number;
        int sign;
        std::string_view label;
        Engine::Ref<Engine::Button> LayerSwitcher::*button;
        LayerSwitcher::Objects LayerSwitcher::*objects;
    };

    static constexpr std::size_t Count = 7;

private:
    using L = LayerSwitcher;

public:
    static constexpr std::array<Row, Count> Rows{{
        {Tab::TemporalRifts, "TemporalRifts", "-20", -1, "Rifts", &L::minusTwenty, &L::minusTwentyObjects},
        {Tab::CollapseOfTime, "CollapseOfTime", "-5", -1, "Collapse", &L::minusFive, &L::minusFiveObjects},
        {Tab::RealmOfResearch, "RealmOfResearch", "-1", -1, "Research", &L::minusOne, &L::minusOneObjects},
        {Tab::Zero, "Zero", "0", 0, "Hub", &L::zero, &L::zeroObjects},
        {Tab::FoundationOfProduction, "FoundationOfProduction", "+1", 1, "Foundation", &L::one, &L::oneObjects},
        {Tab::EnginesOfExpansion, "EnginesOfExpansion", "+5", 1, "Engines", &L::five, &L::fiveObjects},
        {Tab::ChronicleArchives, "ChronicleArchives", "+20", 1, "Archives", &L::twenty, &L::twentyObjects},
    }};

    // The row of a stored tab; null for a value outside the tabs.
    static constexpr const Row* Of(Tab tab)
    {
        for (const Row& row : Rows)
            if (row.tab == tab)
                return &row;
        return nullptr;
    }
    // +1 for a forward realm, -1 for a backward one, 0 for the hub and for a value outside the tabs.
    static constexpr int Sign(Tab tab)
    {
        const Row* row = Of(tab);
        return row ? row->sign : 0;
    }
};

} // namespace Corvanta
