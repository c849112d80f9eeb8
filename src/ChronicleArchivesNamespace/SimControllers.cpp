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

namespace ChronicleArchivesNamespace
{

namespace
{

using Colours = ::Corvanta::SaveData::TextColourStrings;

using ::Corvanta::SaveData::SaveData;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;
using Archive = ChronicleArchiveStaticReferences;

// a x b without leaving the 64-bit range: Chronicles stop at the largest count.
std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return product;
}

std::int64_t SaturatingSum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return sum;
}

} // namespace

std::int32_t SimControllers::CurrentChronotonBoost()
{
    const double chronotons = EnginesOfExpansionStaticReferences::Chronotons();
    if (std::isnan(chronotons))
        return 1;
    if (std::isinf(chronotons))
        return chronotons > 0 ? 309 : 1;
    if (chronotons < 10.0)
        return 1;
    return static_cast<std::int32_t>(std::floor(std::log10(chronotons) + 1.0));
}

void SimControllers::QvrMinigameProduce(float timescale)
{
    if (Archive::QvrCompletionCount() < 1)
        return;
    Archive::SetQvrGeneratorProgress(Archive::QvrGeneratorProgress() + timescale);
    if (Archive::QvrGeneratorProgress() < Archive::QvrFastestCompletionTime())
        return;
    Archive::SetQvrGeneratorProgress(0.0f);
    // The boost of the Chronotons held before this cycle burns a tenth of them.
    Archive::SetChronicles(SaturatingSum(Archive::Chronicles(),
                                         SaturatingProduct(Archive::QvrCompletionCount(), CurrentChronotonBoost())));
    const double chronotons = EnginesOfExpansionStaticReferences::Chronotons();
    // inf + inf / -10 would be not-a-number: infinite Chronotons stay infinite.
    if (!std::isinf(chronotons))
        EnginesOfExpansionStaticReferences::SetChronotons(chronotons + chronotons / -10.0);
}

void SimControllers::UpdateQvrUI()
{
    const float fastest = Archive::QvrFastestCompletionTime();
    const float progress = Archive::QvrGeneratorProgress();
    const std::int32_t boost = CurrentChronotonBoost();
    if (QvrProgressBar)
        QvrProgressBar->SetFillAmount(progress / fastest);
    if (QvrTimeRemainingText)
        QvrTimeRemainingText->SetText("<b>Time Remaining</b> | " + Colours::ColourGreen +
                                      CalcUtils::FormatTimeRemaining(fastest - progress, true, true, false) +
                                      Colours::EndColour);
    if (QvrFastestCompletionText)
    {
        std::string markers;
        if (!StaticReferences::UseScaledTimeForValues())
            markers += Colours::ColourGreen + "*" + Colours::EndColour;
        if (StaticReferences::OfflineTimeActive())
            markers += Colours::ColourOrange + "*" + Colours::EndColour;
        if (StaticReferences::DevSpeed())
            markers += Colours::ColourRed + "*" + Colours::EndColour;
        const bool showDecimal = fastest / StaticReferences::TimeScale() < 60.0f;
        QvrFastestCompletionText->SetText("<b>Fastest Completion</b>" + markers + " | " + Colours::ColourHighlight +
                                          CalcUtils::FormatTimeRemaining(fastest, showDecimal, false, true) +
                                          Colours::EndColour +
                                          Format::Composite("\n<b>Chronoton Boost</b> | {0}{1:P0}{2}",
                                                            {Colours::ColourHighlight, boost, Colours::EndColour}));
    }
    if (QvrGeneratingText)
        QvrGeneratingText->SetText(
            "<b>Generating</b> | " + Colours::ColourHighlight +
            CalcUtils::FormatNumber(static_cast<double>(SaturatingProduct(Archive::QvrCompletionCount(), boost)),
                                    true) +
            Colours::EndColour + Colours::ColourGrey + " Chronicles per cycle" + Colours::EndColour);
    if (QvrCompletionsText)
        QvrCompletionsText->SetText(Colours::ColourGreen +
                                    CalcUtils::FormatNumber(static_cast<double>(Archive::QvrCompletionCount()), true) +
                                    Colours::EndColour);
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
    if (timeScale != 0.0f)
    {
        QvrMinigameProduce(std::abs(timeScale) * Engine::Time::DeltaTime());
        if (chronicleText)
            chronicleText->SetText("<b>Chronicles</b> | " + Colours::ColourGrey + " Available" + Colours::EndColour +
                                   " " + Colours::ColourGreen +
                                   CalcUtils::FormatNumber(static_cast<double>(Archive::Chronicles()), true) +
                                   Colours::EndColour);
    }
    if (cardSelector)
        cardSelector->UpdateCosts();
    UpdateQvrUI();
}

} // namespace ChronicleArchivesNamespace
