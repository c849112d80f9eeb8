/*
 * Runs the rifts from click to payout. Button listeners call StartSynthesis or StartRecalibration,
 * which refuse while anything runs, fix the payout and store it; UpdateTimers then moves the
 * stored times on and pays when they run out. Converter state is reached through the record
 * pointers that SetupSaveData binds, recalibration state through the static accessors, so binding
 * has to come before anything that reads a record. Each change of state ends in UpdateAllVisuals,
 * which redraws rows, recalibration panel and buttons from the stored values.
 */
#include "src/TemporalRiftNamespace/EssenceSynthesis.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/EventHandler.h"
#include "src/TemporalRiftNamespace/EssenceConverter.h"
#include "src/TemporalRiftNamespace/EssenceStockTable.h"
#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"
#include "src/Utilities/WidgetText.h"

namespace TemporalRiftNamespace
{

using ::Corvanta::Utilities::WidgetText;

namespace
{

using ::Corvanta::EventHandler;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using Refs = TemporalRiftsStaticReferences;
using UpgradeSystem::StatType;
using UpgradeSystem::UpgradableStat;

// Floor for the discount in StartSynthesis and the cost both resets return to; it equals the
// default of a new record.
constexpr float LowestCostPercent = 10.0f;
// At this cost the factor (100 - cost) in Gain is 0, so a synthesis would spend the whole stock
// for nothing. StartSynthesis therefore refuses it.
constexpr float HighestCostPercent = 100.0f;
const std::string NotAvailable = TextColourStrings::ColourRed + "N/A" + TextColourStrings::EndColour;
const std::string EssenceUnit = " " + TextColourStrings::ColourGrey + "Eternum Essence" + TextColourStrings::EndColour;
const std::string FragmentUnit =
    " " + TextColourStrings::ColourGrey + "Matrix Fragments" + TextColourStrings::EndColour;

// Appends without clearing, so callers pass a cleared buffer; returning the same string lets the
// call be nested in WidgetText::Set.
std::string& AppendTime(std::string& text, double seconds)
{
    CalcUtils::AppendTimeRemaining(text, seconds, true, true, true);
    return text;
}

void SetFill(const Engine::Ref<Engine::Image>& bar, float value)
{
    // The clamp covers ratios outside the bar, such as 1 - remaining / total rising above 1 when
    // the remaining time is negative.
    if (Engine::Image* image = bar.Get())
        image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

// The essence a synthesis of stock S at cost cp pays: the difference is taken in float, the rest in double.
double Gain(double stock, float costPercent, double multiplier)
{
    // Needs a stock of at least 1, which both callers check: below 1 the logarithm is negative, at
    // exactly 1 the gain is 0. Stock 1000 at cost 10 with multiplier 2 gives 3 × 90 / 100 × 2 =
    // 5.4.
    return std::log10(stock) * static_cast<double>(100.0f - costPercent) / 100.0 * multiplier;
}

} // namespace

std::vector<std::string> EssenceSynthesis::GetTags() const
{
    return tags;
}

UpgradableStat* EssenceSynthesis::GetStat(StatType statType)
{
    return UpgradeSystem::UpgradableStat::Find(UpgradableStats, statType);
}

float EssenceSynthesis::StatValue(StatType statType)
{
    UpgradableStat* stat = GetStat(statType);
    // A missing stat counts as 0, which leaves the costs in StartSynthesis unchanged.
    return stat ? static_cast<float>(stat->CachedValue()) : 0.0f;
}

void EssenceSynthesis::OnEnable()
{
    // OnDisable removes this same handler, so loads are followed while the component is enabled.
    EventHandler::OnLoadData.Subscribe(this, &EssenceSynthesis::TakeTreeAgain);
    Register();
}

void EssenceSynthesis::OnDisable()
{
    EventHandler::OnLoadData.Unsubscribe(this, &EssenceSynthesis::TakeTreeAgain);
    Unregister();
}

void EssenceSynthesis::Start()
{
    // Binding comes first because the later drawing reads the records, and the recalibration total
    // is synced before drawing because the timer bar may fall back on it.
    SetupSaveData();
    SetupButtons();
    SyncRecalibrationStateOnLoad();
    UpdateAllVisuals();
}

// A loaded or imported tree replaces the old one whole: the converters would otherwise go on running the records
// of the tree that is gone.
void EssenceSynthesis::TakeTreeAgain()
{
    // The buttons need no new setup here: their listeners hold the type and this component, not a
    // record, so they stay valid when the records change.
    SetupSaveData();
    SyncRecalibrationStateOnLoad();
    UpdateAllVisuals();
}

void EssenceSynthesis::SetupSaveData()
{
    // An entry already in the tree keeps its values; a type the save lacks gets a default record,
    // idle at 10 %. Converters of the same type end up sharing one record.
    auto& saved = Refs::SavedEssenceConverters();
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
    {
        EssenceConverter* converter = ref.Get();
        if (!converter)
            continue;
        // std::map keeps its entries in place, so the converter and the tree share this record.
        converter->EssenceSaveData = &saved.try_emplace(converter->essenceType).first->second;
    }
}

void EssenceSynthesis::SetupButtons()
{
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
    {
        EssenceConverter* converter = ref.Get();
        if (!converter || !converter->convertButton)
            continue;
        // Copied so that the listener captures a value; StartSynthesis looks the converter up
        // again at each click.
        const EssenceType type = converter->essenceType;
        // Clearing first keeps a repeated setup from stacking listeners. It also drops listeners
        // added elsewhere, so others must be added after this runs.
        converter->convertButton->onClick.RemoveAllListeners();
        converter->convertButton->onClick.AddListener([this, type] { StartSynthesis(type); });
    }
    if (Engine::Button* button = recalibrationButton.Get())
    {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { StartRecalibration(); });
    }
}

void EssenceSynthesis::SyncRecalibrationStateOnLoad()
{
    if (Refs::Recalibrating())
    {
        currentRecalibrationTimeTotal_Instance = Refs::CurrentRecalibrationTimeTotal();
        Engine::Log::Info(Format::Composite("EssenceSynthesis Start: Synced local total time: {0}",
                                            currentRecalibrationTimeTotal_Instance),
                          this);
    }
    else
    {
        // Without this, a loaded tree with no recalibration running would leave the total of the
        // previous tree in the fallback.
        currentRecalibrationTimeTotal_Instance = 0.0f;
    }
}

bool EssenceSynthesis::AnyRunningConverters() const
{
    // This is the lock behind the rule of one synthesis at a time. Rows without a record count as
    // idle.
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
        if (const EssenceConverter* converter = ref.Get())
            if (converter->EssenceSaveData && converter->EssenceSaveData->IsConverting)
                return true;
    return false;
}

void EssenceSynthesis::StartSynthesis(EssenceType essenceType)
{
    // The buttons are disabled in these states too, but the method is public and so checks for
    // itself.
    if (AnyRunningConverters() || Refs::Recalibrating())
        return;
    EssenceConverter* converter = nullptr;
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
        if (EssenceConverter* candidate = ref.Get(); candidate && candidate->essenceType == essenceType)
        {
            converter = candidate;
            break;
        }
    if (!converter || !converter->EssenceSaveData)
        return;
    EssenceSaveData& record = *converter->EssenceSaveData;
    // Copied before the record changes: the share spent, the gain and the raised cost must all
    // start from the same old cost.
    const float cp = record.CurrentCostPercent;
    if (cp >= HighestCostPercent)
        return;
    // Read before the subtraction, because the gain is computed from the full stock, not from the
    // part spent or the part left.
    const double stock = GetCurrentResourceAmount(essenceType);
    if (stock < 1.0)
        return;

    // Stock 1000 at cost 10 spends about 100 and leaves about 900.
    SubtractResource(essenceType, stock * static_cast<double>(cp / 100.0f));
    record.Timer = 0.0f;
    record.IsConverting = true;
    // The payout is fixed here, so later changes to the stock or the multiplier do not touch a
    // running synthesis.
    record.AmountGaining = Gain(stock, cp, converter->GainMultiplier());
    // The cap makes 95 plus an increase of 10 end at 100, not 105. A converter at 100 is locked
    // until syntheses of other types cheapen it or a reset returns it to 10.
    record.CurrentCostPercent = std::min(cp + StatValue(StatType::EssenceSynthesisCostIncrease), HighestCostPercent);

    const float decrease = StatValue(StatType::EssenceSynthesisCostDecrease);
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
    {
        EssenceConverter* other = ref.Get();
        // Compared by type, not by pointer, so a second row of the same type, which shares the
        // raised record, gets no discount.
        if (!other || !other->EssenceSaveData || other->essenceType == essenceType)
            continue;
        // With a decrease of 10, a cost of 35 becomes 25 and a cost of 15 stops at 10.
        other->EssenceSaveData->CurrentCostPercent =
            std::max(other->EssenceSaveData->CurrentCostPercent - decrease, LowestCostPercent);
    }
    UpdateAllVisuals();
}

void EssenceSynthesis::UpdateTimers(float deltaTime)
{
    // Collected so that the redraw happens once, after all records and the recalibration have been
    // moved on.
    bool completed = false;
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
    {
        EssenceConverter* converter = ref.Get();
        if (!converter || !converter->EssenceSaveData || !converter->EssenceSaveData->IsConverting)
            continue;
        EssenceSaveData& record = *converter->EssenceSaveData;
        record.Timer += deltaTime;
        // The duration is read on each tick, unlike the payout, so a changed duration stat acts on
        // a running synthesis at once.
        if (record.Timer >= converter->Duration())
        {
            // Time beyond the duration is dropped.
            record.IsConverting = false;
            record.Timer = 0.0f;
            // AmountGaining stays in the record after it is paid; the row shows it only while
            // converting, and the next start overwrites it.
            Refs::SetEternumEssence(Refs::EternumEssence() + record.AmountGaining);
            completed = true;
        }
    }
    if (Refs::Recalibrating())
    {
        Refs::SetRecalibrationTime(Refs::RecalibrationTime() - deltaTime);
        // CompleteRecalibration redraws everything itself, which is why it does not set completed.
        if (Refs::RecalibrationTime() <= 0.0f)
            CompleteRecalibration();
    }
    if (completed)
        UpdateAllVisuals();
}

double EssenceSynthesis::CalculateSMFToGain()
{
    if (Refs::EternumEssence() <= 0.0)
        return 0.0;
    // Despite the name this is the sum of the current costs, not the highest one, so every bound
    // converter's cost raises the yield.
    float peakStrain = 0.0f;
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
        if (const EssenceConverter* converter = ref.Get(); converter && converter->EssenceSaveData)
            peakStrain += converter->EssenceSaveData->CurrentCostPercent;
    const double ratio = Refs::EternumEssence() / recalibrationX;
    // A negative recalibrationX would make the ratio negative, and a fractional power of that is
    // not a number.
    if (ratio <= 0.0)
        return 0.0;
    // With the default constants, 1,000,000 essence and five converters at 10 give 10 × (50 / 100
    // + 1) = 15. With 4,000 essence the result is about 0.95, floored to 0, and no recalibration
    // can start.
    return std::max(0.0, std::floor(std::pow(ratio, recalibrationY) * (peakStrain / recalibrationZ + 1.0)));
}

float EssenceSynthesis::RecalibrationDuration(double fragments) const
{
    // With the default settings 15 fragments take 180 + 225 = 405 s, and from 28 fragments on the
    // longest time of 600 s applies.
    float duration = recalibrationBaseTime + recalibrationTimePerFragment * static_cast<float>(fragments);
    // The shortest is applied last, so it wins when it exceeds the longest.
    if (duration > recalibrationMaxTime)
        duration = recalibrationMaxTime;
    if (duration < recalibrationMinTime)
        duration = recalibrationMinTime;
    return duration;
}

void EssenceSynthesis::StartRecalibration()
{
    if (AnyRunningConverters() || Refs::Recalibrating())
        return;
    // The yield is fixed now, but the essence is taken only in CompleteRecalibration. When the
    // yield is 0 the method leaves with that 0 stored and nothing started.
    Refs::SetMatrixFragmentsStabilizing(CalculateSMFToGain());
    const double fragments = Refs::MatrixFragmentsStabilizing();
    if (fragments <= 0.0)
        return;
    Refs::SetRecalibrating(true);
    const float duration = RecalibrationDuration(fragments);
    // The total is kept twice, here and in the save, while RecalibrationTime counts down from the
    // same value; the bar needs both total and remainder.
    currentRecalibrationTimeTotal_Instance = duration;
    Refs::SetCurrentRecalibrationTimeTotal(duration);
    Refs::SetRecalibrationTime(duration);
    Engine::Log::Info(Format::Composite("Starting Recalibration. Gaining: {0} SMF. Time: {1}s.", fragments, duration),
                      this);
    UpdateAllVisuals();
}

template <class Change> void EssenceSynthesis::OnBothRecords(EssenceConverter& converter, Change change)
{
    // The address check below keeps a bound converter's record from being changed twice. Using
    // find instead of indexing means a reset adds no entries to the tree.
    if (converter.EssenceSaveData)
        change(*converter.EssenceSaveData);
    auto& saved = Refs::SavedEssenceConverters();
    if (auto found = saved.find(converter.essenceType);
        found != saved.end() && &found->second != converter.EssenceSaveData)
        change(found->second);
}

void EssenceSynthesis::CompleteRecalibration()
{
    Engine::Log::Info(Format::Composite("Recalibration Complete! Gained {0} SMF.", Refs::MatrixFragmentsStabilizing()),
                      this);
    // Must come before the stabilizing amount is set to 0 below, or nothing would be paid.
    Refs::SetStabilizedMatrixFragments(Refs::StabilizedMatrixFragments() + Refs::MatrixFragmentsStabilizing());
    // Takes the whole balance, including essence that arrived after the yield was fixed.
    Refs::SetEternumEssence(0.0);
    Refs::SetRecalibrating(false);
    Refs::SetRecalibrationTime(0.0f);
    Refs::SetMatrixFragmentsStabilizing(0.0);
    currentRecalibrationTimeTotal_Instance = 0.0f;
    Refs::SetCurrentRecalibrationTimeTotal(0.0f);
    Engine::Log::Info("Recalibration Complete state reset.", this);
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
        if (EssenceConverter* converter = ref.Get())
            OnBothRecords(*converter,
                          [](EssenceSaveData& record)
                          {
                              record.IsConverting = false;
                              record.CurrentCostPercent = LowestCostPercent;
                              record.Timer = 0.0f;
                              record.AmountGaining = 0.0;
                          });
    UpdateAllVisuals();
}

void EssenceSynthesis::ResetConvertersAndRecalibration()
{
    // Unlike CompleteRecalibration this pays nothing: fragments still stabilizing are discarded,
    // while those already stabilized are kept.
    Refs::SetRecalibrating(false);
    Refs::SetRecalibrationTime(0.0f);
    Refs::SetMatrixFragmentsStabilizing(0.0);
    currentRecalibrationTimeTotal_Instance = 0.0f;
    Refs::SetCurrentRecalibrationTimeTotal(0.0f);
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
        if (EssenceConverter* converter = ref.Get())
            OnBothRecords(*converter,
                          [](EssenceSaveData& record)
                          {
                              record.IsConverting = false;
                              record.Timer = 0.0f;
                          });
    Refs::SetEternumEssence(0.0);
    // Together with the earlier pass this leaves the same four record values as
    // CompleteRecalibration.
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
        if (EssenceConverter* converter = ref.Get())
            OnBothRecords(*converter,
                          [](EssenceSaveData& record)
                          {
                              record.AmountGaining = 0.0;
                              record.CurrentCostPercent = LowestCostPercent;
                          });
    UpdateAllVisuals();
    Engine::Log::Info("Essence Converters & Recalibration State Reset", this);
}

void EssenceSynthesis::UpdateAllVisuals()
{
    // Both flags are read once and handed on, so rows, panel and buttons are drawn from the same
    // state.
    const bool rec = Refs::Recalibrating();
    const bool any = AnyRunningConverters();
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
        if (EssenceConverter* converter = ref.Get(); converter && converter->EssenceSaveData)
            UpdateSingleConverterVisuals(*converter, rec, any);
    UpdateRecalibrationVisuals(rec, any);
    SetButtonsInteractable(rec, any);
}

void EssenceSynthesis::UpdateSingleConverterVisuals(EssenceConverter& c, bool isRecalibrationGloballyActive,
                                                    bool isAnySynthesisGloballyActive)
{
    // The caller must have checked the pointer, as UpdateAllVisuals does. All texts below are
    // built in the shared _text, so each has to reach its widget before the next one is begun.
    const EssenceSaveData& record = *c.EssenceSaveData;
    const float cp = record.CurrentCostPercent;
    const double stock = GetCurrentResourceAmount(c.essenceType);
    const float duration = c.Duration();

    TextPieces::Assign(_text, "<b>Conversion Cost</b> | ", TextColourStrings::ColourOrange);
    Format::AppendPercent(_text, static_cast<double>(cp / 100.0f), 1);
    WidgetText::Set(c.conversionText, TextPieces::Append(_text, TextColourStrings::EndColour));
    AppendEssenceTypeName(TextPieces::Cleared(_text), c.essenceType);
    TextPieces::Append(_text, " | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(_text, stock);
    WidgetText::Set(c.nameText, TextPieces::Append(_text, TextColourStrings::EndColour));
    // Tested first, because a running row also sets the global flag and would otherwise show N/A
    // like the idle ones.
    if (record.IsConverting)
    {
        TextPieces::Assign(_text, "<b>Gaining</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, record.AmountGaining);
        WidgetText::Set(c.gainText, TextPieces::Append(_text, EssenceUnit));
        // A timer of 3 with a duration of 12 fills a quarter and leaves 9 s. Duration() does not
        // return 0, so the ratio has a divisor.
        SetFill(c.conversionProgressBar, record.Timer / duration);
        // The lower bound matters when the duration stat drops below the elapsed time before the
        // next tick completes the synthesis.
        WidgetText::Set(c.timerText, AppendTime(TextPieces::Cleared(_text), std::max(0.0f, duration - record.Timer)));
    }
    else if (isRecalibrationGloballyActive || isAnySynthesisGloballyActive)
    {
        WidgetText::Set(c.timerText, NotAvailable);
        WidgetText::Set(c.gainText, TextPieces::Assign(_text, "<b>Gain</b> | ", NotAvailable));
        SetFill(c.conversionProgressBar, 0.0f);
    }
    else
    {
        // Repeats the stock and cost limits of StartSynthesis, so the preview is what a click at
        // this moment would pay.
        const double preview = stock >= 1.0 && cp < HighestCostPercent ? Gain(stock, cp, c.GainMultiplier()) : 0.0;
        TextPieces::Assign(_text, "<b>Gain</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, preview);
        WidgetText::Set(c.gainText, TextPieces::Append(_text, EssenceUnit));
        SetFill(c.conversionProgressBar, 0.0f);
        WidgetText::Set(c.timerText, AppendTime(TextPieces::Cleared(_text), duration));
    }
}

void EssenceSynthesis::UpdateRecalibrationVisuals(bool isRecalibrationCurrentlyActive,
                                                  bool isAnySynthesisCurrentlyActive)
{
    TextPieces::Assign(_text, "<b>Stabilized Matrix Fragments</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(_text, Refs::StabilizedMatrixFragments());
    WidgetText::Set(stabilizedMatrixFragmentsText, TextPieces::Append(_text, TextColourStrings::EndColour));
    if (isRecalibrationCurrentlyActive)
    {
        TextPieces::Assign(_text, "<b>Stabilizing</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, Refs::MatrixFragmentsStabilizing());
        WidgetText::Set(matrixFragmentsToGainText, TextPieces::Append(_text, FragmentUnit));
        WidgetText::Set(recalibrationButtonText, "Stabilizing...");
        // Sets both timer text and bar for this state; the other two branches have to set them on
        // their own, or the last running values would stay.
        UpdateRecalibrationTimerVisuals();
    }
    else if (isAnySynthesisCurrentlyActive)
    {
        WidgetText::Set(recalibrationTimerText, NotAvailable);
        WidgetText::Set(matrixFragmentsToGainText, TextPieces::Assign(_text, "<b>Gain</b> | ", NotAvailable));
        WidgetText::Set(recalibrationButtonText, "Stabilize");
        SetFill(recalibrationProgressBar, 0.0f);
    }
    else
    {
        const double fragments = CalculateSMFToGain();
        TextPieces::Assign(_text, "<b>Gain</b> | ", TextColourStrings::ColourGreen);
        CalcUtils::AppendNumber(_text, fragments);
        WidgetText::Set(matrixFragmentsToGainText, TextPieces::Append(_text, FragmentUnit));
        WidgetText::Set(recalibrationButtonText, "Stabilize");
        SetFill(recalibrationProgressBar, 0.0f);
        // With nothing to gain there is no duration to compute, so the shortest one is shown.
        WidgetText::Set(recalibrationTimerText,
                        AppendTime(TextPieces::Cleared(_text),
                                   fragments > 0.0 ? RecalibrationDuration(fragments) : recalibrationMinTime));
    }
}

void EssenceSynthesis::UpdateRecalibrationTimerVisuals()
{
    const float remaining = Refs::RecalibrationTime();
    WidgetText::Set(recalibrationTimerText, AppendTime(TextPieces::Cleared(_text), std::max(0.0f, remaining)));
    float total = Refs::CurrentRecalibrationTimeTotal();
    // The stored total is missing although time is still running; the copy held by this component
    // stands in for this draw and is not written back.
    if (total <= 0.0f && Refs::Recalibrating() && remaining > 0.0f)
    {
        Engine::Log::Warning(Format::Composite("UpdateRecalibrationTimerVisuals: Static CurrentRecalibrationTotalTime "
                                               "({0}) invalid. Using instance fallback.",
                                               total),
                             this);
        total = currentRecalibrationTimeTotal_Instance;
    }
    // A total of 405 with 81 left fills the bar to 0.8. If the fallback is 0 as well, dividing is
    // impossible, and the bar is simply full once the time is up and empty before.
    if (total > 0.0f)
        SetFill(recalibrationProgressBar, 1.0f - remaining / total);
    else
        SetFill(recalibrationProgressBar, remaining <= 0.0f ? 1.0f : 0.0f);
}

void EssenceSynthesis::SetButtonsInteractable(bool isRecalibrating, bool isAnyConverterRunning)
{
    // The conditions here mirror the refusals in StartSynthesis and StartRecalibration; change
    // them together, or a button will look usable and do nothing.
    const bool idle = !isRecalibrating && !isAnyConverterRunning;
    for (const Engine::Ref<EssenceConverter>& ref : essenceConverters)
    {
        EssenceConverter* converter = ref.Get();
        if (!converter || !converter->EssenceSaveData || !converter->convertButton)
            continue;
        converter->convertButton->SetInteractable(idle &&
                                                  converter->EssenceSaveData->CurrentCostPercent < HighestCostPercent &&
                                                  GetCurrentResourceAmount(converter->essenceType) >= 1.0);
    }
    if (Engine::Button* button = recalibrationButton.Get())
        button->SetInteractable(idle && CalculateSMFToGain() > 0.0);
}

double EssenceSynthesis::GetCurrentResourceAmount(EssenceType type)
{
    const EssenceStockTable::Row* row = EssenceStockTable::Of(type);
    // The table decides which accessors are called, so a new stock needs no change here.
    return row ? row->get() : 0.0;
}

void EssenceSynthesis::SubtractResource(EssenceType type, double amt)
{
    if (const EssenceStockTable::Row* row = EssenceStockTable::Of(type))
        row->set(row->get() - amt);
    else
        Engine::Log::Error("Unhandled resource type " + EssenceTypeName(type));
}

} // namespace TemporalRiftNamespace
