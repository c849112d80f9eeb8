/*
 * Turns completed minigame runs into a repeating payout of Chronicles and displays it. While the
 * Chronicle Archives tab is selected and the clock moves, each frame adds scaled time to a
 * generator whose cycle lasts as long as the fastest completion. A full cycle pays the completion
 * count times a boost taken from the Chronotons held, then burns a tenth of them. The texts are
 * put together in one shared buffer, so each must reach its widget before the next is begun.
 */
#include "src/ChronicleArchivesNamespace/SimControllers.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace ChronicleArchivesNamespace
{

namespace
{

using Colours = ::Corvanta::SaveData::TextColourStrings;

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using ::EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;
using Archive = ChronicleArchiveStaticReferences;

// a x b without leaving the 64-bit range: Chronicles stop at the largest count.
std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    // A product that overflows has no zero factor, so the signs alone give the direction: opposite
    // signs stop at the minimum, equal signs at the maximum.
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return product;
}

std::int64_t SaturatingSum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum overflows only when both terms have the same sign, so the sign of b is enough to pick
    // the limit.
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return sum;
}

} // namespace

std::int32_t SimControllers::CurrentChronotonBoost()
{
    const double chronotons = EnginesOfExpansionStaticReferences::Chronotons();
    // Not-a-number would pass the comparison with 10 below and reach the integer cast, where its
    // result is undefined.
    if (std::isnan(chronotons))
        return 1;
    // The largest finite double is about 1.8e308 and gives a boost of 309, so positive infinity
    // gets that same top value.
    if (std::isinf(chronotons))
        return chronotons > 0 ? 309 : 1;
    // Also catches zero and negative amounts, which have no usable logarithm.
    if (chronotons < 10.0)
        return 1;
    // Counts the digits before the decimal point: 50 gives 2, 999 gives 3 and 5000 gives 4.
    return static_cast<std::int32_t>(std::floor(std::log10(chronotons) + 1.0));
}

void SimControllers::QvrMinigameProduce(float timescale)
{
    // Before the first completion the generator stands still and gathers no progress either.
    if (Archive::QvrCompletionCount() < 1)
        return;
    Archive::SetQvrGeneratorProgress(Archive::QvrGeneratorProgress() + timescale);
    if (Archive::QvrGeneratorProgress() < Archive::QvrFastestCompletionTime())
        return;
    // One call pays one cycle at most and drops the excess: 58 plus a step of 5 against a cycle of
    // 60 pays once and restarts at 0, not at 3.
    Archive::SetQvrGeneratorProgress(0.0f);
    // The boost of the Chronotons held before this cycle burns a tenth of them.
    Archive::SetChronicles(SaturatingSum(Archive::Chronicles(),
                                         SaturatingProduct(Archive::QvrCompletionCount(), CurrentChronotonBoost())));
    // The payout has to come first, since burning can lower the boost: 10 Chronotons pay at a
    // boost of 2, but the 9 that remain would give only 1.
    const double chronotons = EnginesOfExpansionStaticReferences::Chronotons();
    // inf + inf / -10 would be not-a-number: infinite Chronotons stay infinite.
    if (!std::isinf(chronotons))
        EnginesOfExpansionStaticReferences::SetChronotons(chronotons + chronotons / -10.0);
}

void SimControllers::UpdateQvrUI()
{
    // Read once at the top, so the widgets below all describe the same moment.
    const float fastest = Archive::QvrFastestCompletionTime();
    const float progress = Archive::QvrGeneratorProgress();
    const std::int32_t boost = CurrentChronotonBoost();
    if (QvrProgressBar)
        QvrProgressBar->SetFillAmount(progress / fastest);
    if (QvrTimeRemainingText)
    {
        TextPieces::Assign(_text, "<b>Time Remaining</b> | ", Colours::ColourGreen);
        CalcUtils::AppendTimeRemaining(_text, fastest - progress, true, true, false);
        QvrTimeRemainingText->SetText(TextPieces::Append(_text, Colours::EndColour));
    }
    if (QvrFastestCompletionText)
    {
        TextPieces::Assign(_text, "<b>Fastest Completion</b>");
        // The three conditions are independent, so up to three stars can stand side by side, told
        // apart by colour.
        if (!StaticReferences::UseScaledTimeForValues())
            TextPieces::Append(_text, Colours::ColourGreen, "*", Colours::EndColour);
        if (StaticReferences::OfflineTimeActive())
            TextPieces::Append(_text, Colours::ColourOrange, "*", Colours::EndColour);
        if (StaticReferences::DevSpeed())
            TextPieces::Append(_text, Colours::ColourRed, "*", Colours::EndColour);
        // Decimals appear when the cycle takes less than 60 at the current speed: 90 at a scale of
        // 2 comes to 45 and shows them, at a scale of 1 it does not. A stopped clock makes the
        // quotient of a positive time infinite, so they are left out.
        const bool showDecimal = fastest / StaticReferences::TimeScale() < 60.0f;
        TextPieces::Append(_text, " | ", Colours::ColourHighlight);
        CalcUtils::AppendTimeRemaining(_text, fastest, showDecimal, false, true);
        TextPieces::Append(_text, Colours::EndColour);
        Format::AppendComposite(_text, "\n<b>Chronoton Boost</b> | {0}{1:P0}{2}",
                                {Colours::ColourHighlight, boost, Colours::EndColour});
        QvrFastestCompletionText->SetText(_text);
    }
    if (QvrGeneratingText)
    {
        TextPieces::Assign(_text, "<b>Generating</b> | ", Colours::ColourHighlight);
        // Uses the same capped product as the payout, so the figure shown is what a cycle ending
        // now would add.
        CalcUtils::AppendNumber(_text, static_cast<double>(SaturatingProduct(Archive::QvrCompletionCount(), boost)),
                                true);
        QvrGeneratingText->SetText(TextPieces::Append(_text, Colours::EndColour, Colours::ColourGrey,
                                                      " Chronicles per cycle", Colours::EndColour));
    }
    if (QvrCompletionsText)
    {
        TextPieces::Assign(_text, Colours::ColourGreen);
        CalcUtils::AppendNumber(_text, static_cast<double>(Archive::QvrCompletionCount()), true);
        QvrCompletionsText->SetText(TextPieces::Append(_text, Colours::EndColour));
    }
}

void SimControllers::UpdateUI()
{
    UpdateQvrUI();
}

void SimControllers::Update()
{
    if (StaticReferences::LayerTab() != SaveData::Tab::ChronicleArchives)
        return;
    const float timeScale = StaticReferences::TimeScale();
    // A stopped clock holds back the generator and the Chronicles line, while the card costs and
    // the generator's panel are still refreshed.
    if (timeScale != 0.0f)
    {
        // Runs before the text is built, so a payout shows in the same frame.
        QvrMinigameProduce(std::abs(timeScale) * Engine::Time::DeltaTime());
        if (chronicleText)
        {
            TextPieces::Assign(_text, "<b>Chronicles</b> | ", Colours::ColourGrey, " Available", Colours::EndColour,
                               " ", Colours::ColourGreen);
            CalcUtils::AppendNumber(_text, static_cast<double>(Archive::Chronicles()), true);
            chronicleText->SetText(TextPieces::Append(_text, Colours::EndColour));
        }
    }
    if (cardSelector)
        cardSelector->UpdateCosts();
    UpdateQvrUI();
}

} // namespace ChronicleArchivesNamespace
