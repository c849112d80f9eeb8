#pragma once

#include "engine/core/Event.h"
#include "engine/platform/AchievementProgress.h"
#include "engine/platform/SignInMode.h"
#include "engine/platform/SignInStatus.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine
{

// Stand-in for the platform's game services: a local profile that keeps the reported achievement progress in a
// file of the data directory. Like a real service it answers later: sign-in status and report completions are
// delivered by DeliverPending, which the frame loop calls once per frame.
class GameServices
{
public:
    using ReportDone = std::function<void(bool success, const std::string& error)>;

    // Status and error (empty when there is none).
    static inline Event<SignInStatus, std::string> AuthStatusChanged;
    // The player asked for the achievements view; a panel that shows Achievements() listens.
    static inline Event<> AchievementsViewRequested;

    static bool IsAvailable();
    static void SetAvailable(bool available); // tests and builds without services

    // Raises AuthStatusChanged on a later frame. A silent sign-in of a player who never signed in is
    // canceled; an interactive one succeeds.
    static void SignIn(SignInMode mode);
    static bool IsSignedIn();

    // Keeps the highest percentage reported per identifier (clamped to 0..100) and writes the profile.
    // `done` hears the outcome on a later frame; without sign-in, or with a bad identifier or value, it fails.
    static void ReportProgress(const std::string& achievementId, double percent, ReportDone done = {});
    // While set, every report fails and records nothing (tests of the callers' failure paths).
    static void SetReportsFail(bool fail);

    static void ShowAchievementsView();
    // In identifier order.
    static std::vector<AchievementProgress> Achievements();

    // Runs the answers queued since the last call, in the order they were queued.
    static void DeliverPending();
    static int PendingCount();

    // The profile file; by default "GameServicesProfile.json" in the data directory.
    static std::filesystem::path ProfilePath();
    // Back to a fresh stand-in (tests): signed out, nothing pending, profile forgotten (the file is kept).
    static void Reset();
};

} // namespace Engine
