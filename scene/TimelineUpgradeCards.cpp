#include "scene/TimelineUpgradeCards.h"

#include <algorithm>
#include <vector>

#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"
#include "scene/UpgradeCard.h"
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UpgradeSystem/CotUpgradeSO.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"

namespace Corvanta
{

namespace
{

bool ReachesAny(const UpgradeSystem::UpgradeSo& upgrade, const std::vector<std::string>& tags)
{
    for (const UpgradeSystem::EffectGroup& group : upgrade.effectGroups)
        for (const std::string& tag : group.tags)
            if (std::find(tags.begin(), tags.end(), tag) != tags.end())
                return true;
    return false;
}

} // namespace

void BuildTimelineUpgradeCards(SceneContext& context)
{
    if (!context.timeManager)
        return;
    const std::vector<std::string> clockTags = context.timeManager->GetTags();

    std::vector<UpgradeSystem::UpgradeSo*> upgrades;
    for (UpgradeSystem::UpgradeSo* upgrade : Engine::DataAssets::FindAll<UpgradeSystem::UpgradeSo>())
    {
        // Collapse of Time research is paid in invested time on its own cards, never on a buy card.
        if (dynamic_cast<UpgradeSystem::CotUpgradeSO*>(upgrade))
            continue;
        // Chronicle cards level theirs with collected copies.
        if (ChronicleArchivesNamespace::ArchiveContent::LevelledByCard(upgrade->guid))
            continue;
        if (upgrade->costCurrencyType == UpgradeSystem::CurrencyType::EntropyFragments &&
            ReachesAny(*upgrade, clockTags))
            upgrades.push_back(upgrade);
    }
    if (upgrades.empty())
        return;

    // A plain column: the cards carry their own faces, and a face around them would hide their edges.
    Engine::GameObject& section =
        UiKit::MakeColumn(context.Panel(SceneContext::Tab::RealmOfResearch), "TimelineResearch", UiKit::Spacing);
    context.RegisterId("Research.Timeline", section);
    UiKit::MakeText(section, "Heading", "<b>Timeline Research</b>", UiKit::HeadingSize);
    for (UpgradeSystem::UpgradeSo* upgrade : upgrades)
    {
        UpgradeCard::Options options;
        options.updateTimeScale = UpgradeCard::ChangesTimeScale(*upgrade);
        UpgradeSystem::UpgradeReferences& card = UpgradeCard::Build(section, upgrade, options);
        context.RegisterId(UpgradeCard::CardId(upgrade->guid), card.GetGameObject());
    }
}

} // namespace Corvanta
