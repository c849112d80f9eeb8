/*
 * Gives the minigame one route to its saved state. Two helpers lead from the live tree to the run
 * record and to the data nested in it, and the record's accessors go through one of them on each
 * call instead of keeping a reference. What lies under Infinity() starts over at each infinity,
 * while what lies directly under Run() lasts until the run completes.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrStaticReferences.h"

#include <algorithm>
#include <utility>

#include "src/StaticReferences.h"

namespace ChronicleArchivesNamespace::Quorvane
{

using ::Corvanta::SaveData::ChronicleMinigames::QuorvaneBuildingSaveData;
using ::Corvanta::SaveData::ChronicleMinigames::QuorvaneData;
using ::Corvanta::SaveData::ChronicleMinigames::QuorvaneSaveData;

namespace
{
QuorvaneSaveData& Run()
{
    return ::Corvanta::SaveData::StaticReferences::LiveTree().ChronicleArchivesSaveDataData.Quorvane;
}
// Nested in the run record, so replacing the run replaces this as well.
QuorvaneData& Infinity()
{
    return Run().QuorvaneData;
}
} // namespace

double QvrStaticReferences::Cash()
{
    return Infinity().Cash;
}
void QvrStaticReferences::SetCash(double value)
{
    // Spending 10.5 out of 10 leaves 0, not -0.5: the shortfall is forgotten, not owed.
    Infinity().Cash = std::max(value, 0.0);
}
double QvrStaticReferences::Science()
{
    return Infinity().Science;
}
void QvrStaticReferences::SetScience(double value)
{
    Infinity().Science = std::max(value, 0.0);
}
double QvrStaticReferences::Bots()
{
    return Infinity().Bots;
}
void QvrStaticReferences::SetBots(double value)
{
    Infinity().Bots = std::max(value, 0.0);
}
double QvrStaticReferences::PanelsDecayed()
{
    return Infinity().PanelsDecayed;
}
void QvrStaticReferences::SetPanelsDecayed(double value)
{
    // Stored as given, without the floor at 0 that the three stocks have.
    Infinity().PanelsDecayed = value;
}
float QvrStaticReferences::TinkerProgress()
{
    return Infinity().TinkerProgress;
}
void QvrStaticReferences::SetTinkerProgress(float value)
{
    Infinity().TinkerProgress = value;
}
bool QvrStaticReferences::TinkerActive()
{
    return Infinity().TinkerActive;
}
void QvrStaticReferences::SetTinkerActive(bool value)
{
    Infinity().TinkerActive = value;
}
std::map<std::string, QuorvaneBuildingSaveData>& QvrStaticReferences::AllBuildingsSaveData()
{
    return Infinity().Buildings;
}
QuorvaneData& QvrStaticReferences::OnInfinityDataToReset()
{
    return Infinity();
}
void QvrStaticReferences::SetOnInfinityDataToReset(QuorvaneData value)
{
    // Stocks, tinker state and building records change in one assignment, so nothing of the old
    // infinity remains. The move avoids copying the building map.
    Run().QuorvaneData = std::move(value);
}
float QvrStaticReferences::CurrentRuntime()
{
    // Kept on the run and not on the infinity, so it adds up across all infinities until a
    // completion compares it with the fastest time.
    return Run().CurrentRuntime;
}
void QvrStaticReferences::SetCurrentRuntime(float value)
{
    Run().CurrentRuntime = value;
}
std::int32_t QvrStaticReferences::InfinityPoints()
{
    return Run().InfinityPoints;
}
void QvrStaticReferences::SetInfinityPoints(std::int32_t value)
{
    Run().InfinityPoints = value;
}
float QvrStaticReferences::BotDistribution()
{
    return Run().BotDistribution;
}
void QvrStaticReferences::SetBotDistribution(float value)
{
    Run().BotDistribution = std::clamp(value, 0.0f, 1.0f);
}
bool QvrStaticReferences::WorkerFoldoutPreference()
{
    return Run().WorkerFoldout;
}
void QvrStaticReferences::SetWorkerFoldoutPreference(bool value)
{
    Run().WorkerFoldout = value;
}
bool QvrStaticReferences::ScienceFoldoutPreference()
{
    return Run().ScienceFoldout;
}
void QvrStaticReferences::SetScienceFoldoutPreference(bool value)
{
    Run().ScienceFoldout = value;
}
double QvrStaticReferences::RequiredBotsForInfinity()
{
    // The result is above the largest signed 64-bit integer, about 9.2e18, so it has to stay a
    // double.
    return 4.2e19 / InfinityDivisor;
}

} // namespace ChronicleArchivesNamespace::Quorvane
