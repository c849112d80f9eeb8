/*
 * Adds each frame's duration to one counter in two records of the live tree, one for real and one
 * for scaled seconds, and writes both out as rich text. Update books first and then, on the hub,
 * rebuilds the text, so the list already includes the current frame. The tree holds floats, so the
 * component keeps a double beside each and stores the rounded double back. Those doubles must
 * follow the tree: they are reread on enabling and on the load signal, and Add notices other
 * replacements itself.
 */
#include "src/EventHorizonNameSpace/EhStatsManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "src/EventHandler.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/TextPieces.h"

#include <cmath>

namespace EventHorizonNameSpace
{

using ::Corvanta::Utilities::TextPieces;

using Corvanta::EventHandler;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SaveData::TextColourStrings;
using Corvanta::Utilities::CalcUtils;
using Tab = Corvanta::SaveData::SaveData::Tab;

namespace
{

// The values index exactReal and exactScaled, so they must run from 0 without gaps and their
// number must equal CounterCount. A new counter also needs a case in CounterOf.
enum Counter
{
    EventHorizon,
    FoundationOfProduction,
    RealmOfResearch,
    EnginesOfExpansion,
    CollapseOfTime,
    ChronicleArchives,
    TemporalRifts,
    VoidLull,
};

float& CounterOf(EhStatsManager::TimeSpentInRealms& record, int counter)
{
    // One mapping serves the real and the scaled record, which have the same type. VoidLull is
    // reached through the default, so an index with no case of its own would be booked there too.
    switch (counter)
    {
    case EventHorizon:
        return record.EventHorizon;
    case FoundationOfProduction:
        return record.FoundationOfProduction;
    case RealmOfResearch:
        return record.RealmOfResearch;
    case EnginesOfExpansion:
        return record.EnginesOfExpansion;
    case CollapseOfTime:
        return record.CollapseOfTime;
    case ChronicleArchives:
        return record.ChronicleArchives;
    case TemporalRifts:
        return record.TemporalRifts;
    default:
        return record.VoidLull;
    }
}

// The realm's own counter for a realm tab; -1 for the hub and for values outside the tabs.
int RealmCounter(Tab tab)
{
    switch (tab)
    {
    case Tab::RealmOfResearch:
        return RealmOfResearch;
    case Tab::FoundationOfProduction:
        return FoundationOfProduction;
    case Tab::CollapseOfTime:
        return CollapseOfTime;
    case Tab::EnginesOfExpansion:
        return EnginesOfExpansion;
    case Tab::TemporalRifts:
        return TemporalRifts;
    case Tab::ChronicleArchives:
        return ChronicleArchives;
    default:
        return -1;
    }
}

void AppendDuration(std::string& text, float seconds)
{
    CalcUtils::AppendTime(text, seconds, false, true, 0.6f, false, true, TextColourStrings::ColourGrey);
}

// A section without scaled seconds shows "∞" for them.
void AppendSection(std::string& text, std::string_view title, float real, const float* scaled)
{
    // Each piece ends by opening the colour for the duration that follows, and the next piece
    // begins by closing it. Changing one piece alone would leave the tags unbalanced.
    TextPieces::Append(text, "<b>", title, "</b>\n", TextColourStrings::ColourGreen);
    AppendDuration(text, real);
    TextPieces::Append(text, "</color>\n", TextColourStrings::ColourOrange);
    if (scaled)
        AppendDuration(text, *scaled);
    else
        TextPieces::Append(text, "∞");
    TextPieces::Append(text, "</color><line-height=120%>\n", "</line-height>");
}

} // namespace

void EhStatsManager::OnEnable()
{
    // The subscription covers later loads; the direct call below covers a tree that was already in
    // place when the component was enabled.
    EventHandler::OnLoadData.Subscribe(this, &EhStatsManager::TakeCountersFromTree);
    TakeCountersFromTree();
}

void EhStatsManager::OnDisable()
{
    EventHandler::OnLoadData.Unsubscribe(this, &EhStatsManager::TakeCountersFromTree);
}

// The doubles restart from the stored floats, so any fraction too small for the float is dropped
// at this point.
void EhStatsManager::TakeCountersFromTree()
{
    for (int i = 0; i < CounterCount; ++i)
    {
        exactReal[i] = CounterOf(StaticReferences::TimeSpentInRealms(), i);
        exactScaled[i] = CounterOf(StaticReferences::ScaledTimeSpentInRealms(), i);
    }
}

// Near 131,072 s neighbouring floats are 1/64 s (0.0156) apart, so adding a 0.0069 s frame to the
// float would round back to the same value. The double keeps it: after two such frames it is
// 0.0139 further on, which rounds to the next float, and the stored counter moves.
void EhStatsManager::Add(float& stored, double& exact, double seconds)
{
    // A stored value that is not the float of the exact sum was put there by someone else: a replaced tree (a
    // wipe replaces it without a load signal until the scene reloads) or a tool. The tree wins.
    if (static_cast<float>(exact) != stored)
        exact = stored;
    exact += seconds;
    stored = static_cast<float>(exact);
}

// Picks exactly one counter per call. The hub is tested before the time scale, so standing still
// there counts as hub time and not as Void Lull. A tab value that is neither the hub nor a realm
// books nothing.
void EhStatsManager::Book(double deltaSeconds)
{
    const Tab tab = StaticReferences::LayerTab();
    const float timeScale = StaticReferences::TimeScale();
    int counter;
    if (tab == Tab::Zero)
        counter = EventHorizon;
    else if (RealmCounter(tab) >= 0)
        counter = timeScale == 0.0f ? VoidLull : RealmCounter(tab);
    else
        return;

    // The absolute value keeps the counters growing when time runs backwards: at scale -2, a 0.5 s
    // frame adds 0.5 real and 1.0 scaled seconds. In the Void Lull the scaled share is 0.
    const double scaledSeconds = static_cast<double>(std::fabs(timeScale)) * deltaSeconds;
    Add(CounterOf(StaticReferences::TimeSpentInRealms(), counter), exactReal[counter], deltaSeconds);
    Add(CounterOf(StaticReferences::ScaledTimeSpentInRealms(), counter), exactScaled[counter], scaledSeconds);
}

void EhStatsManager::Update()
{
    // The frame step in exact ticks: the float frame time is itself rounded.
    Book(Engine::Time::TicksToSeconds(Engine::Time::DeltaTicks()));
    if (StaticReferences::LayerTab() == Tab::Zero)
        UpdateTimeSpent();
}

void EhStatsManager::UpdateTimeSpent()
{
    // The member string is cleared and refilled, which avoids building a new one each frame. With
    // no text assigned, nothing is built.
    if (Engine::Text* text = timeSpent.Get())
        text->SetText(AppendTimeSpentText(TextPieces::Cleared(_text), StaticReferences::TimeSpentInRealms(),
                                          StaticReferences::ScaledTimeSpentInRealms()));
}

std::string& EhStatsManager::AppendTimeSpentText(std::string& text, const TimeSpentInRealms& real,
                                                 const TimeSpentInRealms& scaled)
{
    // Kept in a local because AppendSection takes the scaled seconds by pointer, with null meaning
    // that there are none to show.
    const float scaledTotal = scaled.Total();
    AppendSection(text, "Total", real.Total(), &scaledTotal);
    AppendSection(text, "Event Horizon", real.EventHorizon, nullptr);
    const struct
    {
        const char* title;
        float real;
        float scaled;
    } realms[] = {
        {"Foundation of Progress", real.FoundationOfProduction, scaled.FoundationOfProduction},
        {"Realm of Research", real.RealmOfResearch, scaled.RealmOfResearch},
        {"Engines of Expansion", real.EnginesOfExpansion, scaled.EnginesOfExpansion},
        {"Collapse of Time", real.CollapseOfTime, scaled.CollapseOfTime},
        {"Chronicle Archives", real.ChronicleArchives, scaled.ChronicleArchives},
        {"Temporal Rifts", real.TemporalRifts, scaled.TemporalRifts},
    };
    // Realms without any real time are left out, while the total, the hub and the Void Lull are
    // listed even at zero.
    for (const auto& realm : realms)
        if (realm.real > 0.0f)
            AppendSection(text, realm.title, realm.real, &realm.scaled);
    AppendSection(text, "Void Lull", real.VoidLull, nullptr);
    return TextPieces::Append(text, TextColourStrings::ColourGreen, "Realtime</color>, ",
                              TextColourStrings::ColourOrange, "Scaled Time</color>");
}

} // namespace EventHorizonNameSpace
