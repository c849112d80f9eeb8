// Number and time texts are rebuilt for every row of every realm each frame; these measure one call.

#include <benchmark/benchmark.h>

#include <array>

#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"

using Corvanta::Utilities::CalcUtils;
using Corvanta::Utilities::Format;
using NumberTypes = CalcUtils::NumberTypes;

namespace
{

// Magnitudes across the suffix table, with both signs, fractions and the special values.
constexpr std::array<double, 16> Values = {
    0.0,      0.0123, 1.15,     42.7,    999.999,  1000.0,   -1234.5, 12345.0,
    999999.5, 1.23e9, -4.56e15, 7.89e33, 3.21e100, 6.54e200, 1e308,   -0.5,
};

void FormatNumberIn(benchmark::State& state, NumberTypes notation, bool hideDecimal)
{
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CalcUtils::FormatNumber(Values[i], notation, hideDecimal));
        i = (i + 1) % Values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FormatNumberStandard(benchmark::State& state)
{
    FormatNumberIn(state, NumberTypes::Standard, false);
}
BENCHMARK(BM_FormatNumberStandard);

void BM_FormatNumberStandardHideDecimal(benchmark::State& state)
{
    FormatNumberIn(state, NumberTypes::Standard, true);
}
BENCHMARK(BM_FormatNumberStandardHideDecimal);

void BM_FormatNumberScientific(benchmark::State& state)
{
    FormatNumberIn(state, NumberTypes::Scientific, false);
}
BENCHMARK(BM_FormatNumberScientific);

void BM_FormatNumberEngineering(benchmark::State& state)
{
    FormatNumberIn(state, NumberTypes::Engineering, false);
}
BENCHMARK(BM_FormatNumberEngineering);

// One magnitude per run, to show no group of the table is slow.
void BM_FormatNumberByMagnitude(benchmark::State& state)
{
    const double x = Values[static_cast<size_t>(state.range(0))];
    const auto notation = static_cast<NumberTypes>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcUtils::FormatNumber(x, notation));
}
BENCHMARK(BM_FormatNumberByMagnitude)->ArgsProduct({{1, 5, 7, 9, 11, 14}, {0, 1, 2}});

// The form every realm calls: notation read from the live save tree.
void BM_FormatNumberLiveNotation(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CalcUtils::FormatNumber(Values[i]));
        i = (i + 1) % Values.size();
    }
}
BENCHMARK(BM_FormatNumberLiveNotation);

void BM_FormatTime(benchmark::State& state)
{
    constexpr std::array<double, 6> Durations = {0.0, 5.25, 3725.0, 90061.0, 7.5e6, 9e11};
    const bool showDecimal = state.range(0) != 0;
    const bool shortForm = state.range(1) != 0;
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CalcUtils::FormatTime(Durations[i], showDecimal, true, 0.6f, shortForm));
        i = (i + 1) % Durations.size();
    }
}
BENCHMARK(BM_FormatTime)->ArgNames({"decimals", "short"})->ArgsProduct({{0, 1}, {1, 0}});

void BM_CompositeN2(benchmark::State& state)
{
    double x = 1234.5678;
    for (auto _ : state)
        benchmark::DoNotOptimize(Format::Composite("AKA {0}{1:N2}{2}", "<color=#91CC95>", x, "</color>"));
}
BENCHMARK(BM_CompositeN2);

} // namespace
