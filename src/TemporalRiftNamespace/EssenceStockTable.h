#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "src/TemporalRiftNamespace/EssenceType.h"
#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"

namespace TemporalRiftNamespace
{

// The stocks of other realms the rifts spend, one row each in panel order: the type a converter names, the name its
// content asset and row carry, and the accessors through which it is read and spent. A new stock is a row here and
// a converter in content/rifts/converters.json.
class EssenceStockTable
{
public:
    struct Row
    {
        EssenceType type;
        std::string_view name;
        double (*get)();
        void (*set)(double);
    };

    static constexpr std::size_t Count = 5;

private:
    using R = TemporalRiftsStaticReferences;

public:
    static constexpr std::array<Row, Count> Rows{{
        {EssenceType::StellarParticles, "StellarParticles", &R::StellarParticles, &R::SetStellarParticles},
        {EssenceType::EntropyFragments, "EntropyFragments", &R::EntropyFragments, &R::SetEntropyFragments},
        {EssenceType::Chronotons, "Chronotons", &R::Chronotons, &R::SetChronotons},
        {EssenceType::TemporalWorkers, "TemporalWorkers", &R::TemporalWorkers, &R::SetTemporalWorkers},
        {EssenceType::Chronicles, "Chronicles", &R::Chronicles, &R::SetChronicles},
    }};

    // The row of a stock; nullptr for None and for values outside the members.
    static constexpr const Row* Of(EssenceType type)
    {
        for (const Row& row : Rows)
            if (row.type == type)
                return &row;
        return nullptr;
    }

    // The stock names in table order: the content's converter names.
    static constexpr std::array<std::string_view, Count> Names = []
    {
        std::array<std::string_view, Count> names{};
        for (std::size_t i = 0; i < Count; ++i)
            names[i] = Rows[i].name;
        return names;
    }();
};

} // namespace TemporalRiftNamespace
