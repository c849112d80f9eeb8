/*
 * Keeps the fragment count between zero and the largest finite double, whatever value is passed
 * in.
 */
#include "src/SaveData/RorCurrencies.h"

#include <cmath>
#include <limits>

namespace Corvanta::SaveData
{

void RorCurrencies::SetEntropyFragments(double value)
{
    constexpr double largest = std::numeric_limits<double>::max();
    // NaN fails every comparison, so it needs its own test; like positive infinity it becomes the
    // largest value.
    if (std::isnan(value) || value > largest)
    {
        entropyFragments = largest;
    }
    else if (value < 0.0)
    {
        entropyFragments = 0.0;
    }
    else
    {
        entropyFragments = value;
    }
}

} // namespace Corvanta::SaveData
