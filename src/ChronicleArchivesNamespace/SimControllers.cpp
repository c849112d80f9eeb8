#include "src/ChronicleArchivesNamespace/SimControllers.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"

namespace ChronicleArchivesNamespace
{

namespace
{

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
        QvrTimeRemainingText->SetText("<b>Time Remaining</b> | <color=#98C560>" +
                                      CalcUtils::FormatTimeRemaining(fastest - progress, true, true, false) +
                                      "</color>");
    if (QvrFastestCompletionText)
    {
        std::string markers;
        if (!StaticReferences::UseScaledTimeForValues())
            markers += "<color=#98C560>*</color>";
        if (StaticReferences::OfflineTimeActive())
            markers += "<color=#C69B60>*</color>";
        if (StaticReferences::DevSpeed())
            markers += "<color=#C56260>*</color>";
        const bool showDecimal = fastest / StaticReferences::TimeScale() < 60.0f;
        QvrFastestCompletionText->SetText(
            "<b>Fastest Completion</b>" + markers + " | <color=#B6FFFF>" +
            CalcUtils::FormatTimeRemaining(fastest, showDecimal, false, true) + "</color>" +
            Format::Composite("\n<b>Chronoton Boost</b> | {0}{1:P0}{2}", {"<color=#B6FFFF>", boost, "</color>"}));
    }
    if (QvrGeneratingText)
        QvrGeneratingText->SetText(
            "<b>Generating</b> | <color=#B6FFFF>" +
            CalcUtils::FormatNumber(static_cast<double>(SaturatingProduct(Archive::QvrCompletionCount(), boost)),
                                    true) +
            "</color><color=#A5A5A5> Chronicles per cycle</color>");
    if (QvrCompletionsText)
        QvrCompletionsText->SetText("<color=#98C560>" +
                                    CalcUtils::FormatNumber(static_cast<double>(Archive::QvrCompletionCount()), true) +
                                    "</color>");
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
            chronicleText->SetText("<b>Chronicles</b> | <color=#A5A5A5> Available</color> <color=#98C560>" +
                                   CalcUtils::FormatNumber(static_cast<double>(Archive::Chronicles()), true) +
                                   "</color>");
    }
    if (cardSelector)
        cardSelector->UpdateCosts();
    UpdateQvrUI();
}

} // namespace ChronicleArchivesNamespace
