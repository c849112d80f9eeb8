#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/SignInStatus.h"
#include "src/GameServices/AchievementKeys.h"
#include "src/UnlockNexus/AchievementData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Corvanta::CardSelectionSystem
{
class CardSelector;
}

namespace Game_Services
{

// Reports the player's progress on the achievements to the platform's game services: signs in at start, then
// evaluates every achievement 2 s after sign-in and every 30 s, and sends the percentages that moved.
class GameServicesManager : public Engine::Component
{
public:
    static constexpr const char* NotAvailable = "Game Services not available on this platform.";
    static constexpr const char* NotAuthenticated = "User not authenticated. Cannot show achievements UI.";

    // An answer to one of this run's reports arrived (the profile may hold a new percentage).
    static inline Engine::Event<> ReportAnswered;

    std::map<AchievementKeys, UnlockNexus::AchievementData> Achievements;
    Engine::Ref<Corvanta::CardSelectionSystem::CardSelector> cardSelector;

    void HandleAuthStatus(Engine::SignInStatus result, std::string error);
    void CheckAchievements();
    std::pair<bool, double> ProcessUnlock(AchievementKeys id);
    // `onFailure` runs when the answer says the report failed.
    void SubmitAchievement(const std::string& achievementId, double progress, std::function<void()> onFailure = {});
    void ShowAchievementsUI();

    // The last percentage sent per achievement in this run; not saved.
    const std::map<AchievementKeys, double>& LastPercentSent() const { return _lastPercentSent; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int CardsCollected();

    std::map<AchievementKeys, double> _lastPercentSent;
    std::map<AchievementKeys, std::uint64_t> reportSerials;
    std::uint64_t nextSerial = 0;
};

} // namespace Game_Services
