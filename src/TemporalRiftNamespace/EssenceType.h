#pragma once

namespace TemporalRiftNamespace
{

// Stored as the keys of the saved converters and chosen per converter, so every value is fixed.
enum class EssenceType : int
{
    None = 0,
    StellarParticles = 1,
    EntropyFragments = 2,
    Chronotons = 3,
    TemporalWorkers = 4,
    Chronicles = 5,
};

} // namespace TemporalRiftNamespace
