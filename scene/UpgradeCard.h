#pragma once

#include <string>

namespace Engine
{
class GameObject;
}

namespace UpgradeSystem
{
class UpgradeReferences;
class UpgradeSo;
} // namespace UpgradeSystem

namespace Corvanta
{

// Builds the card that sells one upgrade: its name and description above the level and cost lines, with the buy
// button beside them. Made to sit in a vertical list; every realm's screen places its cards with it.
class UpgradeCard
{
public:
    struct Options
    {
        // The upgrade changes the time scale: the clock takes it again after each purchase.
        bool updateTimeScale = false;
        bool continueInvoke = false;
        bool dontHideMaxed = false;
    };

    // A card for upgrade under parent, wired and ready; a null upgrade makes a template to be copied and filled in.
    static UpgradeSystem::UpgradeReferences& Build(Engine::GameObject& parent, UpgradeSystem::UpgradeSo* upgrade,
                                                   const Options& options);
    static UpgradeSystem::UpgradeReferences& Build(Engine::GameObject& parent, UpgradeSystem::UpgradeSo* upgrade);

    // The loaded upgrade with this guid. Content is checked against the upgrades when it loads, so a guid that
    // names none is a programming fault (std::logic_error).
    static UpgradeSystem::UpgradeSo& Sold(const std::string& guid);

    // True when one of the upgrade's modifications changes the TimeScale stat.
    static bool ChangesTimeScale(const UpgradeSystem::UpgradeSo& upgrade);

    // The scene id of the card that sells the upgrade with this guid.
    static std::string CardId(const std::string& guid) { return "UpgradeCard." + guid; }
};

} // namespace Corvanta
