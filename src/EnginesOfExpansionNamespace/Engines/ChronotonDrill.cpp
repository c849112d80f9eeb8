/*
 * Supplies the drill's part of the cycle that LevelledEngine runs: where level and progress are
 * stored, what a cycle yields and where the yield goes. Level and progress live in the realm's
 * shared state, not in the object, so the base class reads and writes them through these
 * overrides.
 */
#include "src/EnginesOfExpansionNamespace/Engines/ChronotonDrill.h"

#include <cmath>

#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/TextPieces.h"

namespace EnginesOfExpansionNamespace::Engines
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::TextPieces;
using Refs = EnginesOfExpansionStaticReferences;

ChronotonDrill::ChronotonDrill()
{
    tags = {"EoECD"};
    baseCost = 100000.0;
    costExponent = 1.1;
    _baseDuration = 50.0;
    _baseProduction = 0.1;
    _costMultiplier = 1.0;
    _progressPerSecond = 1.0;
}

double ChronotonDrill::Level() const
{
    return Refs::ChronotonDrillLevel();
}

void ChronotonDrill::SetLevel(double value)
{
    Refs::SetChronotonDrillLevel(value);
}

double ChronotonDrill::Progress() const
{
    return Refs::ChronotonDrillProgress();
}

void ChronotonDrill::SetProgress(double value)
{
    Refs::SetChronotonDrillProgress(value);
}

// One cycle's yield: a base of 0.1 at level 20 under a buff of 2 gives 0.1 * 20 * 2 = 4
// Chronotons; level 0 gives none.
double ChronotonDrill::Production()
{
    return BaseProduction() * Level() * ResonanceFactor();
}

// Pays whole cycles only: 3.38 becomes 3, and LevelledEngine::Produce leaves the other 0.38 of a
// cycle in the progress.
double ChronotonDrill::CountCycles(double cycles) const
{
    return std::floor(cycles);
}

void ChronotonDrill::Pay(double amount)
{
    Refs::SetChronotons(Refs::Chronotons() + amount);
}

void ChronotonDrill::UpdateExtraUI()
{
    if (Engine::Text* text = chronotonCountText.Get())
    {
        TextPieces::Assign(_text, "<b>Chronotons</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, Refs::Chronotons());
        text->SetText(TextPieces::Append(_text, TextColourStrings::EndColour));
    }
}

} // namespace EnginesOfExpansionNamespace::Engines
