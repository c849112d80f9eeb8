/*
 * Signs in to the platform's game services and reports achievement progress to them as
 * percentages. Start asks for the sign-in, the status handler starts a repeating check on success,
 * and each check computes a percentage per achievement from the game's saved state and submits
 * those that moved enough. The last percentage sent and a serial number are kept per key, so that
 * a failed report can be rolled back and sent again by a later check.
 */
#include "src/GameServices/GameServicesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/GameServices.h"
#include "src/CardSelectionSystem/CardSelector.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/CollapseOfTimeNamespace/CollapseOfTimeStaticReferences.h"
#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/StaticReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Game_Services
{

namespace
{

constexpr float FirstCheck = 2.0f;
constexpr float CheckInterval = 30.0f;
// The smallest move worth another report, as the single-precision value it was always compared as.
constexpr double ResendStep = static_cast<double>(0.1f);

using Foundation = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;
using Research = RealmOfResearchNamespace::RealmOfResearchStaticReferences;
using Engines = EnginesOfExpansionNamespace::EnginesOfExpansionStaticReferences;
using Collapse = CollapseOfTimeNamespace::CollapseOfTimeStaticReferences;
using Archives = ChronicleArchivesNamespace::ChronicleArchiveStaticReferences;
using Corvanta::SaveData::StaticReferences;

// For conditions without partial progress: the percentage is 0 or 100, nothing between.
std::pair<bool, double> Flag(bool met)
{
    return {met, met ? 100.0 : 0.0};
}

// The quotient and the product both in float, as the counters are kept.
double FloatShare(float value, float whole)
{
    // 5 of 50 gives 10. A value beyond the whole gives more than 100, such as 120 for 12 of 10;
    // CheckAchievements clamps it.
    return static_cast<double>(value / whole * 100.0f);
}

} // namespace

void GameServicesManager::OnEnable()
{
    // The subscription must stand before the sign-in is answered, because the handler is what
    // starts the checks.
    Engine::GameServices::AuthStatusChanged.Subscribe(this, &GameServicesManager::HandleAuthStatus);
}

void GameServicesManager::OnDisable()
{
    Engine::GameServices::AuthStatusChanged.Unsubscribe(this, &GameServicesManager::HandleAuthStatus);
}

void GameServicesManager::Start()
{
    // A selector that is already assigned is kept; the scene is searched only when there is none.
    if (!cardSelector)
        cardSelector = GetGameObject().OwnerScene().FindObjectOfType<Corvanta::CardSelectionSystem::CardSelector>(true);
    if (!Engine::GameServices::IsAvailable())
    {
        Engine::Log::Warning(NotAvailable);
        return;
    }
    Engine::GameServices::SignIn(Engine::SignInMode::Interactive);
}

void GameServicesManager::HandleAuthStatus(Engine::SignInStatus result, std::string error)
{
    // An error text counts as failure even when the status says Success.
    if (!error.empty() || result != Engine::SignInStatus::Success)
    {
        Engine::Log::Warning("Game Services auth failed or cancelled: " + error);
        return;
    }
    Engine::Log::Info("Signed into Game Services.");
    InvokeRepeating(
        "CheckAchievements", [this] { CheckAchievements(); }, FirstCheck, CheckInterval);
}

// Counts card slots whose upgrade is above level 0, so an upgrade listed in two slots counts
// twice. Without a selector the result is 0.
int GameServicesManager::CardsCollected()
{
    const Corvanta::CardSelectionSystem::CardSelector* selector = cardSelector.Get();
    if (!selector)
        return 0;
    int count = 0;
    for (const auto& collection : selector->cardCollections)
        for (const auto& card : collection.Cards)
        {
            const auto* references = card.cardReferences.Get();
            // Slots with no references or no upgrade are passed over.
            if (references && references->upgrade && references->upgrade->GetCurrentLevel() > 0)
                ++count;
        }
    return count;
}

// Returns whether the condition is met and the progress in percent. CheckAchievements uses only
// the percentage, so a condition changed here must have its percentage changed with it.
std::pair<bool, double> GameServicesManager::ProcessUnlock(AchievementKeys id)
{
    switch (id)
    {
    case AchievementKeys::FirstSteps:
        return Flag(Foundation::FopBuildings().NebulaGenerator.NumberPurchased >= 1);
    case AchievementKeys::CosmicArchitect:
        return Flag(Foundation::FopBuildings().NovaSpire.NumberPurchased >= 1);
    case AchievementKeys::MasterResearcher:
        return Flag(Research::RorBuildings().DarkArchitect.NumberPurchased >= 100);
    case AchievementKeys::TemporalEngineer:
        return Flag(Engines::ResonanceChamberUnlocked());
    case AchievementKeys::EvolutionaryLeap:
    {
        // Tier 3 gives about 60 percent and tier 5 gives 100, the first tier that passes the test.
        const std::int32_t tier = Collapse::EntropyTierSaveData();
        return {tier > 4, static_cast<double>(static_cast<float>(tier) / 5.0f) * 100.0};
    }
    case AchievementKeys::ResurgenceInitiate:
        return Flag(Foundation::Prestiged());
    case AchievementKeys::ContinuumAdept:
    {
        const std::int64_t count = Foundation::TimesAscended();
        // For whole counts, more than 9 is the same as the 10 used for the share: 7 gives about 70
        // percent.
        return {count > 9, FloatShare(static_cast<float>(count), 10.0f)};
    }
    case AchievementKeys::CycleMastery:
    {
        const std::int64_t count = Foundation::TotalResets();
        return {count >= 50, FloatShare(static_cast<float>(count), 50.0f)};
    }
    case AchievementKeys::SwiftCompletion:
        return Flag(Archives::QvrFastestCompletionTime() < 12000.0f);
    case AchievementKeys::Amplification:
        return Flag(Engines::EnergyAmplifierBuffActive());
    case AchievementKeys::CardCollector:
    {
        const int count = CardsCollected();
        // The 33 and the 34 belong together and must change together: 17 cards give 50 percent, 34
        // give 100.
        return {count > 33, FloatShare(static_cast<float>(count), 34.0f)};
    }
    case AchievementKeys::EmpoweredStrategist:
        return Flag(Archives::QvrCompletionCount() > 0);
    case AchievementKeys::PerfectPendulum:
        return Flag(Engines::PerfectResonanceScore());
    case AchievementKeys::EternalVoyager:
    {
        const float total = StaticReferences::TimeSpentInRealms().Total();
        // 90000 gives 25 percent.
        return {total > 360000.0f, FloatShare(total, 360000.0f)};
    }
    case AchievementKeys::ChronotonHoarder:
    {
        const double chronotons = Engines::Chronotons();
        // Worked out in double throughout, unlike the float counters: 250000 gives 25 percent.
        return {chronotons > 1000000.0, chronotons / 1000000.0 * 100.0};
    }
    case AchievementKeys::InfinityRealized:
    {
        const float seconds = StaticReferences::ScaledTimeSpentInRealms().TemporalRifts;
        return {seconds >= 144000.0f, FloatShare(seconds, 144000.0f)};
    }
    }
    // Reached only by a value that no case handles; it is logged and counts as no progress.
    Engine::Log::Warning("Achievement has no Condition: " + AchievementKeyName(id));
    return {false, 0.0};
}

void GameServicesManager::CheckAchievements()
{
    for (const auto& [key, data] : Achievements)
    {
        const double percent = ProcessUnlock(key).second;
        float p = static_cast<float>(percent);
        // A broken counter must not reach the platform as a broken value.
        if (std::isnan(p))
            p = 0.0f;
        // Brings overshoot and infinities into 0 to 100. NaN has to be replaced before this, since
        // clamp would let it through.
        p = std::clamp(p, 0.0f, 100.0f);
        // Nothing is recorded while signed out, so the progress is still due for sending at a
        // check after sign-in.
        if (!Engine::GameServices::IsSignedIn())
            continue;
        const auto last = _lastPercentSent.find(key);
        const bool hadPrevious = last != _lastPercentSent.end();
        // Compares with the last value sent, not the last one computed, so small moves add up:
        // after 40, a 40.05 is held back and a 40.2 goes out. A key with no earlier report is sent
        // even at 0.
        if (hadPrevious && std::abs(static_cast<double>(p) - last->second) < ResendStep)
            continue;
        const std::optional<double> previous = hadPrevious ? std::optional<double>(last->second) : std::nullopt;
        // Value and serial are stored before submitting, so that a failure answered at once finds
        // them in place and can undo them.
        _lastPercentSent[key] = p;
        const std::uint64_t serial = ++nextSerial;
        reportSerials[key] = serial;
        // The answer may come after the manager is gone, so the callback holds a Ref and checks it
        // instead of using this.
        Engine::Ref<GameServicesManager> self(this);
        // A failed report is forgotten so the next check sends it again, unless a later report replaced it.
        SubmitAchievement(data.ID, p,
                          [self, key, serial, previous]
                          {
                              GameServicesManager* manager = self.Get();
                              // If report 7 for a key fails after report 8 was made, the serials
                              // differ and the newer value stays.
                              if (!manager || manager->reportSerials[key] != serial)
                                  return;
                              // If 55 fails after 40 was sent, 40 is restored and the next check
                              // sees a move of 15. A failed first report is erased, so the key
                              // again counts as never sent.
                              if (previous)
                                  manager->_lastPercentSent[key] = *previous;
                              else
                                  manager->_lastPercentSent.erase(key);
                          });
    }
}

void GameServicesManager::SubmitAchievement(const std::string& achievementId, double progress,
                                            std::function<void()> onFailure)
{
    Engine::GameServices::ReportProgress(
        achievementId, progress,
        [achievementId, onFailure = std::move(onFailure)](bool success, const std::string& error)
        {
            if (!success)
            {
                Engine::Log::Warning("Failed to report " + achievementId + ": " + error);
                // Runs before ReportAnswered is raised, so listeners find the rollback already
                // done. The event follows success and failure alike.
                if (onFailure)
                    onFailure();
            }
            ReportAnswered.Raise();
        });
}

void GameServicesManager::ShowAchievementsUI()
{
    // The view is opened only for a signed-in player; otherwise the call ends with a logged
    // warning and does not start a sign-in.
    if (!Engine::GameServices::IsSignedIn())
    {
        Engine::Log::Warning(NotAuthenticated);
        return;
    }
    Engine::GameServices::ShowAchievementsView();
}

} // namespace Game_Services
