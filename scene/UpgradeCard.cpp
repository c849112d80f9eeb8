/*
 * Assembles an upgrade's card from UiKit pieces and records its texts, button and options in an
 * UpgradeReferences component on the card's root. The visible texts start out blank; the upgrade's
 * name goes only into the object's name here. Two helpers work on the upgrades themselves, one
 * finding them by guid and the other looking for a time scale change.
 */
#include "scene/UpgradeCard.h"

#include <stdexcept>

#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "scene/UiKit.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace Corvanta
{

using Engine::GameObject;
using Engine::TextAnchor;

namespace
{

// Used on these cards in place of UiKit's own width of 260.
constexpr float BuyButtonWidth = 280;

} // namespace

UpgradeSystem::UpgradeReferences& UpgradeCard::Build(GameObject& parent, UpgradeSystem::UpgradeSo* upgrade)
{
    return Build(parent, upgrade, Options{});
}

UpgradeSystem::UpgradeReferences& UpgradeCard::Build(GameObject& parent, UpgradeSystem::UpgradeSo* upgrade,
                                                     const Options& options)
{
    // Build reads from the upgrade only here; further down the pointer is just stored, which is
    // why null works for a template.
    const std::string name = upgrade ? upgrade->upgradeName : std::string("Template");
    GameObject& root = UiKit::MakeColumn(parent, "UpgradeCard " + name, UiKit::LineSpacing,
                                         {UiKit::Padding, UiKit::Padding, UiKit::Padding, UiKit::Padding});
    UiKit::AddBackground(root, UiKit::CardFace);

    Engine::Text& title = UiKit::MakeText(root, "Name", "", UiKit::HeadingSize);
    Engine::Text& description = UiKit::MakeNote(root, "", "Description");

    // The level and cost lines on the left take the room the buy button leaves.
    GameObject& bottom = UiKit::MakeRow(root, "Purchase", -1, UiKit::Spacing);
    auto& group = *bottom.GetComponent<Engine::HorizontalLayoutGroup>();
    // MakeRow turns height expansion on. Switching it off keeps the button at its own height
    // beside a taller column of lines.
    group.SetChildForceExpandHeight(false);
    GameObject& lines = UiKit::MakeColumn(bottom, "Lines", UiKit::LineSpacing);
    // Asking for 0 with a flexible share of 1 gives the lines what the row has left after the
    // button's 280 and the spacing of 16.
    UiKit::Size(lines, 0, -1, 1);
    Engine::Text& level = UiKit::MakeText(lines, "Level", "", UiKit::SmallSize);
    Engine::Text& cost = UiKit::MakeText(lines, "Cost", "", UiKit::SmallSize);
    Engine::Button& buy =
        UiKit::MakeButton(bottom, "BuyButton", "", BuyButtonWidth, UiKit::ButtonHeight, UiKit::SmallSize);

    auto& card = root.AddComponent<UpgradeSystem::UpgradeReferences>();
    card.upgradeName = &title;
    card.description = &description;
    card.level = &level;
    card.cost = &cost;
    card.buyButton = &buy;
    card.buyButtonText = &UiKit::LabelOf(buy);
    card.upgrade = upgrade;
    card.updateTimeScale = options.updateTimeScale;
    card.continueInvoke = options.continueInvoke;
    card.dontHideMaxed = options.dontHideMaxed;
    return card;
}

UpgradeSystem::UpgradeSo& UpgradeCard::Sold(const std::string& guid)
{
    // Searches the loaded upgrades on each call, and the first match wins.
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
        if (upgrade->guid == guid)
            return *upgrade;
    throw std::logic_error("content names an upgrade that is not loaded: " + guid);
}

bool UpgradeCard::ChangesTimeScale(const UpgradeSystem::UpgradeSo& upgrade)
{
    // Stops at the first match. An upgrade without groups, or with only empty ones, gives false.
    for (const UpgradeSystem::EffectGroup& group : upgrade.effectGroups)
        for (const UpgradeSystem::Modification& modification : group.modifications)
            if (modification.statType == UpgradeSystem::StatType::TimeScale)
                return true;
    return false;
}

} // namespace Corvanta
