/*
 * Keeps sign-in state and achievement progress in memory, backed by a JSON profile in the data
 * directory. SignIn and ReportProgress settle their result at once but queue the answer, and
 * DeliverPending later runs the queued callbacks in order. The profile is read on first need,
 * before progress is changed or listed. All calls share one State without a lock, so they belong
 * on one thread.
 */
#include "engine/platform/GameServices.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/GameServicesPump.h"
#include "engine/platform/Json.h"
#include "engine/platform/SaveStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

namespace Engine
{

namespace
{

constexpr const char* ProfileFileName = "GameServicesProfile.json";

// A default State is a fresh start, which is what Reset assigns.
struct State
{
    bool available = true;
    bool signedIn = false;
    // Outlives the session through the profile and is what lets a silent sign-in succeed; signedIn
    // is not saved.
    bool everSignedIn = false;
    bool profileLoaded = false;
    bool reportsFail = false;
    std::map<std::string, double> progress;
    std::vector<std::function<void()>> pending;
};

State& TheState()
{
    static State state;
    return state;
}

void LoadProfile()
{
    State& state = TheState();
    if (state.profileLoaded)
        return;
    // Set before reading, so a missing or unreadable file is tried once and not on each call.
    state.profileLoaded = true;
    std::string bytes;
    if (!SaveStore::ReadFile(GameServices::ProfilePath(), bytes))
        return;
    nlohmann::json profile;
    std::string error;
    if (!Json::TryParse(bytes, profile, &error) || !profile.is_object())
    {
        Log::Warning("Game services profile unreadable; starting a new one. " + error);
        return;
    }
    state.everSignedIn = profile.value("SignedIn", false);
    const auto achievements = profile.find("Achievements");
    if (achievements == profile.end() || !achievements->is_object())
        return;
    // Entries that are not finite numbers are passed over; the rest are brought into 0..100.
    for (const auto& [id, percent] : achievements->items())
        if (percent.is_number() && std::isfinite(percent.get<double>()))
            state.progress[id] = std::clamp(percent.get<double>(), 0.0, 100.0);
}

// Stores the answer, then sees to it that the active scene has a pump.
void Queue(std::function<void()> answer)
{
    TheState().pending.push_back(std::move(answer));
    GameServicesPump::EnsureInActiveScene();
}

// Writes the whole profile from memory, so LoadProfile must have run first or the progress on disk
// would be lost.
bool SaveProfile(std::string& error)
{
    const State& state = TheState();
    nlohmann::json profile = {{"SignedIn", state.everSignedIn}, {"Achievements", nlohmann::json::object()}};
    for (const auto& [id, percent] : state.progress)
        profile["Achievements"][id] = percent;
    return SaveStore::WriteFileAtomically(GameServices::ProfilePath(), Json::Dump(profile, 2), &error);
}

} // namespace

bool GameServices::IsAvailable()
{
    return TheState().available;
}

void GameServices::SetAvailable(bool available)
{
    TheState().available = available;
    // Only the session ends: progress, everSignedIn and queued answers stay, and becoming
    // available again does not sign back in.
    if (!available)
        TheState().signedIn = false;
}

// The status is chosen here, but IsSignedIn changes only when the queued answer runs. A silent
// attempt is canceled unless some earlier sign-in succeeded.
void GameServices::SignIn(SignInMode mode)
{
    State& state = TheState();
    LoadProfile();
    SignInStatus status = SignInStatus::Success;
    std::string error;
    if (!state.available)
    {
        status = SignInStatus::InternalError;
        error = "Game services are not available.";
    }
    else if (mode == SignInMode::Silent && !state.everSignedIn)
    {
        status = SignInStatus::Canceled;
    }
    Queue(
        [status, error]
        {
            State& s = TheState();
            // A failed or canceled attempt also ends a session that was signed in.
            s.signedIn = status == SignInStatus::Success;
            if (s.signedIn && !s.everSignedIn)
            {
                s.everSignedIn = true;
                std::string ignored;
                // If the save fails, the sign-in still holds until Reset or the end of the
                // process.
                SaveProfile(ignored);
            }
            // Raised last, so listeners already see the new sign-in state.
            AuthStatusChanged.Raise(status, error);
        });
}

bool GameServices::IsSignedIn()
{
    return TheState().signedIn;
}

void GameServices::ReportProgress(const std::string& achievementId, double percent, ReportDone done)
{
    State& state = TheState();
    bool success = false;
    std::string error;
    if (!state.signedIn)
        error = "Not signed in.";
    else if (state.reportsFail)
        error = "Reports are set to fail.";
    else if (achievementId.empty())
        error = "No achievement identifier.";
    else if (!std::isfinite(percent))
        error = "Progress is not a number.";
    else
    {
        LoadProfile();
        // A new identifier starts at 0.
        double& kept = state.progress[achievementId];
        // Progress never goes down: with 60 kept, a report of 40 leaves 60 and one of 150 gives
        // 100.
        kept = std::max(kept, std::clamp(percent, 0.0, 100.0));
        // When the save fails the report fails, yet the new value stays in memory and goes out
        // with the next save.
        success = SaveProfile(error);
    }
    // Failures are answered through the queue too, so done never runs inside this call.
    if (done)
        Queue([done = std::move(done), success, error] { done(success, error); });
}

void GameServices::SetReportsFail(bool fail)
{
    TheState().reportsFail = fail;
}

void GameServices::ShowAchievementsView()
{
    Log::Info("Achievements view opened.");
    AchievementsViewRequested.Raise();
}

std::vector<AchievementProgress> GameServices::Achievements()
{
    // Needs no sign-in; the list comes out sorted by identifier, the map's order.
    LoadProfile();
    std::vector<AchievementProgress> out;
    for (const auto& [id, percent] : TheState().progress)
        out.push_back({id, percent});
    return out;
}

void GameServices::DeliverPending()
{
    // Answers queued by the callbacks themselves wait for the next frame.
    std::vector<std::function<void()>> now = std::move(TheState().pending);
    // A moved-from vector has no guaranteed content, so it is emptied before callbacks add to it.
    TheState().pending.clear();
    for (auto& deliver : now)
    {
        // A failing listener must not drop the answers queued behind it.
        try
        {
            deliver();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Game services callback failed: ") + e.what());
        }
        catch (...)
        {
            Log::Error("Game services callback failed.");
        }
    }
}

int GameServices::PendingCount()
{
    return static_cast<int>(TheState().pending.size());
}

std::filesystem::path GameServices::ProfilePath()
{
    return Paths::DataDirectory() / ProfileFileName;
}

void GameServices::Reset()
{
    // Also drops undelivered answers. The profile file stays and is read again on next need.
    TheState() = State();
}

} // namespace Engine
